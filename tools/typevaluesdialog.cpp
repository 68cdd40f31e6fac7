#include "tools/private/typevaluesdialog.h"

#include "curve/curve.h"
#include "form/Unit1.h"
#include "tools/commands.h"
#include "tools/private/tuninghistory.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

QSpinBox *parameterBox(int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(curve::ParamMin, curve::ParamMax);
    box->setValue(value);
    return box;
}

}  // namespace

TypeValuesDialog::TypeValuesDialog(int p0, int p2, QWidget *parent)
    : QDialog(parent)
    , p0Box(parameterBox(p0, this))
    , p2Box(parameterBox(p2, this))
{
    //: title of the small dialog where P0 and P2 are typed
    setWindowTitle(tr("P0 and P2"));
    auto *form = new QFormLayout(this);
    //: the spin box of P0, 0 to 50
    form->addRow(tr("P&0 (0…50):"), p0Box);
    //: the spin box of P2, 0 to 50
    form->addRow(tr("P&2 (0…50):"), p2Box);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    p0Box->selectAll();
}

void addTypeValuesAction(TForm1 &form)
{
    Commands::of(form).add(Command::TypeValues, [&form] {
        auto *dialog = new TypeValuesDialog(Unit1::P0, Unit1::P2, &form);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setObjectName(QStringLiteral("typeValuesDialog"));
        QObject::connect(dialog, &QDialog::accepted, &form, [&form, dialog] {
            //: an undo step: P0 and P2 typed in, "Undo typed values"
            Commands::of(form).say(TuningHistory::of(form)->tune(dialog->p0Box->value(), dialog->p2Box->value(),
                                                                 TypeValuesDialog::tr("typed values")));
        });
        dialog->open();
        return Said();   // the dialog speaks for itself
    });
}
