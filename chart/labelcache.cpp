#include "chart/labelcache.h"

#include "chart/scale/localenumbers.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextOption>

namespace chart {

namespace {

quint64 fontChanges = 0;

}  // namespace

quint64 fontGeneration()
{
    // Connected once per application object.
    static const QObject *connectedTo = nullptr;
    if (qGuiApp && connectedTo != qGuiApp) {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { ++fontChanges; });
        connectedTo = qGuiApp;
    }
    return fontChanges;
}

const LabelCache::Label &LabelCache::label(double value, const QFont &font)
{
    if (!(value == value)) {   // NaN: never equal to a key
        m_uncached = {numberText(value), 0, {}};
        m_uncached.width = QFontMetrics(font).horizontalAdvance(m_uncached.text);
        return m_uncached;
    }
    const quint64 generation = fontGeneration();
    // A pan far along an axis meets new values all the time; don't keep them all.
    if (m_font != font || m_fontGeneration != generation || m_labels.size() > 2000) {
        m_labels.clear();
        m_font = font;
        m_fontGeneration = generation;
    }
    auto [it, inserted] = m_labels.try_emplace(value);
    Label &l = it->second;
    if (inserted) {
        l.text = numberText(value);
        l.width = QFontMetrics(font).horizontalAdvance(l.text);
        l.glyphs.setText(l.text);
        l.glyphs.setTextFormat(Qt::PlainText);
        // numbers read left to right in a right-to-left layout too: "-45", not "45-"
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        l.glyphs.setTextOption(option);
    }
    return l;
}

}  // namespace chart
