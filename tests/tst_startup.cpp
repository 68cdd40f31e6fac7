// The start-up watch when something inside Qt ends the process: exit() called while connecting
// (as Xlib does when the X server goes away) still gives one line and status 1, whatever Qt said
// before it. Each case runs in a child process, since it ends the process it runs in.
#include "app/private/quietlocale.h"
#include "app/private/startup.h"

#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// LeakSanitizer's check at exit, skipped in the forked children: the threads of the parent are
// missing there, so what they hold would be taken for leaks. The parent is checked as usual.
static bool inChild = false;
extern "C" int __lsan_is_turned_off()
{
    return inChild;
}

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void exitWhileConnecting_data();
    void exitWhileConnecting();
    void localeSwitchNotice_data();
    void localeSwitchNotice();
};

void TestStartup::exitWhileConnecting_data()
{
    QTest::addColumn<QStringList>("said");   // Qt's messages before exit(1)
    QTest::newRow("nothing said") << QStringList{};
    // Each message makes the line again; a static made then is gone when exit() runs the hook.
    QTest::newRow("an error said") << QStringList{QStringLiteral("could not read the screen: error 11")};
    QTest::newRow("two things said") << QStringList{QStringLiteral("loaded a plugin"), QStringLiteral("the X connection broke")};
}

void TestStartup::exitWhileConnecting()
{
    QFETCH(QStringList, said);
    int out[2];
    QVERIFY(pipe(out) == 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        inChild = true;
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("DISPLAY", ":57", 1);
        char name[] = "qor";
        char *argv[] = {name, nullptr};
        const StartupWatch watch(1, argv);
        for (const QString &message : said)
            qWarning().noquote() << message;
        std::exit(1);
    }
    close(out[1]);
    // Read until the child ends; one stuck in the hook (a lock of a destroyed object) is ended.
    QByteArray output;
    QDeadlineTimer deadline(10000);
    for (;;) {
        pollfd readable{out[0], POLLIN, 0};
        if (poll(&readable, 1, int(deadline.remainingTime())) <= 0) {
            kill(child, SIGKILL);
            break;
        }
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, n);
    }
    close(out[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), qPrintable(QStringLiteral("ended by signal %1, said: %2")
                                               .arg(WTERMSIG(status)).arg(QString::fromLocal8Bit(output))));
    QCOMPARE(WEXITSTATUS(status), 1);
    QVERIFY2(output.startsWith("qor: start-up ended early while connecting to the X display \":57\" (DISPLAY)"), output.constData());
    QVERIFY2(output.count('\n') == 1, output.constData());
    if (!said.isEmpty())
        QVERIFY2(output.contains("; Qt: "), output.constData());
}

static QStringList reached;   // what passed the filter

static void record(QtMsgType, const QMessageLogContext &, const QString &text)
{
    reached << text;
}

void TestStartup::localeSwitchNotice_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("debug");      // QOR_DEBUG=1
    QTest::addColumn<bool>("passedOn");
    // Qt 6.8's words
    const QString switched = QStringLiteral("Detected locale \"%1\" with character encoding \"%2\", which is not UTF-8.\n"
                                            "Qt depends on a UTF-8 locale, and has switched to \"%3\" instead.\n"
                                            "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
                                            "for more information.");
    const QString failed = QStringLiteral("Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
                                          "Qt depends on a UTF-8 locale, but has failed to switch to one.\n"
                                          "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
                                          "for more information.");
    QTest::newRow("switched from C") << switched.arg("C", "ANSI_X3.4-1968", "C.UTF-8") << false << false;
    QTest::newRow("switched from a language's locale")
        << switched.arg("de_DE", "ISO-8859-1", "de_DE.UTF-8") << false << false;
    QTest::newRow("switched, QOR_DEBUG=1") << switched.arg("C", "ANSI_X3.4-1968", "C.UTF-8") << true << true;
    QTest::newRow("no UTF-8 locale to switch to") << failed << false << true;
    QTest::newRow("another message") << QStringLiteral("QFont::setPointSizeF: Point size <= 0 (0)") << false << true;
}

// Qt's notice of its switch to UTF-8 is held back; what says that something is wrong is not.
void TestStartup::localeSwitchNotice()
{
    QFETCH(QString, message);
    QFETCH(bool, debug);
    QFETCH(bool, passedOn);
    if (debug)
        qputenv("QOR_DEBUG", "1");
    else
        qunsetenv("QOR_DEBUG");
    reached.clear();
    const QtMessageHandler before = qInstallMessageHandler(record);
    {
        const LocaleNoticeHeldBack heldBack;
        qWarning().noquote() << message;
    }
    qWarning().noquote() << "after";   // the handler before is back
    qInstallMessageHandler(before);
    qunsetenv("QOR_DEBUG");
    const QStringList expected = passedOn ? QStringList{message, "after"} : QStringList{"after"};
    QCOMPARE(reached, expected);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
