#include "tools/chartfile.h"

#include "chart/TChart.h"
#include "chart/curvetable.h"
#include "io/filewrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>


namespace {

// PDF readers commonly refuse a page wider or higher than 14,400 points (200 inches).
constexpr double LargestPagePoints = 14400;

// The dots per inch that make the chart's pixels a page: 96, as on the screen, unless that
// page would be too large for the readers; then more, the same pixels on a smaller page.
int pdfResolution(QSize pixels)
{
    return std::max(96, int(std::ceil(std::max(pixels.width(), pixels.height()) * 72.0 / LargestPagePoints)));
}

// The file's bytes, made whole in memory: Qt's writers take a short write to a full disk for
// success, so the file is written in one piece afterwards (filewrite.h), every write checked.
// Empty and `error` set when the picture could not be made.
// Which curves a picture shows, in its metadata (the chart's pixels stay as the window shows
// them): "Тко: P0=20, P2=10; kept: P0=21, P2=13" as its title, and under the chart's own title
// (the formula) as its description.
struct PictureNames {
    QString title, description;
};

PictureNames pictureNames(const TChart &chart)
{
    const QString names = chart.table().curveNames();
    QStringList description = chart.titleText();
    description << names;
    return {names, description.join(u'\n')};
}

QByteArray fileBytes(TChart &chart, ChartFileType type, QString &error)
{
    const PictureNames names = pictureNames(chart);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (type) {
    case ChartFileType::Png: {
        QImage image = chart.toImage();
        // PNG's own keywords for text chunks
        image.setText(QStringLiteral("Title"), names.title);
        image.setText(QStringLiteral("Description"), names.description);
        image.setText(QStringLiteral("Software"), QStringLiteral("QOR"));
        if (image.isNull() || !image.save(&buffer, "PNG"))
            //: %1 x %2: the picture's width and height
            error = QCoreApplication::translate("ChartFile", "there is not enough memory for a picture of %1 x %2 pixels")
                        .arg(chart.width()).arg(chart.height());
        break;
    }
    case ChartFileType::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(chart.size());
        svg.setViewBox(QRect(QPoint(), chart.size()));
        svg.setResolution(96);   // one pixel of the chart is one CSS pixel
        svg.setTitle(names.title);
        svg.setDescription(names.description);
        QPainter p(&svg);
        chart.paintOn(p);
        break;
    }
    case ChartFileType::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("QOR"));
        pdf.setTitle(names.title);
        const int resolution = pdfResolution(chart.size());
        pdf.setResolution(resolution);
        pdf.setPageSize(QPageSize(QSizeF(chart.size()) * 72.0 / resolution, QPageSize::Point, QString(),
                                  QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF());
        QPainter p(&pdf);
        chart.paintOn(p);
        break;
    }
    case ChartFileType::Tsv:
        bytes = chart::tabSeparated(chart.table()).toUtf8();
        break;
    case ChartFileType::Csv:
        bytes = chart::commaSeparated(chart.table());
        break;
    }
    return bytes;
}

}  // namespace

std::optional<ChartFileType> chartFileType(const QString &fileName)
{
    if (isStandardOutput(fileName))
        return ChartFileType::Png;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"png")
        return ChartFileType::Png;
    if (suffix == u"svg")
        return ChartFileType::Svg;
    if (suffix == u"pdf")
        return ChartFileType::Pdf;
    if (suffix == u"tsv")
        return ChartFileType::Tsv;
    if (suffix == u"csv")
        return ChartFileType::Csv;
    return std::nullopt;
}

QString saveChart(TChart &chart, const QString &fileName, ChartFileType type, PipeReader pipe)
{
    QString error;
    const QByteArray bytes = fileBytes(chart, type, error);
    if (!error.isEmpty())
        return error;
    return writeFileBytes(fileName, bytes, pipe);
}
