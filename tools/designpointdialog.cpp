#include "tools/private/designpointdialog.h"

#include "chart/scale/localenumbers.h"
#include "form/Unit1.h"
#include "form/accessibility.h"
#include "tools/commands.h"
#include "tools/private/designpointmarks.h"
#include "tools/private/placebeside.h"
#include "tools/private/spokenresult.h"
#include "tools/private/tuninghistory.h"
#include "tools/private/wholenumber.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QString degrees(int value)
{
    return chart::numberText(value) + QStringLiteral(" °C");
}

// One point's fields: the point, or why it can't be used. A Tul that can't be used says so at
// once, before its Tko is typed; an empty field only when nothing else is wrong (`incomplete`).
struct PointReading {
    std::optional<curve::DesignPoint> point;
    QString reason;
    bool incomplete = false;
};

PointReading readPoint(const QLineEdit &tulEdit, const QLineEdit &tkoEdit)
{
    const bool tulEmpty = tulEdit.text().trimmed().isEmpty(), tkoEmpty = tkoEdit.text().trimmed().isEmpty();
    const auto tul = wholeNumber(tulEdit.text()), tko = wholeNumber(tkoEdit.text());
    if (!tulEmpty && !tul)
        //: why Apply is disabled
        return {std::nullopt, DesignPointDialog::tr("Тул must be a whole number.")};
    if (tul && (*tul < curve::TulFirst || *tul > curve::TulLast))
        //: why Apply is disabled
        return {std::nullopt, DesignPointDialog::tr("Тул must be from −40 to 20 °C.")};
    if (!tkoEmpty && !tko)
        //: why Apply is disabled
        return {std::nullopt, DesignPointDialog::tr("Тко must be a whole number.")};
    if (tko && (*tko < curve::TkoMin || *tko > curve::TkoMax))
        //: why Apply is disabled
        return {std::nullopt, DesignPointDialog::tr("Тко must be from 1 to 95 °C.")};
    if (tulEmpty || tkoEmpty)
        //: why Apply is disabled: a field is empty
        return {std::nullopt, DesignPointDialog::tr("Enter Тул and the wanted Тко."), true};
    return {curve::DesignPoint{*tul, *tko}, QString()};
}

// Why no allowed curve passes through the points, and the nearest one: the answer's first lines.
QString misfitText(const curve::DesignResult &answer, int keptP0)
{
    QString need;
    switch (answer.misfit) {
    case curve::Misfit::P2BelowMin:
        if (answer.wanted.size() == 2)
            //: why no curve fits two points: the warmer point wants the higher Тко
            need = DesignPointDialog::tr("Тко would have to rise with Тул");
        else
            //: why no curve with the kept P0 fits the point
            need = DesignPointDialog::tr("P2 would have to be below 0");
        break;
    case curve::Misfit::P2AboveMax:
        //: why no curve fits: the points are steeper apart than P2 50 makes a curve
        need = DesignPointDialog::tr("P2 would have to be above 50");
        break;
    case curve::Misfit::P0BelowMin:
        //: why no curve fits the two points
        need = DesignPointDialog::tr("P0 would have to be below 0");
        break;
    case curve::Misfit::P0AboveMax:
        //: why no curve fits the two points
        need = DesignPointDialog::tr("P0 would have to be above 50");
        break;
    case curve::Misfit::FlatAtP0:
        //: why no curve with the kept P0 fits: at Тул = P0 the curve gives P0 whatever P2 is
        need = DesignPointDialog::tr("every P2 gives the same Тко there");
        break;
    case curve::Misfit::None:   // not asked for
        break;
    }
    QString first;
    if (answer.wanted.size() == 2)
        //: the answer when no curve can fit two points: %1 is why ("P2 would have to be above 50")
        first = DesignPointDialog::tr("No allowed curve passes through these points: %1.").arg(need);
    else
        //: the answer when no curve with the kept P0 can fit the point: %1 is P0, %2 is why
        first = DesignPointDialog::tr("No curve with P0 %1 passes through this point: %2.").arg(keptP0).arg(need);
    //: the answer's second line when no curve can fit: the nearest curve and its largest miss
    return first + u'\n' + DesignPointDialog::tr("The nearest, P0 %1, P2 %2, misses by up to %3.")
        .arg(answer.P0).arg(answer.P2).arg(degrees(answer.largestMiss));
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

    resultLabel = new SpokenResult(parent, this);
    resultLabel->setMinimumWidth(resultLabel->fontMetrics().averageCharWidth() * 50);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    //: the button that sets P0/P2 to the dialog's answer
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Apply"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // For screen readers: the fields named as speech says Тул and Тко (the result is reached by
    // Tab, and said when it changes, once typing pauses).
    for (QLineEdit *edit : {tulEdit, tkoEdit, tul2Edit, tko2Edit})
        if (auto *label = qobject_cast<QLabel *>(form->labelForField(edit))) {
            label->setAccessibleName(spokenNames(label->text().remove(QLatin1Char('&'))));
            edit->setAccessibleName(label->accessibleName());
        }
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
    const bool two = secondPoint->isChecked();
    std::vector<PointReading> points{readPoint(*tulEdit, *tkoEdit)};
    if (two)
        points.push_back(readPoint(*tul2Edit, *tko2Edit));
    // with two points every error names its point
    const auto named = [two](std::size_t i, const QString &reason) {
        if (!two)
            return reason;
        if (i == 0)
            //: %1 is why the first of two points can't be used
            return tr("First point: %1").arg(reason);
        //: %1 is why the second point can't be used
        return tr("Second point: %1").arg(reason);
    };
    // an input that can't be used before one not yet typed, the first point before the second
    Reading reading;
    for (bool incomplete : {false, true})
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!points[i].point && points[i].incomplete == incomplete) {
                reading.reason = named(i, points[i].reason);
                return reading;
            }
    for (const PointReading &p : points)
        request.points.push_back(*p.point);
    if (const auto error = curve::validate(request)) {
        // out of range is read above; what is left concerns both points or none
        switch (*error) {
        case curve::DesignError::SameTul:
            //: why Apply is disabled: one curve has one Tko at each Tul
            reading.reason = tr("The two points need different outdoor temperatures.");
            break;
        default:
            //: why Apply is disabled (should never be seen)
            reading.reason = tr("These values can't be used.");
            break;
        }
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
    QPushButton *apply = buttons->button(QDialogButtonBox::Ok);
    apply->setEnabled(m_answer.has_value());
    // Enter applies an answer that meets the points as near as whole steps allow; one that can't
    // fit is applied only by the button itself
    const bool fits = m_answer && m_answer->withinSteps;
    apply->setAutoDefault(fits);
    apply->setDefault(fits);
    emit answerChanged();
    if (!m_answer) {
        resultLabel->setResult(reading.reason);
        return;
    }
    QStringList lines{fits ?
        //: the dialog's answer, first line: the nearest whole parameters
        tr("Nearest: P0 %1, P2 %2").arg(m_answer->P0).arg(m_answer->P2) : misfitText(*m_answer, m_currentP0)};
    for (std::size_t i = 0; i < m_answer->wanted.size(); ++i) {
        const curve::DesignPoint &want = m_answer->wanted[i];
        const QString tul = degrees(want.Tul), got = degrees(m_answer->got[i]), wanted = degrees(want.Tko);
        if (m_answer->got[i] == want.Tko)
            //: what the nearest curve gives at a point: exactly what was wanted
            lines << tr("At Тул %1: Тко %2, as wanted.").arg(tul, got);
        else if (m_answer->reachable[i] && !fits)
            //: what the nearest curve gives at a point, when no curve fits the points
            lines << tr("At Тул %1: Тко %2 (%3 wanted).").arg(tul, got, wanted);
        else if (m_answer->reachable[i])
            //: what the nearest curve gives at a point: near, since P0/P2 move in whole steps
            lines << tr("At Тул %1: Тко %2 (%3 wanted; whole steps come no nearer).").arg(tul, got, wanted);
        else
            //: what the nearest curve gives at a point: no allowed curve gives the wanted value there
            lines << tr("At Тул %1: Тко %2 (%3 wanted is out of reach there).").arg(tul, got, wanted);
    }
    resultLabel->setResult(lines.join(QLatin1Char('\n')));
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
                TuningHistory::of(form)->tune(answer->P0, answer->P2, step);
        });
        QObject::connect(dialog, &QDialog::rejected, &marks, &DesignPointMarks::clear);
        dialog->adjustSize();
        placeBeside(*dialog, form);   // the points and the preview stay in sight
        dialog->open();
    });
}
