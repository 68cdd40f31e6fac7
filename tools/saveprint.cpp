#include "tools/private/saveprint.h"

#include "form/Unit1.h"
#include "form/accessibility.h"
#include "tools/chartfile.h"
#include "tools/commands.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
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
    const QString error = saveChart(*form.Chart1, fileName, *type);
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

void print(TForm1 &form)
{
    QPrinter printer;
    printer.setDocName(curveName());
    // the chart is wider than high: across the page, unless the user turns it
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, &form);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QPainter p;
    if (!p.begin(&printer)) {
        QMessageBox::warning(&form, QApplication::applicationDisplayName(),
                             //: a message box when printing could not begin
                             QCoreApplication::translate("SaveAndPrint", "The curve was not printed: the printer could not be started."));
        return;
    }
    // One line above the chart saying which curve it is and when it was printed.
    //: the line above a printed chart: P0, P2, and the date, e.g. "P0=20, P2=10, 12 December 2026"
    const QString caption = QCoreApplication::translate("SaveAndPrint", "P0=%1, P2=%2, %3")
                                .arg(Unit1::P0)
                                .arg(Unit1::P2)
                                .arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    const QRect page(0, 0, printer.width(), printer.height());
    QFont font = form.font();
    font.setPointSizeF(11);
    p.setFont(font);
    const QRect captionRect = p.boundingRect(page, Qt::AlignLeft | Qt::AlignTop, caption);
    p.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop, caption);

    // The chart below it, as large as the rest of the page allows, keeping its shape.
    TChart &chart = *form.Chart1;
    const int gap = captionRect.height() / 2;
    const QRect area = page.adjusted(0, captionRect.height() + gap, 0, 0);
    const qreal scale = std::min(area.width() / qreal(chart.width()), area.height() / qreal(chart.height()));
    p.translate(area.topLeft());
    p.scale(scale, scale);
    chart.paintOn(p);
    const bool printed = p.end() && printer.printerState() != QPrinter::Error;
    //: said by a screen reader once the chart went to the printer
    const QString done = QCoreApplication::translate("SaveAndPrint", "Curve printed");
    //: said by a screen reader when the printer failed while printing
    const QString failed = QCoreApplication::translate("SaveAndPrint", "Not printed completely");
    announce(&form, printed ? done : failed);
    if (!printed)
        QMessageBox::warning(&form, QApplication::applicationDisplayName(),
                             //: a message box when the printer failed while printing
                             QCoreApplication::translate("SaveAndPrint", "The curve was not printed completely."));
}

}  // namespace

void addSaveAndPrint(TForm1 &form)
{
    Commands &commands = Commands::of(form);
    commands.add(Command::Save, [&form] { save(form); });
    commands.add(Command::Print, [&form] { print(form); });
}
