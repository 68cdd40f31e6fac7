// The base of the suites that test the main window: the application prepared as the program
// prepares it (the user's language, the design fonts), and before each test function a new
// main window, shown and active as after start-up, closed after it.
#pragma once

#include "app/TApplication.h"
#include "form/Unit1.h"
#include "testsupport.h"

#include <QObject>
#include <QTest>

#include <memory>

class FormSuite : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<TForm1> form;

protected slots:
    // Qt Test calls these by name; a suite that needs more declares its own and calls these first.
    void initTestCase() { prepareApplication(); }
    void init()
    {
        form = showDesignedForm();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }
};
