#include "tools/private/typevaluesdialog.h"

#include "curve/curve.h"
#include "form/Unit1.h"
#include "tools/commands.h"
#include "tools/private/spokenresult.h"
#include "tools/private/tuninghistory.h"
#include "tools/private/wholenumber.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The value of a parameter's field, or why it can't be used.
struct Reading {
    std::optional<int> value;
    QString reason;
};

Reading readParameter(const QLineEdit &edit, const QString &name)
{
    if (edit.text().trimmed().isEmpty())
        //: why OK is disabled in the dialog where P0 and P2 are typed; %1 is P0 or P2
        return {std::nullopt, TypeValuesDialog::tr("Enter %1.").arg(name)};
    const std::optional<int> value = wholeNumber(edit.text());
    if (!value)
        //: why OK is disabled: "P0 must be a whole number." (20.5 is refused, not rounded)
        return {std::nullopt, TypeValuesDialog::tr("%1 must be a whole number.").arg(name)};
    if (*value < curve::ParamMin || *value > curve::ParamMax)
        //: why OK is disabled: "P0 must be from 0 to 50." (51 is refused, not cut to 5)
        return {std::nullopt, TypeValuesDialog::tr("%1 must be from %2 to %3.").arg(name).arg(curve::ParamMin).arg(curve::ParamMax)};
    return {value, QString()};
}

}  // namespace

TypeValuesDialog::TypeValuesDialog(int p0, int p2, QWidget *parent)
    : QDialog(parent)
    , p0Edit(new QLineEdit(QString::number(p0), this))
    , p2Edit(new QLineEdit(QString::number(p2), this))
    , reasonLabel(new SpokenResult(parent, this))
    , buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    //: title of the small dialog where P0 and P2 are typed
    setWindowTitle(tr("P0 and P2"));
    auto *form = new QFormLayout(this);
    //: the field of P0, 0 to 50
    form->addRow(tr("P&0 (0…50):"), p0Edit);
    //: the field of P2, 0 to 50
    form->addRow(tr("P&2 (0…50):"), p2Edit);
    form->addRow(reasonLabel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    for (QLineEdit *edit : {p0Edit, p2Edit})
        connect(edit, &QLineEdit::textChanged, this, &TypeValuesDialog::update);
    update();
    p0Edit->selectAll();
}

std::optional<TypeValuesDialog::Values> TypeValuesDialog::values() const
{
    const Reading p0 = readParameter(*p0Edit, QStringLiteral("P0")), p2 = readParameter(*p2Edit, QStringLiteral("P2"));
    if (p0.value && p2.value)
        return Values{*p0.value, *p2.value};
    return std::nullopt;
}

void TypeValuesDialog::update()
{
    const Reading p0 = readParameter(*p0Edit, QStringLiteral("P0")), p2 = readParameter(*p2Edit, QStringLiteral("P2"));
    const QString reason = p0.value ? p2.reason : p0.reason;
    buttons->button(QDialogButtonBox::Ok)->setEnabled(reason.isEmpty());
    reasonLabel->setResult(reason);
    reasonLabel->setVisible(!reason.isEmpty());
}

void TypeValuesDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter on a refused input applies nothing; it says why instead of nothing at all
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !values()) {
        reasonLabel->sayNow();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void addTypeValuesAction(TForm1 &form)
{
    Commands::of(form).add(Command::TypeValues, [&form] {
        auto *dialog = new TypeValuesDialog(Unit1::P0, Unit1::P2, &form);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setObjectName(QStringLiteral("typeValuesDialog"));
        QObject::connect(dialog, &QDialog::accepted, &form, [&form, dialog] {
            const std::optional<TypeValuesDialog::Values> typed = dialog->values();
            if (!typed)
                return;
            //: an undo step: P0 and P2 typed in, "Undo typed values"
            TuningHistory::of(form)->tune(typed->p0, typed->p2, TypeValuesDialog::tr("typed values"));
        });
        dialog->open();
    });
}
