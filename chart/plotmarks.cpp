/*
 * Lays out and paints the reference curve's key and the marker rings of a series.
 * placeReferenceKey works out the key's box, stroke and text origin from the plot rectangle and
 * the font metrics alone. drawReferenceKey paints exactly that and does nothing for an empty box.
 * drawMarkers maps every point through the geometry's axis maps.
 */
#include "chart/plotmarks.h"

#include "chart/tcolor.h"

#include <QPainter>

namespace chart {

namespace {

// The key's room: a gap to the plot's frame, padding inside the box, the stroke's length.
constexpr int KeyGap = 6, KeyPadding = 4, KeyStroke = 24;

}  // namespace

ReferenceKey placeReferenceKey(const QRect &plot, const QString &title, const QFontMetrics &metrics)
{
    if (title.isEmpty())
        return {};
    const int textWidth = metrics.horizontalAdvance(title);
    const int height = metrics.height() + 2 * KeyPadding;
    // Padding goes before the stroke, between stroke and text, and after the text: with textWidth
    // 60 the width is 4+24+4+60+4 = 96, and the box starts KeyGap + 96 pixels left of
    // plot.right().
    const int width = KeyPadding + KeyStroke + KeyPadding + textWidth + KeyPadding;
    ReferenceKey key;
    key.box = QRect(plot.right() - KeyGap - width, plot.top() + KeyGap, width, height);
    const int middle = key.box.top() + height / 2;
    key.symbol = QLine(key.box.left() + KeyPadding, middle, key.box.left() + KeyPadding + KeyStroke, middle);
    // The baseline lies one ascent below the top padding, so the glyphs sit inside the padded box.
    key.textOrigin = QPoint(key.symbol.x2() + KeyPadding, key.box.top() + KeyPadding + metrics.ascent());
    key.text = title;
    return key;
}

void drawReferenceKey(QPainter &p, const ReferenceKey &key, const TChartPen &pen)
{
    if (key.box.isEmpty())
        return;
    p.save();
    p.fillRect(key.box, Qt::white);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // Shrunk by one so the one-pixel outline stays inside box instead of running one pixel past
    // its right and bottom edges.
    p.drawRect(key.box.adjusted(0, 0, -1, -1));
    // FlatCap keeps the stroke exactly KeyStroke long; a square cap would lengthen it by half the
    // pen width at each end.
    p.setPen(QPen(toQColor(pen.color), pen.width, pen.style, Qt::FlatCap));
    p.drawLine(key.symbol);
    p.setPen(Qt::black);
    p.drawText(key.textOrigin, key.text);
    p.restore();
}

void drawMarkers(QPainter &p, const ChartGeometry &g, const TFastLineSeries &series)
{
    const TChartPen &pen = series.linePen();
    const double radius = series.markerSize() / 2.0;
    p.save();
    // The ring's pen is at least one pixel wide, whatever width the series' line pen has.
    p.setPen(QPen(toQColor(pen.color), std::max(pen.width, 1)));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing);
    for (const TChartPoint &pt : series.points())
        p.drawEllipse(QPointF(g.xMap.toPixel(pt.x), g.yMap.toPixel(pt.y)), radius, radius);
    p.restore();
}

}  // namespace chart
