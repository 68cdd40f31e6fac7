// The text and width of each label value, kept between paints (measuring runs the text shaper),
// with a laid-out QStaticText for drawing it.
#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>

#include <unordered_map>

namespace chart {

// Counts changes of the application's fonts (fonts added or removed): cached text metrics taken
// before a change may be wrong after it.
quint64 fontGeneration();

class LabelCache
{
public:
    struct Label {
        QString text;         // numberText(value)
        int width = 0;        // its horizontal advance in the font
        QStaticText glyphs;   // laid out on first draw, reused after
    };

    // The label of `value` in `font`. The reference stays valid until the next call.
    const Label &label(double value, const QFont &font);

private:
    std::unordered_map<double, Label> m_labels;
    QFont m_font;
    quint64 m_fontGeneration = 0;
    Label m_uncached;   // for values that can't be keys (NaN)
};

}  // namespace chart
