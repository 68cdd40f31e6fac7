#include "tools/private/placebeside.h"

#include "chart/TChart.h"
#include "form/Unit1.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

qint64 area(const QRect &r)
{
    return r.isValid() ? qint64(r.width()) * r.height() : 0;
}

qint64 covered(const QRect &window, const QRect &other)
{
    return area(window.intersected(other));
}

}  // namespace

QPoint placeBesideIn(const PlacementRoom &room, QSize frame)
{
    const QRect &screen = room.screen, &main = room.main, &plot = room.plot;
    const int w = frame.width(), h = frame.height(), gap = room.gap;
    // a window larger than the screen keeps its top-left corner on it
    const auto clampX = [&](int x) { return std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - w)); };
    const auto clampY = [&](int y) { return std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - h)); };
    const int after = main.right() + 1 + gap, before = main.left() - gap - w;
    const int below = main.bottom() + 1 + gap, above = main.top() - gap - h;
    const int top = clampY(main.top()), left = clampX(main.left());

    std::vector<QPoint> beside{QPoint(room.rightToLeft ? before : after, top), QPoint(room.rightToLeft ? after : before, top),
                               QPoint(left, below), QPoint(left, above)};
    const auto coversPlaced = [&](const QRect &r) {
        return std::any_of(room.placed.begin(), room.placed.end(), [&](const QRect &p) { return r.intersects(p); });
    };
    for (QPoint at : beside)
        if (screen.contains(QRect(at, frame)) && !coversPlaced(QRect(at, frame)))
            return at;

    // No room beside it: the places along the edges of the screen, the main window, the plot and
    // the windows placed, each kept on the screen, weighed by what they would hide (what a place
    // hides changes only where an edge meets another: the least is at one of these).
    std::vector<QPoint> places;
    for (QPoint at : beside)
        places.push_back(QPoint(clampX(at.x()), clampY(at.y())));
    std::vector<int> xs{after, before, plot.right() + 1 + gap, plot.left() - gap - w, screen.left(), screen.right() + 1 - w};
    std::vector<int> ys{top, below, above, plot.bottom() + 1 + gap, plot.top() - gap - h, screen.top(), screen.bottom() + 1 - h};
    for (const QRect &p : room.placed) {
        xs.insert(xs.end(), {p.right() + 1 + gap, p.left() - gap - w});
        ys.insert(ys.end(), {p.bottom() + 1 + gap, p.top() - gap - h});
    }
    for (int y : ys)
        for (int x : xs)
            places.push_back(QPoint(clampX(x), clampY(y)));

    QPoint best = places.front();
    qint64 bestHidden = std::numeric_limits<qint64>::max(), bestMain = bestHidden;
    for (QPoint at : places) {
        const QRect r(at, frame);
        qint64 hidden = covered(r, plot);
        for (const QRect &p : room.placed)
            hidden += covered(r, p);
        const qint64 overMain = covered(r, main);
        if (hidden < bestHidden || (hidden == bestHidden && overMain < bestMain)) {
            best = at;
            bestHidden = hidden;
            bestMain = overMain;
        }
    }
    return best;
}

void placeBeside(QWidget &window, const TForm1 &form)
{
    const QScreen *screen = form.screen();
    if (!screen)
        return;
    PlacementRoom room;
    room.screen = screen->availableGeometry();
    room.main = form.frameGeometry();
    const TChart &chart = *form.Chart1;
    const QRect plot = chart.chartGeometry().plotRect;
    room.plot = QRect(chart.mapToGlobal(plot.topLeft()), plot.size());
    for (const QWidget *other : QApplication::topLevelWidgets())
        if (other != &window && other != &form && other->isVisible()
            && (other->windowType() == Qt::Window || other->windowType() == Qt::Dialog))
            room.placed << other->frameGeometry();
    room.gap = std::max(window.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing), 0);
    room.rightToLeft = window.layoutDirection() == Qt::RightToLeft;
    // Until the window manager has framed the window its frame is not known: the main window's
    // frame is the best guess of it.
    const QSize decoration = form.frameGeometry().size() - form.geometry().size();
    const QSize inner = window.size().expandedTo(window.sizeHint());
    const QSize frame = window.frameGeometry().size() != window.size() ? window.frameGeometry().size() : inner + decoration;
    window.move(placeBesideIn(room, frame));
}
