/*
 * Writes the chart as a PNG, SVG or PDF picture or as TSV or CSV text, to a file or to standard
 * output. chartFileType picks the format from the name's suffix, with "-" meaning PNG on standard
 * output. saveChart opens the destination and hands it to writeChart, which draws or writes in
 * that format and returns a reason on failure. A file goes through QSaveFile, so the old file is
 * replaced only when writing and commit both succeed; standard output is flushed and checked
 * instead. Errors come back as translated text, and an empty string means success.
 */
#include "chartfile.h"

#include "TChart.h"
#include "TFastLineSeries.h"
#include "readout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// A CSV field, quoted when it holds a comma, a quote or a line break (RFC 4180, 2.6 and 2.7).
QByteArray csvField(const QString &text)
{
    QByteArray field = text.toUtf8();
    // A title such as 5 "x", 2 becomes "5 ""x"", 2": each inner quote is doubled and the whole
    // field is quoted.
    if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
        field = '"' + field.replace("\"", "\"\"") + '"';
    return field;
}

// The image's size in pixels at 96 dots per inch, as points (1/72 inch) for a PDF page.
QPageSize pageOfPixels(QSize pixels)
{
    // A chart of 960 x 480 pixels gives a page of 720 x 360 points. ExactMatch keeps that size
    // instead of rounding it to the nearest standard paper size.
    return QPageSize(QSizeF(pixels) * 72.0 / 96.0, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

// Puts the chart on `device` in the chosen format; returns why it could not, or nothing.
QString writeChart(TChart &chart, ChartFileType type, QIODevice &device)
{
    switch (type) {
    case ChartFileType::Png: {
        const QImage image = chart.toImage();
        // A null image is treated as a memory shortage and reported with the chart's size.
        if (image.isNull())
            //: %1 x %2: the picture's width and height
            return QCoreApplication::translate("ChartFile", "there is not enough memory for a picture of %1 x %2 pixels")
                .arg(chart.width()).arg(chart.height());
        if (!image.save(&device, "PNG"))
            return device.errorString();
        return {};
    }
    case ChartFileType::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(chart.size());
        svg.setViewBox(QRect(QPoint(), chart.size()));
        svg.setResolution(96);   // one pixel of the chart is one CSS pixel
        svg.setTitle(QStringLiteral("QOR"));
        // The painter is destroyed before the generator, which ends the painting and finishes the
        // SVG before the function returns.
        QPainter p(&svg);
        chart.paintOn(p);
        return {};
    }
    case ChartFileType::Pdf: {
        QPdfWriter pdf(&device);
        pdf.setCreator(QStringLiteral("QOR"));
        pdf.setTitle(QStringLiteral("QOR"));
        pdf.setResolution(96);   // the chart's pixels as they are on the screen
        pdf.setPageSize(pageOfPixels(chart.size()));
        pdf.setPageMargins(QMarginsF());
        QPainter p(&pdf);
        // A painter that could not begin on the PDF writer leaves no page, so the device's error
        // is returned.
        if (!p.isActive())
            return device.errorString();
        chart.paintOn(p);
        return {};
    }
    case ChartFileType::Tsv:
        device.write(chart.tableText().toUtf8());
        return {};
    case ChartFileType::Csv: {
        const TFastLineSeries *series = chart.series(0);
        // Without a first series, only the header row is written.
        device.write(csvTable(series ? series->points() : std::vector<TChartPoint>{},
                              chart.bottomAxisTitle(), chart.leftAxisTitle()));
        return {};
    }
    }
    return {};
}

}  // namespace

std::optional<ChartFileType> chartFileType(const QString &fileName)
{
    // "-" alone means standard output, where only PNG is written.
    if (fileName == u'-')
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

QByteArray csvTable(const std::vector<TChartPoint> &points, const QString &xName, const QString &yName)
{
    // The y column comes first. Seventeen significant digits give back the same double when read,
    // so y 7.5 and x 25 write "7.5,25".
    QByteArray text = csvField(yName) + ',' + csvField(xName) + "\r\n";
    for (const TChartPoint &p : chart::inAscendingY(points))
        text += QByteArray::number(p.y, 'g', 17) + ',' + QByteArray::number(p.x, 'g', 17) + "\r\n";
    return text;
}

QString saveChart(TChart &chart, const QString &fileName, ChartFileType type)
{
    if (fileName == u'-') {
        QFile out;
        // Wraps the process's stdout stream, so QFile writes through the same stream the program
        // already uses.
        if (!out.open(stdout, QIODevice::WriteOnly)) {
            //: %1 is the system's reason
            return QCoreApplication::translate("ChartFile", "cannot write to standard output: %1").arg(out.errorString());
        }
        QString error = writeChart(chart, type, out);
        // The flush makes buffered bytes reach the stream, so a write failure shows here. A reason
        // from writeChart is kept over this one.
        if (error.isEmpty() && (!out.flush() || out.error() != QFileDevice::NoError))
            error = out.errorString();
        if (!error.isEmpty())
            return QCoreApplication::translate("ChartFile", "cannot write to standard output: %1").arg(error);
        return {};
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        //: %1 is the file name, %2 the system's reason, e.g. "Permission denied"
        return QCoreApplication::translate("ChartFile", "cannot write \"%1\": %2").arg(fileName, file.errorString());
    const QString error = writeChart(chart, type, file);
    if (!error.isEmpty()) {
        // Drops the temporary file, so the existing file at fileName is left as it was.
        file.cancelWriting();
        return QCoreApplication::translate("ChartFile", "cannot write \"%1\": %2").arg(fileName, error);
    }
    if (!file.commit())
        return QCoreApplication::translate("ChartFile", "cannot write \"%1\": %2").arg(fileName, file.errorString());
    return {};
}
