// Reference for the screen reader's flat review: a plain Qt window named "QOR" with two push
// buttons and nothing else, as QOR's size; Ctrl+T opens a plain table of 61 rows and two
// columns, Tul and Tko, in a window of its own, as QOR's values window. Runs until closed.
#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication::setApplicationName(QStringLiteral("qor"));   // found on the bus as QOR is
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("QOR"));
    window.resize(1044, 540);
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("Lower P0"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Raise P0"), &window));
    window.show();

    QStandardItemModel values(61, 2);
    values.setHorizontalHeaderLabels({QStringLiteral("Tul"), QStringLiteral("Tko")});
    for (int row = 0; row < 61; ++row) {
        values.setItem(row, 0, new QStandardItem(QString::number(row - 40)));
        values.setItem(row, 1, new QStandardItem(QString::number(80 - row)));
    }
    // a new window each time, its first row current, so that a screen reader says it
    QObject::connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+T")), &window), &QShortcut::activated, &window,
                     [&values] {
                         auto *table = new QTableView;
                         table->setAttribute(Qt::WA_DeleteOnClose);
                         table->setWindowTitle(QStringLiteral("Values"));
                         table->setModel(&values);
                         table->setCurrentIndex(values.index(0, 0));
                         table->resize(300, 500);
                         QObject::connect(new QShortcut(QKeySequence(QStringLiteral("Escape")), table),
                                          &QShortcut::activated, table, &QWidget::close);
                         table->show();
                         table->activateWindow();
                     });
    return app.exec();
}
