#include "tools/private/saveprint.h"

#include "chart/TFastLineSeries.h"
#include "form/Unit1.h"
#include "tools/chartfile.h"
#include "tools/commands.h"
#include "io/filewrite.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <algorithm>

namespace {

struct FileChoice {
    ChartFileType type;
    QString filter;
    QString suffix;
};

QList<FileChoice> fileChoices()
{
    //: a file type in the save dialog
    return {{ChartFileType::Png, QCoreApplication::translate("SaveAndPrint", "PNG image (*.png)"), QStringLiteral("png")},
            //: a file type in the save dialog
            {ChartFileType::Svg, QCoreApplication::translate("SaveAndPrint", "SVG image (*.svg)"), QStringLiteral("svg")},
            //: a file type in the save dialog
            {ChartFileType::Pdf, QCoreApplication::translate("SaveAndPrint", "PDF document (*.pdf)"), QStringLiteral("pdf")},
            //: a file type in the save dialog: the table as the copy key puts it on the clipboard
            {ChartFileType::Tsv, QCoreApplication::translate("SaveAndPrint", "Table, tab-separated (*.tsv)"), QStringLiteral("tsv")},
            //: a file type in the save dialog: the table for spreadsheets and scripts
            {ChartFileType::Csv, QCoreApplication::translate("SaveAndPrint", "Table, comma-separated (*.csv)"), QStringLiteral("csv")}};
}

// A warning box over the form, shown once what was said of the failure has been said: the box
// comes after it, as it would after a sound.
void warnAfterSaying(TForm1 &form, const QString &text, const QString &why)
{
    QTimer::singleShot(0, &form, [&form, text, why] {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok, &form);
        box.setInformativeText(why);
        box.exec();
    });
}

QString curveName()
{
    return QStringLiteral("qor-P0-%1-P2-%2").arg(Unit1::P0).arg(Unit1::P2);
}

Said save(TForm1 &form)
{
    const QList<FileChoice> choices = fileChoices();
    QStringList filters;
    for (const FileChoice &choice : choices)
        filters << choice.filter;

    //: the title of the save dialog
    QFileDialog dialog(&form, QCoreApplication::translate("SaveAndPrint", "Save the Curve"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(choices.first().suffix);
    dialog.selectFile(curveName() + u'.' + choices.first().suffix);
    // the suffix added to a name typed without one follows the chosen type
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &choices](const QString &filter) {
        for (const FileChoice &choice : choices)
            if (choice.filter == filter)
                dialog.setDefaultSuffix(choice.suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};

    const QString fileName = dialog.selectedFiles().first();
    // The name's own extension decides; a name without a known one takes the chosen type.
    std::optional<ChartFileType> type = chartFileType(fileName);
    if (!type || fileName == u'-') {
        type = ChartFileType::Png;
        for (const FileChoice &choice : choices)
            if (choice.filter == dialog.selectedNameFilter())
                type = choice.type;
    }
    const QString error = saveChart(*form.Chart1, fileName, *type, PipeReader::Required);
    //: said by a screen reader after a save: the file's name, "Saved curve.csv"
    const QString saved = QCoreApplication::translate("SaveAndPrint", "Saved %1").arg(QFileInfo(fileName).fileName());
    //: said by a screen reader after a failed save; %1 the reason
    const QString failed = QCoreApplication::translate("SaveAndPrint", "Not saved: %1").arg(error);
    if (error.isEmpty())
        return saved;
    //: a message box after a failed save; the reason follows below it
    warnAfterSaying(form, QCoreApplication::translate("SaveAndPrint", "The curve was not saved."), error);
    return failed;
}

// The least room kept between the page's edge and what is printed: within what printers can
// print on (most leave 4 to 6 mm), also when the printer reports no limit.
constexpr double LeastMarginMm = 10;

// Margins no smaller than the printer's own limits (its minimum margins) nor LeastMarginMm.
void keepWithinPrintableArea(QPrinter &printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF least = layout.minimumMargins();
    const double floor = LeastMarginMm * 72 / 25.4;
    QMarginsF margins = layout.margins();
    margins = QMarginsF(std::max({margins.left(), least.left(), floor}), std::max({margins.top(), least.top(), floor}),
                        std::max({margins.right(), least.right(), floor}), std::max({margins.bottom(), least.bottom(), floor}));
    layout.setMargins(margins);
    printer.setPageLayout(layout);
}

// The page within its margins (the painter starts there): a line saying which curve it is and
// when it was printed, the chart below it as large as the rest allows, keeping its shape.
void paintPage(QPainter &p, const QRect &page, TForm1 &form)
{
    //: the line above a printed chart: P0, P2, and the date, e.g. "P0=20, P2=10, 12 December 2026"
    QString caption = QCoreApplication::translate("SaveAndPrint", "P0=%1, P2=%2, %3")
                          .arg(Unit1::P0)
                          .arg(Unit1::P2)
                          .arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    if (const TFastLineSeries *kept = form.Chart1->referenceSeries())
        //: the printed line with the kept curve: "P0=23, P2=10, 12 December 2026; kept: P0=20, P2=10"
        caption = QCoreApplication::translate("SaveAndPrint", "%1; %2").arg(caption, kept->title());
    QFont font = form.font();
    font.setPointSizeF(11);
    p.setFont(font);
    const QRect captionRect = p.boundingRect(page, Qt::AlignLeft | Qt::AlignTop, caption);
    p.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop, caption);

    TChart &chart = *form.Chart1;
    const int gap = captionRect.height() / 2;
    const QRect area = page.adjusted(0, captionRect.height() + gap, 0, 0);
    const qreal scale = std::min(area.width() / qreal(chart.width()), area.height() / qreal(chart.height()));
    p.translate(area.topLeft());
    p.scale(scale, scale);
    chart.paintOn(p);
}

Said printed()
{
    //: said by a screen reader once the chart went to the printer
    return QCoreApplication::translate("SaveAndPrint", "Curve printed");
}

Said notPrinted(TForm1 &form, const QString &why)
{
    //: a message box after a failed print; the reason follows below it
    warnAfterSaying(form, QCoreApplication::translate("SaveAndPrint", "The curve was not printed."), why);
    //: said by a screen reader when the printer failed while printing
    return QCoreApplication::translate("SaveAndPrint", "Not printed completely");
}

// Qt's PDF printer writes the file itself and takes a failed write for success, leaving part of
// a file: the page is made in memory instead and written as Save writes a file, whole or not at
// all, a failure said.
Said printToFile(TForm1 &form, const QPrinter &printer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QApplication::applicationDisplayName());
        pdf.setTitle(printer.docName());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        QPainter p(&pdf);
        paintPage(p, QRect(0, 0, pdf.width(), pdf.height()), form);
    }
    const QString error = writeFileBytes(printer.outputFileName(), bytes, PipeReader::Required);
    return error.isEmpty() ? printed() : notPrinted(form, error);
}

Said print(TForm1 &form)
{
    QPrinter printer;
    printer.setDocName(curveName());
    // the chart is wider than high: across the page, unless the user turns it
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, &form);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    keepWithinPrintableArea(printer);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToFile(form, printer);
    // to a printer (the print system reports its own failures)
    QPainter p;
    if (!p.begin(&printer))
        //: why the curve was not printed
        return notPrinted(form, QCoreApplication::translate("SaveAndPrint", "The printer could not be started."));
    paintPage(p, QRect(0, 0, printer.width(), printer.height()), form);
    if (!p.end() || printer.printerState() == QPrinter::Error)
        //: why the curve was not printed
        return notPrinted(form, QCoreApplication::translate("SaveAndPrint", "The printer failed while printing."));
    return printed();
}

}  // namespace

void addSaveAndPrint(TForm1 &form)
{
    Commands &commands = Commands::of(form);
    commands.add(Command::Save, [&form] { return save(form); });
    commands.add(Command::Print, [&form] { return print(form); });
}
