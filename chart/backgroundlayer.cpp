#include "chart/backgroundlayer.h"

#include "chart/labelcache.h"

#include <QPaintEngine>

#include <cmath>

namespace chart {

namespace {

// The image under `p` when the layer can stand in for painting on it pixel for pixel: a raster
// image of a format an opaque layer copies onto exactly, unscaled and whole pixels apart, painted
// without opacity or blending that would treat one image differently from many strokes.
const QImage *layerTarget(QPainter &p)
{
    QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    const QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto *image = static_cast<const QImage *>(device);
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    // Only whole-pixel shifts: painting scaled (a device pixel ratio above 1 included) draws
    // some strokes and glyphs differently from a scaled image of them.
    if (!wholePixelShift(p.deviceTransform()) || p.opacity() != 1.0
        || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

}  // namespace

bool wholePixelShift(const QTransform &t)
{
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

void BackgroundLayer::paint(QPainter &p, const BackgroundLook &look,
                            const std::function<void(QPainter &)> &paint)
{
    const QImage *target = layerTarget(p);
    // The layer must cover every pixel it is drawn on, as painting would.
    if (!target || look.color.alpha() != 255 || look.size.isEmpty()) {
        paint(p);
        return;
    }
    Key key{look, target->format(), target->devicePixelRatio(), fontGeneration(), p.renderHints(),
            p.layoutDirection(), p.backgroundMode(), p.background(), p.brush()};
    const bool same = m_key && *m_key == key;
    if (!same && m_image.isNull()) {
        // Until some background has been painted twice, paint directly and keep no image.
        m_key = std::move(key);
        paint(p);
        return;
    }
    if (!same) {
        m_key = std::move(key);
        m_image = QImage();
    }
    if (m_image.isNull()) {
        m_image = QImage(look.size * m_key->devicePixelRatio, m_key->format);
        m_image.setDevicePixelRatio(m_key->devicePixelRatio);
        QPainter q(&m_image);
        q.setRenderHints(q.renderHints(), false);
        q.setRenderHints(m_key->renderHints);
        q.setLayoutDirection(m_key->layoutDirection);
        q.setBackgroundMode(m_key->backgroundMode);
        q.setBackground(m_key->background);
        q.setBrush(m_key->brush);
        paint(q);
    }
    p.drawImage(QPoint(0, 0), m_image);
}

}  // namespace chart
