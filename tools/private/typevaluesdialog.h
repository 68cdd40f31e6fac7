// Typing P0 and P2, as read off a controller's settings, instead of stepping to them: a field for
// each, holding the values shown now. What is typed is read whole, as typed: a value that is not
// a whole number from 0 to 50 is refused with the reason (shown, and said to screen readers), OK
// stays disabled, and nothing is corrected behind the user's back (a spin box would drop the key
// that makes its text invalid, turning 51 into 5). OK tunes the form as one press would (the
// labels, the sweep, one repaint, one announcement), as one undo step.
#pragma once

#include "tools/private/spokenresult.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLineEdit;
class TForm1;

class TypeValuesDialog : public QDialog
{
    Q_OBJECT
public:
    TypeValuesDialog(int p0, int p2, QWidget *parent = nullptr);

    struct Values {
        int p0, p2;
    };
    // The values typed, if both can be used.
    std::optional<Values> values() const;

    QLineEdit *p0Edit = nullptr;
    QLineEdit *p2Edit = nullptr;
    SpokenResult *reasonLabel = nullptr;   // why OK is disabled; hidden while it is not
    QDialogButtonBox *buttons = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void update();
};

// Adds actionTypeValues (Ctrl+E) to the form.
void addTypeValuesAction(TForm1 &form);
