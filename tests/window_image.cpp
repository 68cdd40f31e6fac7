// window_image OUT.png [zoomed]: the window as the user's locale shows it, grabbed offscreen.
// "zoomed" first shows a small part of the curve and then the view far to the right and up,
// so that the labels run into the thousands with decimals.
#include "app/TApplication.h"
#include "chart/TChart.h"
#include "chartdriver.h"
#include "form/Unit1.h"

#include <QtTest>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: window_image OUT.png [zoomed]\n", stderr);
        return 2;
    }
    TApplication app(argc, argv);
    prepareApplication();
    TForm1 form;
    Unit1::Form1 = &form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    if (argc > 2 && qstrcmp(argv[2], "zoomed") == 0) {
        // into the curve, then right and up by about a thousand: the labels run into the
        // thousands with decimals
        TChart *chart = form.Chart1;
        chartdriver::showView(*chart, {40, 41.7}, {-1, 0});
        chartdriver::panBy(*chart, 1234.5, 1000.25);
    }
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
