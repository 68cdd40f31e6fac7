#include "tools/private/placebeside.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <array>

void placeBeside(QWidget &window, const QWidget &main)
{
    const QScreen *screen = main.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect beside = main.frameGeometry();
    // the frame a window manager adds is not known before the first show: the size then
    const QSize frame = window.frameGeometry().size().expandedTo(window.sizeHint()).expandedTo(window.size());
    const int gap = std::max(window.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing), 0);
    const int after = beside.right() + 1 + gap, before = beside.left() - gap - frame.width();
    const int below = beside.bottom() + 1 + gap, above = beside.top() - gap - frame.height();
    const auto fits = [&](QPoint at) { return room.contains(QRect(at, frame)); };
    const int top = std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    const int left = std::clamp(beside.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width()));
    const bool rtl = window.layoutDirection() == Qt::RightToLeft;
    const std::array<QPoint, 4> places{QPoint(rtl ? before : after, top), QPoint(rtl ? after : before, top),
                                       QPoint(left, below), QPoint(left, above)};
    for (QPoint at : places) {
        if (fits(at)) {
            window.move(at);
            return;
        }
    }
}
