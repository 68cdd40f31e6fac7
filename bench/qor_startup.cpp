// QOR's own start-up (application, Form1, FormCreate, event loop), ending once the first paint
// is on the display. The curve must have been painted by then.
#include "app/TApplication.h"
#include "chart/TChart.h"
#include "firstpaint.h"
#include "form/Unit1.h"

int main(int argc, char **argv)
{
    return RunQor(argc, argv, [](TForm1 &form) {
        quitAfterFirstPaint(form, [&form] { return form.Chart1->paintCount() > 0; });
    });
}
