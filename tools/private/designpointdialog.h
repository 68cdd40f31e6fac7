// The design-point dialog: the user gives an outdoor temperature Tul and the Tko wanted there,
// and either keeps P0 or gives a second point so that P0 is fitted too. While typing, the dialog
// shows the nearest whole P0/P2 (curve/designpoint.h) and what that curve gives at each point,
// or why the input can't be used; nothing is corrected behind the user's back. Apply retunes the
// form to the answer as one press would. It opens with what was typed last in this session, and
// shows the points and the answer on the chart while it is open (designpointmarks.h).
#pragma once

#include "curve/designpoint.h"
#include "tools/private/spokenresult.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class TForm1;

class DesignPointDialog : public QDialog
{
    Q_OBJECT
public:
    // What the fields hold: the dialog opens with what was typed the last time.
    struct Input {
        QString tul, tko, tul2, tko2;
        bool second = false;
    };
    DesignPointDialog(int currentP0, int currentP2, const Input &input, QWidget *parent = nullptr);
    Input input() const;

    // The request as typed, or the reason it can't be solved.
    struct Reading {
        std::optional<curve::DesignRequest> request;
        QString reason;
    };
    Reading read() const;
    // The answer shown now, if the input is valid.
    std::optional<curve::DesignResult> answer() const { return m_answer; }

    QLineEdit *tulEdit = nullptr;
    QLineEdit *tkoEdit = nullptr;
    QCheckBox *secondPoint = nullptr;
    QLineEdit *tul2Edit = nullptr;
    QLineEdit *tko2Edit = nullptr;
    SpokenResult *resultLabel = nullptr;
    QDialogButtonBox *buttons = nullptr;

signals:
    // The input changed: read() and answer() may say something new.
    void answerChanged();

private:
    void update();

    int m_currentP0, m_currentP2;
    std::optional<curve::DesignResult> m_answer;
};

// Adds actionDesignPoint (Ctrl+D) to the form: opens the dialog, and on Apply retunes the form.
void addDesignPointAction(TForm1 &form);
