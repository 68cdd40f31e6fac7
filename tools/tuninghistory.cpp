#include "tools/private/tuninghistory.h"

#include "form/Unit1.h"
#include "tools/commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include <utility>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TuningHistory)
};

}  // namespace

// One change of P0/P2; made after the change happened, so its first redo does nothing.
class TuningHistory::Step : public QUndoCommand
{
public:
    // `run`: steps of the same run (presses of one button) merge into one; -1 for none.
    // `startsRun`: the first change after an undo or redo, which joins no step before it.
    Step(TuningHistory &history, Values from, Values to, const QString &name, int run, bool startsRun)
        : QUndoCommand(name), m_history(history), m_from(from), m_to(to), m_run(run), m_startsRun(startsRun)
    {
    }

    int id() const override { return m_run; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const Step *>(other);
        if (next->m_startsRun)
            return false;
        m_to = next->m_to;
        return true;
    }

    void undo() override { m_history.replay(m_from); }
    void redo() override
    {
        if (m_done)
            m_history.replay(m_to);
        m_done = true;
    }

private:
    TuningHistory &m_history;
    Values m_from, m_to;
    int m_run;
    bool m_startsRun;
    bool m_done = false;
};

namespace {

// The presses of one button, as a run of steps that merge, with the run's name.
enum Run { RaiseP0 = 1, LowerP0, RaiseP2, LowerP2 };

std::pair<int, QString> pressRun(int fromP0, int fromP2)
{
    if (Unit1::P2 == fromP2 && Unit1::P0 > fromP0)
        //: an undo step: presses of P0's >> (the menu says "Undo raise P0")
        return {RaiseP0, Texts::tr("raise P0")};
    if (Unit1::P2 == fromP2 && Unit1::P0 < fromP0)
        //: an undo step: presses of P0's <<
        return {LowerP0, Texts::tr("lower P0")};
    if (Unit1::P0 == fromP0 && Unit1::P2 > fromP2)
        //: an undo step: presses of P2's >>
        return {RaiseP2, Texts::tr("raise P2")};
    if (Unit1::P0 == fromP0 && Unit1::P2 < fromP2)
        //: an undo step: presses of P2's <<
        return {LowerP2, Texts::tr("lower P2")};
    //: an undo step that set both parameters, "set P0 23, P2 14"
    return {-1, Texts::tr("set P0 %1, P2 %2").arg(Unit1::P0).arg(Unit1::P2)};
}

}  // namespace

TuningHistory *TuningHistory::of(const TForm1 &form)
{
    return form.findChild<TuningHistory *>(QString(), Qt::FindDirectChildrenOnly);
}

TuningHistory::TuningHistory(TForm1 &form)
    : QObject(&form), m_form(form), m_stack(new QUndoStack(this)), m_recorded{Unit1::P0, Unit1::P2}
{
    connect(&form, &TForm1::curveChanged, this, &TuningHistory::record);
}

void TuningHistory::tune(int p0, int p2, const QString &name)
{
    m_nextName = name;
    m_form.tuneTo(p0, p2);
    record();   // now, not when the chart says so: the name belongs to this change
}

void TuningHistory::record()
{
    const QString name = std::exchange(m_nextName, QString());
    const Values now{Unit1::P0, Unit1::P2};
    if (now.p0 == m_recorded.p0 && now.p2 == m_recorded.p2)
        return;   // the kept curve changed, or an undo whose change is known already
    const auto [run, pressName] = name.isEmpty() ? pressRun(m_recorded.p0, m_recorded.p2) : std::pair{-1, name};
    const Values from = std::exchange(m_recorded, now);
    m_stack->push(new Step(*this, from, now, pressName, run, std::exchange(m_runEnded, false)));
}

void TuningHistory::replay(Values values)
{
    m_recorded = values;   // so that the change it causes is not recorded again
    m_runEnded = true;     // as in an editor, an undo or redo ends the run of presses
    m_form.tuneTo(values.p0, values.p2);
}

void addUndoActions(TForm1 &form)
{
    auto *history = new TuningHistory(form);
    QUndoStack *stack = history->stack();
    Commands &commands = Commands::of(form);
    QAction *undo = commands.add(Command::Undo, [stack] { stack->undo(); });
    QAction *redo = commands.add(Command::Redo, [stack] { stack->redo(); });
    const auto name = [stack, undo, redo] {
        undo->setEnabled(stack->canUndo());
        redo->setEnabled(stack->canRedo());
        //: the Undo entry with the step it undoes, "&Undo raise P0"
        undo->setText(stack->canUndo() ? Texts::tr("&Undo %1").arg(stack->undoText()) : commandText(Command::Undo));
        //: the Redo entry with the step it takes again, "R&edo raise P0"
        redo->setText(stack->canRedo() ? Texts::tr("R&edo %1").arg(stack->redoText()) : commandText(Command::Redo));
    };
    QObject::connect(stack, &QUndoStack::indexChanged, undo, name);
    name();
}
