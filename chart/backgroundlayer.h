// An image of everything behind the curve (frame, grid, axes, labels, titles), kept between
// paints so that a press redraws little more than the curve and the legend. It is a pure function
// of a BackgroundLook: the painting reads nothing but the look, so a layer painted for an equal
// look, on an equal kind of image, has the same pixels.
#pragma once

#include "chart/chartgeometry.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

namespace chart {

// True when `t` only shifts by whole pixels: then fills, copies of images and laid-out texts
// cover exactly the pixels that pens and drawText would.
bool wholePixelShift(const QTransform &t);

// Everything the background shows: the chart's colours and frame, and the plot, ticks, labels
// and titles where the layout placed them (chartgeometry.h).
struct BackgroundLook {
    QSize size;
    QColor color;
    QPalette palette;           // the frame's light and dark edges
    bool backWallTransparent = false;
    QColor backWallColor;
    QRect plotRect;
    TickMarks xMarks, yMarks;
    std::vector<PlacedLabel> xLabels, yLabels;
    std::vector<PlacedText> titleLines;
    PlacedText bottomTitle, leftTitle;
    QFont widgetFont;           // fills in what the fonts below leave unset, as QPainter does
    QFont labelFont;            // labels and the title
    QFont bottomTitleFont;
    QFont leftTitleFont;

    // Every field: one left out would let a changed look reuse a stale picture.
    friend bool operator==(const BackgroundLook &, const BackgroundLook &) = default;
};

class BackgroundLayer
{
public:
    // Puts the background on `p`: from the kept image when it shows `look`, else by calling
    // `paint`. The first image is made when a background is painted a second time (so a window
    // that is shown and left alone spends no memory on it); from then on the image is repainted
    // whenever the background changes.
    void paint(QPainter &p, const BackgroundLook &look, const std::function<void(QPainter &)> &paint);

private:
    // The look, and what of the image and the painter underneath would change its pixels.
    struct Key {
        BackgroundLook look;
        QImage::Format format;
        qreal devicePixelRatio;
        quint64 fontGeneration;
        QPainter::RenderHints renderHints;
        Qt::LayoutDirection layoutDirection;
        Qt::BGMode backgroundMode;
        QBrush background, brush;
        friend bool operator==(const Key &, const Key &) = default;
    };
    std::optional<Key> m_key;   // what m_image shows, or what was painted last while there is none
    QImage m_image;
};

}  // namespace chart
