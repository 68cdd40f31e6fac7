#include "tools/private/saveprint.h"

#include "chart/TFastLineSeries.h"
#include "form/Unit1.h"
#include "form/accessibility.h"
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

QString curveName()
{
    return QStringLiteral("qor-P0-%1-P2-%2").arg(Unit1::P0).arg(Unit1::P2);
}

void save(TForm1 &form)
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
        return;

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
    announce(&form, error.isEmpty() ? saved : failed);
    if (!error.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                        //: a message box after a failed save; the reason follows below it
                        QCoreApplication::translate("SaveAndPrint", "The curve was not saved."), QMessageBox::Ok, &form);
        box.setInformativeText(error);
        box.exec();
    }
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

void printed(TForm1 &form)
{
    //: said by a screen reader once the chart went to the printer
    announce(&form, QCoreApplication::translate("SaveAndPrint", "Curve printed"));
}

void notPrinted(TForm1 &form, const QString &why)
{
    //: said by a screen reader when the printer failed while printing
    announce(&form, QCoreApplication::translate("SaveAndPrint", "Not printed completely"));
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    //: a message box after a failed print; the reason follows below it
                    QCoreApplication::translate("SaveAndPrint", "The curve was not printed."), QMessageBox::Ok, &form);
    box.setInformativeText(why);
    box.exec();
}

// Qt's PDF printer writes the file itself and takes a failed write for success, leaving part of
// a file: the page is made in memory instead and written as Save writes a file, whole or not at
// all, a failure said.
void printToFile(TForm1 &form, const QPrinter &printer)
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
    if (!error.isEmpty())
        notPrinted(form, error);
    else
        printed(form);
}

void print(TForm1 &form)
{
    QPrinter printer;
    printer.setDocName(curveName());
    // the chart is wider than high: across the page, unless the user turns it
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, &form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    keepWithinPrintableArea(printer);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        printToFile(form, printer);
        return;
    }
    // to a printer (the print system reports its own failures)
    QPainter p;
    if (!p.begin(&printer)) {
        //: why the curve was not printed
        notPrinted(form, QCoreApplication::translate("SaveAndPrint", "The printer could not be started."));
        return;
    }
    paintPage(p, QRect(0, 0, printer.width(), printer.height()), form);
    if (!p.end() || printer.printerState() == QPrinter::Error)
        //: why the curve was not printed
        notPrinted(form, QCoreApplication::translate("SaveAndPrint", "The printer failed while printing."));
    else
        printed(form);
}

}  // namespace

void addSaveAndPrint(TForm1 &form)
{
    Commands &commands = Commands::of(form);
    commands.add(Command::Save, [&form] { save(form); });
    commands.add(Command::Print, [&form] { print(form); });
}
