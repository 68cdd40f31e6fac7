#include "tools/chartfile.h"

#include "chart/TChart.h"
#include "chart/curvetable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

// The image's size in pixels at 96 dots per inch, as points (1/72 inch) for a PDF page.
QPageSize pageOfPixels(QSize pixels)
{
    return QPageSize(QSizeF(pixels) * 72.0 / 96.0, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

// The file's bytes, made whole in memory: Qt's writers take a short write to a full disk for
// success, so the file is written in one piece below, its length checked. Empty and `error`
// set when the picture could not be made.
QByteArray fileBytes(TChart &chart, ChartFileType type, QString &error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (type) {
    case ChartFileType::Png: {
        const QImage image = chart.toImage();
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
        svg.setTitle(QStringLiteral("QOR"));
        QPainter p(&svg);
        chart.paintOn(p);
        break;
    }
    case ChartFileType::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("QOR"));
        pdf.setTitle(QStringLiteral("QOR"));
        pdf.setResolution(96);   // the chart's pixels as they are on the screen
        pdf.setPageSize(pageOfPixels(chart.size()));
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

// Writes all of `bytes` to the open `device`; false when any part of it could not be written.
bool writeWhole(QIODevice &device, const QByteArray &bytes)
{
    errno = 0;
    return device.write(bytes) == bytes.size();
}

// Why the device failed: its own error, or for a short write (which Qt does not count as an
// error) what the system said last.
QString failure(const QFileDevice &device)
{
    if (device.error() != QFileDevice::NoError || errno == 0)
        return device.errorString();
    return qt_error_string(errno);
}

}  // namespace

std::optional<ChartFileType> chartFileType(const QString &fileName)
{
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

QString saveChart(TChart &chart, const QString &fileName, ChartFileType type)
{
    // Beyond a file size limit (ulimit -f) a write then fails and is reported, instead of the
    // program being killed.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool toStandardOutput = fileName == u'-';
    QString error;
    const QByteArray bytes = fileBytes(chart, type, error);
    if (toStandardOutput) {
        QFile out;
        if (error.isEmpty() && (!out.open(stdout, QIODevice::WriteOnly) || !writeWhole(out, bytes) || !out.flush()))
            error = failure(out);
        if (!error.isEmpty())
            //: %1 is the system's reason
            return QCoreApplication::translate("ChartFile", "cannot write to standard output: %1").arg(error);
        return {};
    }
    QSaveFile file(fileName);
    // Until commit() the bytes go to a temporary file beside it; the file itself (new or old)
    // only ever holds all of them.
    if (error.isEmpty() && (!file.open(QIODevice::WriteOnly) || !writeWhole(file, bytes) || !file.flush()
                            || !file.commit()))
        error = failure(file);
    if (!error.isEmpty())
        //: %1 is the file name, %2 the system's reason, e.g. "Permission denied"
        return QCoreApplication::translate("ChartFile", "cannot write \"%1\": %2").arg(fileName, error);
    return {};
}
