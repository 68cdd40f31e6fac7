// "Keys and mouse" (F1): a small window listing every key of the window, read from the commands
// (commands.h) so it can't go stale, then the buttons' keys and the chart's mouse gestures. A table
// with headers, so a screen reader reads it row by row; Escape closes it.
#pragma once

#include <QDialog>
#include <QStringList>

class TForm1;
class QTableWidget;

// Each row: what to press or do, and what it does.
struct HelpRow {
    QString keys;
    QString does;
};
QList<HelpRow> keysAndMouseRows(const QWidget &form);

class KeysHelp : public QDialog
{
    Q_OBJECT
public:
    explicit KeysHelp(const QWidget &form, QWidget *parent = nullptr);
    QTableWidget *table = nullptr;
};

// Adds actionHelp (F1) to the form.
void addHelpAction(TForm1 &form);
