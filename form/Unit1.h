// The main window module: the window class TForm1 (its controls come from Unit1.ui), its
// handlers, and the program's one pair of curve parameters.
//
// A handler empties the chart's series, steps one parameter, relabels it and adds the 61
// samples of the new curve; the chart repaints once, after the handler returns. The form knows
// no command beyond the design (copy, values, view, save and print, kept curve, design point,
// typed values, undo and redo, help): tools/ attaches them, and what they read or call of the
// form is here: Unit1::P0 and P2, tuneTo(), Chart1 and curveChanged, which every view follows;
// besides, announce() (accessibility.h) and screenReaderModifierHeldNow() (keystate.h).
#pragma once

#include "chart/TChart.h"
#include "curve/curve.h"
#include "form/TButton.h"
#include "form/TGroupBox.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <string_view>

class TFastLineSeries;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    // `start`: the values FormCreate gives P0 and P2 (the command line may choose others).
    explicit TForm1(curve::StartValues start = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // The controls, made from Unit1.ui when the window is created; the window owns them all.
    TGroupBox *GroupBox1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *lbP0 = nullptr;
    QLabel *lbP2 = nullptr;
    TChart *Chart1 = nullptr;
    TButton *sbP0minus = nullptr;
    TButton *sbP0plus = nullptr;
    TButton *sbP2plus = nullptr;
    TButton *sbP2minus = nullptr;
    TFastLineSeries *Series1 = nullptr;   // owned by Chart1

    void FormCreate(QObject *Sender);
    void sbP0minusClick(QObject *Sender);
    void sbP0plusClick(QObject *Sender);
    void sbP2plusClick(QObject *Sender);
    void sbP2minusClick(QObject *Sender);

    // Steps P0 and P2 to the given values with the buttons' step operations, then relabels and
    // sweeps once, as one press does (the design-point dialog's Apply). It says nothing: the
    // tool that tunes says what it did (an undo, a design point).
    void tuneTo(int p0, int p2);

signals:
    // The live or the kept curve changed, by whatever means: sent once after the change, from
    // the chart's series (TChart::curvesChanged). Views follow this, never the buttons.
    void curveChanged();

private:
    curve::StartValues m_start;

    void showParameter(QLabel *label, std::string_view name, int value);
    void retune(void (*step)(int &), int &param, QLabel *label, std::string_view name);
};

namespace Unit1 {

// The curve parameters, 0 before the window is created and within 0..50 from then on.
extern int P0;
extern int P2;

// The main window, set when the application creates it.
extern TForm1 *Form1;

// Sweeps the curve of p0 and p2 and adds each sample to `series` as it comes (X Tko, Y Tul,
// empty label, black), as every handler does; --table makes its points the same way.
void AddCurve(TFastLineSeries &series, int p0, int p2);

}  // namespace Unit1
