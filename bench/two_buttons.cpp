// Reference for the screen reader's flat review: a plain Qt window named "QOR" with two push
// buttons and nothing else, as QOR's size. Runs until closed.
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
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
    return app.exec();
}
