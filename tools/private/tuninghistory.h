// Undo and redo of every change of P0 and P2: a press, a design point, typed values, or an undo
// itself undone. The history follows the form's curveChanged like every view, so a press is
// recorded without anyone listening to the buttons; a tool that sets both values at once
// (tune()) names its step. Presses of one button in a row are one step ("Undo raise P0"), as
// typing a word is in an editor: one Ctrl+Z takes back a held key however many repeats it sent,
// and how fast the presses came (one paint or several) can't change what a step is; an undo or
// a redo ends the run, so the next press is a step of its own. Nothing of
// it is stored between runs.
#pragma once

#include <QObject>
#include <QString>

class QUndoStack;
class TForm1;

class TuningHistory : public QObject
{
    Q_OBJECT
public:
    // The form's history, made (with its Undo and Redo commands) by addUndoActions, which
    // installTools calls.
    static TuningHistory *of(const TForm1 &form);

    explicit TuningHistory(TForm1 &form);

    // Tunes the form to p0/p2 as one press would, recorded as one step called `name`.
    void tune(int p0, int p2, const QString &name);

    QUndoStack *stack() const { return m_stack; }

private:
    struct Values {
        int p0, p2;
    };
    class Step;

    void record();
    void replay(Values values);

    TForm1 &m_form;
    QUndoStack *m_stack;
    Values m_recorded;    // P0 and P2 as the history last knew them
    QString m_nextName;   // the name tune() gives the step it causes
    bool m_runEnded = false;   // an undo or redo came since the last change
};

// Adds Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, Ctrl+Y) to the form, named after the step they
// would take ("Undo raise P0").
void addUndoActions(TForm1 &form);
