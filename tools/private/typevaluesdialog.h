// Typing P0 and P2, as read off a controller's settings, instead of stepping to them: two spin
// boxes bounded as the buttons are (0…50), set to the values shown now. OK tunes the form as one
// press would (the labels, the sweep, one repaint, one announcement), as one undo step.
#pragma once

#include <QDialog>

class QSpinBox;
class TForm1;

class TypeValuesDialog : public QDialog
{
    Q_OBJECT
public:
    TypeValuesDialog(int p0, int p2, QWidget *parent = nullptr);

    QSpinBox *p0Box = nullptr;
    QSpinBox *p2Box = nullptr;
};

// Adds actionTypeValues (Ctrl+E) to the form.
void addTypeValuesAction(TForm1 &form);
