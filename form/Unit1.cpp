#include "form/Unit1.h"
#include "ui_Unit1.h"

#include "chart/TChart.h"
#include "chart/TFastLineSeries.h"
#include "chart/designfont.h"
#include "curve/curve.h"
#include "form/accessibility.h"
#include "form/private/focusmark.h"


namespace Unit1 {
int P0 = 0;
int P2 = 0;
TForm1 *Form1 = nullptr;
}  // namespace Unit1

namespace {
// The sweep's working pair, overwritten by every sweep.
int Tul = 0;
int Tko = 0;
}  // namespace

using Unit1::P0;
using Unit1::P2;

TForm1::TForm1(curve::StartValues start, QWidget *parent)
    : QWidget(parent)
    , m_start(start)
{
    // Unit1.ui sets the form, its scroll area and the area's contents (made before they have a
    // parent to inherit it from) left-to-right: the controls have fixed places, which a
    // right-to-left locale (or -reverse) would otherwise mirror around them. Qt's own dialogs and
    // any new window still follow the locale.
    Ui::TForm1 layout;
    layout.setupUi(this);
    GroupBox1 = layout.GroupBox1;
    Panel1 = layout.Panel1;
    lbP0 = layout.lbP0;
    lbP2 = layout.lbP2;
    Chart1 = layout.Chart1;
    sbP0minus = layout.sbP0minus;
    sbP0plus = layout.sbP0plus;
    sbP2plus = layout.sbP2plus;
    sbP2minus = layout.sbP2minus;
    useDesignPixelFonts(this);
    move(192, 125);   // the designed position; Designer keeps only the size of a top-level form
    Series1 = Chart1->addSeries(std::make_unique<TFastLineSeries>());
    connect(Chart1, &TChart::curvesChanged, this, &TForm1::curveChanged);
    sbP0minus->setFocus();

    connect(sbP0minus, &QPushButton::clicked, this, [this] { sbP0minusClick(sbP0minus); });
    connect(sbP0plus, &QPushButton::clicked, this, [this] { sbP0plusClick(sbP0plus); });
    connect(sbP2plus, &QPushButton::clicked, this, [this] { sbP2plusClick(sbP2plus); });
    connect(sbP2minus, &QPushButton::clicked, this, [this] { sbP2minusClick(sbP2minus); });

    showFocusFromStart(*this);

    FormCreate(this);
}

TForm1::~TForm1()
{
    if (Unit1::Form1 == this)
        Unit1::Form1 = nullptr;
}

void TForm1::FormCreate(QObject *)
{
    Series1->setLinePenColor(chart::clRed);
    Series1->setLinePenWidth(3);
    P0 = m_start.P0;
    P2 = m_start.P2;
    showParameter(lbP0, "P0", P0);
    showParameter(lbP2, "P2", P2);
    Unit1::AddCurve(*Series1, P0, P2);
}

void TForm1::sbP0minusClick(QObject *) { retune(curve::LowerParam, P0, lbP0, "P0"); }
void TForm1::sbP0plusClick(QObject *) { retune(curve::RaiseParam, P0, lbP0, "P0"); }
void TForm1::sbP2plusClick(QObject *) { retune(curve::RaiseParam, P2, lbP2, "P2"); }
void TForm1::sbP2minusClick(QObject *) { retune(curve::LowerParam, P2, lbP2, "P2"); }

void TForm1::retune(void (*step)(int &), int &param, QLabel *label, std::string_view name)
{
    TFastLineSeries *series = Chart1->series(0);
    series->clear();
    step(param);
    showParameter(label, name, param);
    Unit1::AddCurve(*series, P0, P2);
    // said on every press, also at a bound where the value stays
    //: a screen reader's announcement after a press: the parameter and its new value, "P0 21"
    announce(this, tr("%1 %2").arg(QString::fromUtf8(name.data(), qsizetype(name.size()))).arg(param));
}

void TForm1::tuneTo(int p0, int p2)
{
    TFastLineSeries *series = Chart1->series(0);
    series->clear();
    const auto stepTowards = [](int &param, int target) {
        while (param < target && param < curve::ParamMax)
            curve::RaiseParam(param);
        while (param > target && param > curve::ParamMin)
            curve::LowerParam(param);
    };
    stepTowards(P0, p0);
    stepTowards(P2, p2);
    showParameter(lbP0, "P0", P0);
    showParameter(lbP2, "P2", P2);
    Unit1::AddCurve(*series, P0, P2);
}

void TForm1::showParameter(QLabel *label, std::string_view name, int value)
{
    // The label fits itself to its text, its left edge staying where it is.
    label->setText(QString::fromStdString(curve::DisplayText(name, value)));
    label->resize(label->sizeHint());
    labelChanged(label);
}

void Unit1::AddCurve(TFastLineSeries &series, int p0, int p2)
{
    // drawn nowhere; the tables and files given out name the curve by it
    series.setTitle(QString::fromStdString(curve::CurveName(p0, p2)));
    curve::SweepCurve(p0, p2, [&series](curve::CurveSample s) {
        Tul = s.Tul;
        Tko = s.Tko;
        series.addXY(Tko, Tul, QString(), chart::clBlack);
    });
}
