// The chart control: a white, flat chart with a bottom and a left axis, a legend at the right
// and any number of line series. Its settings are properties, so a Designer form can hold them.
//
// Data flows one way: the series change and ask for a repaint; paintEvent lays the chart out
// (ChartGeometry: plot rectangle, ticks, data <-> pixel maps, legend rows) and draws what that
// computed, in a fixed order: background, grid, axes and labels, titles, series, legend.
// The view is navigated by chartview.h: the mouse zooms (left drag right and down), restores (a
// left drag any other way) and pans (right drag) through the same maps, and view(), setView(),
// zoomBy() and panBy() do the same in data units for the keyboard and tests. A drag cut short
// (its button found up without a release, the chart hidden, disabled or its window deactivated)
// is abandoned: the view goes back to what it was when the drag began. A right click that does
// not move asks for a context menu (contextMenuRequested). Resting the mouse near a sample,
// with no button held, shows its exact values in a tooltip (readout.h); any press hides it.
// copyToClipboard puts the table (curvetable.h) and the chart's picture (never the rubber band)
// on the clipboard as one item. curvesChanged tells, once per batch, that the series changed.
//
// Every series is drawn, in the order added; the first, series(0), is the live curve, and it
// alone has the legend row and the tooltip's sample. A later series with a title is a reference
// curve (the kept curve): the tooltip, the table and the description name it beside the live one.
// The live curve's own title names it in the table's header and nowhere on screen.
#pragma once

#include "chart/TFastLineSeries.h"
#include "chart/backgroundlayer.h"
#include "chart/chartgeometry.h"
#include "chart/curvetable.h"
#include "chart/labelcache.h"
#include "chart/scale/chartview.h"
#include "chart/scale/scale.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

struct TChartAxis {
    bool automatic = true;     // follow the data when nothing has been zoomed
    double minimum = 0;
    double maximum = 0;
    QString title;
    QString spokenTitle;       // the title as screen readers say it; the drawn one when empty
    int titleAngle = 0;        // 0: horizontal; 90: turned to read upwards
    QFont titleFont;
};

class TChart : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor backWallColor READ backWallColor WRITE setBackWallColor)
    Q_PROPERTY(bool backWallTransparent READ backWallTransparent WRITE setBackWallTransparent)
    Q_PROPERTY(QStringList titleText READ titleText WRITE setTitleText)
    Q_PROPERTY(bool bottomAxisAutomatic READ bottomAxisAutomatic WRITE setBottomAxisAutomatic)
    Q_PROPERTY(double bottomAxisMinimum READ bottomAxisMinimum WRITE setBottomAxisMinimum)
    Q_PROPERTY(double bottomAxisMaximum READ bottomAxisMaximum WRITE setBottomAxisMaximum)
    Q_PROPERTY(QString bottomAxisTitle READ bottomAxisTitle WRITE setBottomAxisTitle)
    Q_PROPERTY(QString bottomAxisSpokenTitle READ bottomAxisSpokenTitle WRITE setBottomAxisSpokenTitle)
    Q_PROPERTY(bool leftAxisAutomatic READ leftAxisAutomatic WRITE setLeftAxisAutomatic)
    Q_PROPERTY(double leftAxisMinimum READ leftAxisMinimum WRITE setLeftAxisMinimum)
    Q_PROPERTY(double leftAxisMaximum READ leftAxisMaximum WRITE setLeftAxisMaximum)
    Q_PROPERTY(QString leftAxisTitle READ leftAxisTitle WRITE setLeftAxisTitle)
    Q_PROPERTY(QString leftAxisSpokenTitle READ leftAxisSpokenTitle WRITE setLeftAxisSpokenTitle)
    Q_PROPERTY(int leftAxisTitleAngle READ leftAxisTitleAngle WRITE setLeftAxisTitleAngle)
    Q_PROPERTY(QFont leftAxisTitleFont READ leftAxisTitleFont WRITE setLeftAxisTitleFont)
    Q_PROPERTY(bool legendVisible READ legendVisible WRITE setLegendVisible)
    Q_PROPERTY(bool allowZoom READ allowZoom WRITE setAllowZoom)
    Q_PROPERTY(bool allowPanning READ allowPanning WRITE setAllowPanning)
    Q_PROPERTY(QString readoutUnit READ readoutUnit WRITE setReadoutUnit)

public:
    explicit TChart(QWidget *parent = nullptr);
    ~TChart() override;

    // The chart owns its series; the returned pointer stays valid as long as the chart.
    TFastLineSeries *addSeries(std::unique_ptr<TFastLineSeries> series);
    TFastLineSeries *series(int index) const;
    int seriesCount() const { return int(m_series.size()); }
    // The reference curve the texts compare the live one with: the first later series with a
    // title and points (the kept curve), or null.
    const TFastLineSeries *referenceSeries() const;

    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    QColor backWallColor() const { return m_backWallColor; }
    void setBackWallColor(const QColor &c);
    bool backWallTransparent() const { return m_backWallTransparent; }
    void setBackWallTransparent(bool on);
    QStringList titleText() const { return m_titleText; }
    void setTitleText(const QStringList &lines);

    bool bottomAxisAutomatic() const { return m_bottomAxis.automatic; }
    void setBottomAxisAutomatic(bool on);
    double bottomAxisMinimum() const { return m_bottomAxis.minimum; }
    void setBottomAxisMinimum(double v);
    double bottomAxisMaximum() const { return m_bottomAxis.maximum; }
    void setBottomAxisMaximum(double v);
    QString bottomAxisTitle() const { return m_bottomAxis.title; }
    void setBottomAxisTitle(const QString &t);
    // What screen readers say for the title: a voice of another language spells a title in a
    // foreign script letter by letter. The drawn title when none is set.
    QString bottomAxisSpokenTitle() const { return spoken(m_bottomAxis); }
    void setBottomAxisSpokenTitle(const QString &t) { m_bottomAxis.spokenTitle = t; }

    bool leftAxisAutomatic() const { return m_leftAxis.automatic; }
    void setLeftAxisAutomatic(bool on);
    double leftAxisMinimum() const { return m_leftAxis.minimum; }
    void setLeftAxisMinimum(double v);
    double leftAxisMaximum() const { return m_leftAxis.maximum; }
    void setLeftAxisMaximum(double v);
    QString leftAxisTitle() const { return m_leftAxis.title; }
    void setLeftAxisTitle(const QString &t);
    QString leftAxisSpokenTitle() const { return spoken(m_leftAxis); }
    void setLeftAxisSpokenTitle(const QString &t) { m_leftAxis.spokenTitle = t; }
    int leftAxisTitleAngle() const { return m_leftAxis.titleAngle; }
    void setLeftAxisTitleAngle(int degrees);
    QFont leftAxisTitleFont() const { return m_leftAxis.titleFont; }
    void setLeftAxisTitleFont(const QFont &f);

    bool legendVisible() const { return m_legendVisible; }
    void setLegendVisible(bool on);
    bool allowZoom() const { return m_allowZoom; }
    void setAllowZoom(bool on) { m_allowZoom = on; }
    bool allowPanning() const { return m_allowPanning; }
    void setAllowPanning(bool on) { m_allowPanning = on; }
    // Written after each value of the tooltip readout, e.g. "°C"; none when empty.
    QString readoutUnit() const { return m_readoutUnit; }
    void setReadoutUnit(const QString &unit) { m_readoutUnit = unit; }

    // The ranges shown now, in data units: the set (or automatic) ranges, or those of a zoom or
    // pan. setView shows the given ranges (kept finite and wide enough to label) and counts as
    // zoomed; restoreView goes back to the set ranges, as Home and a left drag up or left do.
    chart::View view() const;
    void setView(const chart::View &view);
    void restoreView();
    bool isZoomed() const { return m_view.isZoomed(); }
    // About the plot's centre: factor > 1 zooms in (2 doubles the scale), < 1 zooms out.
    void zoomBy(double factor);
    // Shifts the view by these fractions of its width and height, towards larger values.
    void panBy(double fx, double fy);

    // The live curve as a table headed by the axis titles, with the reference curve's column
    // when there is one (curvetable.h); as the copy key puts it on the clipboard.
    chart::CurveTable table() const;
    QString tableText() const;
    // The chart as it shows now, painted into an image without repainting the widget.
    QImage toImage();
    // The same picture on any painter (a printer, a PDF or SVG file), the chart's pixels as its
    // units; the caller scales the painter to fit.
    void paintOn(QPainter &p);
    // Both of the above as one clipboard item: text and image.
    void copyToClipboard();

    ChartGeometry chartGeometry() const;
    // The font of the axis labels and the legend.
    const QFont &labelFont() const { return m_labelFont; }

    // How often the chart has painted itself; lets tests and benchmarks see repaints coalesce.
    int paintCount() const { return m_paintCount; }

    // Called by a series when its points or pen change.
    void seriesChanged();

    // What a screen reader says of the chart in place of the picture: the live curve's shape, in
    // the axes' spoken titles ("Tko 80 at Tul -40, then falling to 20 at Tul 20"), and how it
    // differs from a reference curve when there is one. As shown, in the drawn titles, for a
    // line of text beside the values.
    enum class Words { Spoken, Shown };
    QString describe(Words words = Words::Spoken) const;

signals:
    // The points of a series changed, or a series was added: sent once, from the event loop,
    // after all the changes that came before it.
    void curvesChanged();
    // The view was zoomed, panned or restored (not sent when automatic axes follow new data).
    void viewChanged();
    // A right click on the chart that moved less than QApplication::startDragDistance();
    // a longer right drag pans instead.
    void contextMenuRequested(QPoint globalPos);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static QString spoken(const TChartAxis &axis) { return axis.spokenTitle.isEmpty() ? axis.title : axis.spokenTitle; }

    void settingChanged();
    void paintChart(QPainter &p, bool withRubberBand);
    chart::AxisRange axisRange(const TChartAxis &axis, bool horizontal) const;
    // The parts of chartGeometry(), in the order they take room from the chart.
    QRect placeTitle(QRect area, ChartGeometry &g) const;
    QRect placeLegend(QRect area, ChartGeometry &g) const;
    void placeAxes(QRect area, ChartGeometry &g) const;
    void placeAxisTexts(ChartGeometry &g) const;
    int leftTitleExtent() const;
    chart::View axesView() const;
    template <typename Navigate> void navigate(Navigate &&step);
    void abandonDrag();
    Qt::MouseButton dragButton() const;
    void showReadout(QPoint pos, QPoint globalPos);
    void hideReadout();

    QColor m_color = Qt::white;
    QColor m_backWallColor = Qt::white;
    bool m_backWallTransparent = false;
    QStringList m_titleText;
    TChartAxis m_bottomAxis, m_leftAxis;
    bool m_legendVisible = true;
    bool m_allowZoom = true;
    bool m_allowPanning = true;
    QFont m_labelFont;          // axis labels, legend and default axis titles
    std::vector<std::unique_ptr<TFastLineSeries>> m_series;

    chart::ChartView m_view;   // zoom, pan and the drags that do them

    QString m_readoutUnit;
    bool m_readoutShown = false;   // our tooltip is up (another widget's is left alone)

    mutable chart::LabelCache m_labels;   // label texts and widths, for layout and painting
    chart::BackgroundLayer m_background;   // what is behind the curve, kept between paints

    int m_paintCount = 0;
    bool m_changePending = false;   // curvesChanged is queued
};
