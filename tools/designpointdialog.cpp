#include "tools/private/designpointdialog.h"

#include "chart/scale/localenumbers.h"
#include "form/Unit1.h"
#include "form/accessibility.h"
#include "tools/commands.h"
#include "tools/private/designpointmarks.h"
#include "tools/private/placebeside.h"
#include "tools/private/tuninghistory.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// A whole number as the user typed it, in their locale or plain (a typographic minus is a minus).
std::optional<int> wholeNumber(QString text)
{
    text = text.trimmed().replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    int value = QLocale().toInt(text, &ok);
    if (!ok)
        value = QLocale::c().toInt(text, &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString degrees(int value)
{
    return chart::numberText(value) + QStringLiteral(" °C");
}

}  // namespace

DesignPointDialog::DesignPointDialog(int currentP0, int currentP2, const Input &input, QWidget *parent)
    : QDialog(parent)
    , m_currentP0(currentP0)
    , m_currentP2(currentP2)
{
    //: title of the dialog that finds P0/P2 for a wanted Tko at an outdoor temperature
    setWindowTitle(tr("Design point"));
    auto *form = new QFormLayout;
    tulEdit = new QLineEdit(this);
    tkoEdit = new QLineEdit(this);
    //: the design point's outdoor temperature, -40 to 20
    form->addRow(tr("&Outdoor temperature Тул (−40…20 °C):"), tulEdit);
    //: the circuit temperature wanted at that outdoor temperature, 1 to 95
    form->addRow(tr("&Wanted Тко (1…95 °C):"), tkoEdit);
    //: unticked, P0 stays as it is and only P2 is sought; ticked, a second point fits P0 too
    secondPoint = new QCheckBox(tr("&Fit P0 too, through a second point (P0 %1 kept otherwise)").arg(currentP0), this);
    form->addRow(secondPoint);
    tul2Edit = new QLineEdit(this);
    tko2Edit = new QLineEdit(this);
    //: the second point's outdoor temperature
    form->addRow(tr("Second &point: outdoor Тул:"), tul2Edit);
    //: the Tko wanted at the second point
    form->addRow(tr("Second point: wa&nted Тко:"), tko2Edit);

    resultLabel = new QLabel(this);
    resultLabel->setWordWrap(true);
    resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultLabel->setMinimumWidth(resultLabel->fontMetrics().averageCharWidth() * 50);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    //: the button that sets P0/P2 to the dialog's answer
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Apply"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // For screen readers: the fields named as speech says Тул and Тко; the result reached by
    // Tab, and said when it changes, once typing pauses.
    for (QLineEdit *edit : {tulEdit, tkoEdit, tul2Edit, tko2Edit})
        if (auto *label = qobject_cast<QLabel *>(form->labelForField(edit))) {
            label->setAccessibleName(spokenNames(label->text().remove(QLatin1Char('&'))));
            edit->setAccessibleName(label->accessibleName());
        }
    resultLabel->setFocusPolicy(Qt::StrongFocus);
    auto *resultSpoken = new QTimer(this);
    resultSpoken->setObjectName(QStringLiteral("resultSpoken"));
    resultSpoken->setSingleShot(true);
    resultSpoken->setInterval(500);
    connect(resultSpoken, &QTimer::timeout, this, [this] { Commands::of(*parentWidget()).say(resultLabel->accessibleName()); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(resultLabel);
    layout->addWidget(buttons);

    tulEdit->setText(input.tul);
    tkoEdit->setText(input.tko);
    tul2Edit->setText(input.tul2);
    tko2Edit->setText(input.tko2);
    secondPoint->setChecked(input.second);
    for (QLineEdit *edit : {tulEdit, tkoEdit, tul2Edit, tko2Edit})
        connect(edit, &QLineEdit::textChanged, this, &DesignPointDialog::update);
    connect(secondPoint, &QCheckBox::toggled, this, &DesignPointDialog::update);
    update();
}

DesignPointDialog::Reading DesignPointDialog::read() const
{
    curve::DesignRequest request;
    request.keepP0 = !secondPoint->isChecked();
    request.currentP0 = m_currentP0;
    request.currentP2 = m_currentP2;
    const auto point = [](const QLineEdit *tul, const QLineEdit *tko, QString &reason)
        -> std::optional<curve::DesignPoint> {
        const auto t = wholeNumber(tul->text()), k = wholeNumber(tko->text());
        if (tul->text().trimmed().isEmpty() || tko->text().trimmed().isEmpty())
            //: why Apply is disabled: a field is empty
            reason = DesignPointDialog::tr("Enter Тул and the wanted Тко.");
        else if (!t)
            //: why Apply is disabled
            reason = DesignPointDialog::tr("Тул must be a whole number.");
        else if (!k)
            //: why Apply is disabled
            reason = DesignPointDialog::tr("Тко must be a whole number.");
        else
            return curve::DesignPoint{*t, *k};
        return std::nullopt;
    };
    Reading reading;
    const auto first = point(tulEdit, tkoEdit, reading.reason);
    if (!first)
        return reading;
    request.points.push_back(*first);
    if (secondPoint->isChecked()) {
        const auto second = point(tul2Edit, tko2Edit, reading.reason);
        if (!second) {
            //: %1 is why the second point can't be used
            reading.reason = tr("Second point: %1").arg(reading.reason);
            return reading;
        }
        request.points.push_back(*second);
    }
    if (const auto error = curve::validate(request)) {
        // with two points, a value out of range is named with its point
        const auto outOfRange = [&](const curve::DesignPoint &p) {
            return *error == curve::DesignError::TulOutOfRange ? p.Tul < curve::TulFirst || p.Tul > curve::TulLast
                                                                : p.Tko < curve::TkoMin || p.Tko > curve::TkoMax;
        };
        const bool named = request.points.size() == 2
                           && (*error == curve::DesignError::TulOutOfRange || *error == curve::DesignError::TkoOutOfRange);
        const bool second = named && !outOfRange(request.points[0]);
        switch (*error) {
        case curve::DesignError::TulOutOfRange:
            //: why Apply is disabled
            reading.reason = tr("Тул must be from −40 to 20 °C.");
            break;
        case curve::DesignError::TkoOutOfRange:
            //: why Apply is disabled
            reading.reason = tr("Тко must be from 1 to 95 °C.");
            break;
        case curve::DesignError::SameTul:
            //: why Apply is disabled: one curve has one Tko at each Tul
            reading.reason = tr("The two points need different outdoor temperatures.");
            break;
        case curve::DesignError::ParamOutOfRange:
        case curve::DesignError::NoPoint:
            //: why Apply is disabled (should never be seen)
            reading.reason = tr("These values can't be used.");
            break;
        }
        if (second)
            reading.reason = tr("Second point: %1").arg(reading.reason);
        else if (named)
            //: %1 is why the first of two points can't be used
            reading.reason = tr("First point: %1").arg(reading.reason);
        return reading;
    }
    reading.request = request;
    return reading;
}

void DesignPointDialog::update()
{
    tul2Edit->setEnabled(secondPoint->isChecked());
    tko2Edit->setEnabled(secondPoint->isChecked());
    const Reading reading = read();
    m_answer.reset();
    if (reading.request)
        m_answer = curve::solveDesign(*reading.request);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(m_answer.has_value());
    emit answerChanged();
    if (!m_answer) {
        showResult(reading.reason);
        return;
    }
    //: the dialog's answer, first line: the nearest whole parameters
    QStringList lines{tr("Nearest: P0 %1, P2 %2").arg(m_answer->P0).arg(m_answer->P2)};
    for (std::size_t i = 0; i < m_answer->wanted.size(); ++i) {
        const curve::DesignPoint &want = m_answer->wanted[i];
        const QString tul = degrees(want.Tul), got = degrees(m_answer->got[i]), wanted = degrees(want.Tko);
        if (m_answer->got[i] == want.Tko)
            //: what the nearest curve gives at a point: exactly what was wanted
            lines << tr("At Тул %1: Тко %2, as wanted.").arg(tul, got);
        else if (m_answer->reachable[i])
            //: what the nearest curve gives at a point: near, since P0/P2 move in whole steps
            lines << tr("At Тул %1: Тко %2 (%3 wanted; whole steps come no nearer).").arg(tul, got, wanted);
        else
            //: what the nearest curve gives at a point: no allowed curve gives the wanted value there
            lines << tr("At Тул %1: Тко %2 (%3 wanted is out of reach there).").arg(tul, got, wanted);
    }
    showResult(lines.join(QLatin1Char('\n')));
}

void DesignPointDialog::showResult(const QString &text)
{
    resultLabel->setText(text);
    const QString said = spokenNames(text);
    if (said == resultLabel->accessibleName())
        return;
    resultLabel->setAccessibleName(said);
    if (isVisible())
        findChild<QTimer *>(QStringLiteral("resultSpoken"))->start();
}

DesignPointDialog::Input DesignPointDialog::input() const
{
    return {tulEdit->text(), tkoEdit->text(), tul2Edit->text(), tko2Edit->text(), secondPoint->isChecked()};
}

void addDesignPointAction(TForm1 &form)
{
    DesignPointMarks &marks = DesignPointMarks::of(form);
    auto last = std::make_shared<DesignPointDialog::Input>();   // typed last, for the next time
    Commands::of(form).add(Command::DesignPoint, [&form, &marks, last] {
        auto *dialog = new DesignPointDialog(Unit1::P0, Unit1::P2, *last, &form);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setObjectName(QStringLiteral("designPointDialog"));
        // the points and the answer on the chart while the dialog is open, from its input
        const auto showOnChart = [dialog, &marks, last] {
            *last = dialog->input();
            const DesignPointDialog::Reading reading = dialog->read();
            marks.showPoints(reading.request ? reading.request->points : std::vector<curve::DesignPoint>{}, dialog->answer());
        };
        QObject::connect(dialog, &DesignPointDialog::answerChanged, &marks, showOnChart);
        showOnChart();
        QObject::connect(dialog, &QDialog::accepted, &form, [&form, &marks, dialog] {
            marks.keepPoints();
            //: an undo step: the design point's answer applied, "Undo design point"
            const QString step = DesignPointDialog::tr("design point");
            if (const auto answer = dialog->answer())
                Commands::of(form).say(TuningHistory::of(form)->tune(answer->P0, answer->P2, step));
        });
        QObject::connect(dialog, &QDialog::rejected, &marks, &DesignPointMarks::clear);
        dialog->adjustSize();
        placeBeside(*dialog, form);   // the points and the preview stay in sight
        dialog->open();
        return Said();   // the dialog speaks for itself
    });
}
