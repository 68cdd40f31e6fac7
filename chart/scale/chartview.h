// The chart's view and how it is navigated, apart from any widget: the ranges shown (the axes' own
// until something zooms), zoom and pan steps in data units (the keyboard and tests), and the mouse
// drags in pixels (a left drag right and down zooms into its rectangle, a left drag any other way
// restores, a right drag pans, a right click without movement asks for a menu). A drag cut short
// is abandoned: the view goes back to what it was when the drag began.
//
// TChart feeds it the mouse and its plot's maps and reads back the view to lay itself out.
#pragma once

#include "chart/scale/scale.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <utility>

namespace chart {

struct View {
    AxisRange x;   // bottom axis
    AxisRange y;   // left axis
    friend bool operator==(const View &, const View &) = default;
};

// The plot's data <-> pixel maps (x, y) for the view as it is now: the labels a view needs move
// the plot's ends, so a pan asks again after each step.
using PlotMaps = std::function<std::pair<ScaleMap, ScaleMap>()>;

class ChartView
{
public:
    enum class Drag { None, Zoom, Pan, Click };
    // What the end of a drag did.
    enum class Release { Nothing, Zoomed, Restored, Panned, Click };

    // A left drag shorter than this in both directions is a click and changes nothing; a zoom
    // must be at least this long in each direction, so a slip of the hand can't zoom an axis to
    // a sliver.
    static constexpr int ClickSlop = 3;

    bool isZoomed() const { return m_zoomed; }
    // The view shown: the zoomed or panned one, else `axes` (the axes' own ranges).
    View shown(const View &axes) const { return m_zoomed ? m_view : axes; }

    // These end a drag in progress where it is: the new view wins over the gesture.
    void setView(const View &view);   // kept finite and wide enough to label (clampView)
    void restore();                   // the axes' own ranges again
    // About the centre of `current`: factor > 1 zooms in, < 1 out; anything else is ignored.
    void zoomBy(const View &current, double factor);
    // Shifts `current` by these fractions of its width and height, towards larger values.
    void panBy(const View &current, double fx, double fy);

    Drag drag() const { return m_drag; }
    // A press at `pos` begins a drag over the plot whose maps are x and y now. A right drag
    // (Pan or Click) that never travels `clickDistance` pixels (Manhattan length) is a click:
    // the view stays as it was. A Click drag never changes the view.
    void beginDrag(Drag kind, QPoint pos, const ScaleMap &x, const ScaleMap &y,
                   int clickDistance = 0);
    // The pointer is at `pos`; a pan, once past the click's distance, moves the view with it,
    // settling against `maps`.
    void moveDrag(QPoint pos, const PlotMaps &maps);
    // The drag's button came up at `pos`.
    Release endDrag(QPoint pos);
    // The view as it was when the drag began; false when there was no drag.
    bool abandonDrag();
    // The rectangle of a zoom being dragged; null otherwise.
    QRect zoomRect() const;

private:
    void dropDrag() { m_drag = Drag::None; }

    bool m_zoomed = false;
    View m_view;

    Drag m_drag = Drag::None;
    QPoint m_origin, m_pos;
    int m_travel = 0;                  // farthest the pointer went from the origin
    int m_clickDistance = 0;
    ScaleMap m_xMap, m_yMap;           // the maps as they were when the drag began
    bool m_startZoomed = false;        // the view as it was then, put back when cut short
    View m_startView;
};

}  // namespace chart
