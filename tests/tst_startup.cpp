// The start-up watch when something inside Qt ends the process: exit() called while connecting
// (as Xlib does when the X server goes away) or _exit() (as Qt's Wayland thread does) still gives
// one line and status 1, whatever Qt said before it, and with QOR_DEBUG=1 all that was said after
// it; what was held back comes back unchanged when the start succeeds; a child forked while the
// line is being written ends as it asks; Qt's notice of its switch to a UTF-8 locale is held back. Each case runs in a child process, since it ends the
// process it runs in. This test links the program's own _exit (app/ownexit.cpp).
#include "app/private/quietlocale.h"
#include "app/private/startup.h"

#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// LeakSanitizer's check at exit, skipped in the forked children: the threads of the parent are
// missing there, so what they hold would be taken for leaks. The parent is checked as usual.
static bool inChild = false;
extern "C" int __lsan_is_turned_off()
{
    return inChild;
}

namespace {

enum class End { Exit, OwnExit };

struct ChildRun {
    int status = 0;
    QByteArray err;
};

// Runs `body` in a child watched as the program is (X display ":57"), its stderr caught, Qt's
// messages going to Qt's own handler as in the program. The child ends in `body`; one stuck there
// is ended after ten seconds.
ChildRun inWatchedChild(const std::function<void()> &body, bool debug = false)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        inChild = true;
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        qInstallMessageHandler(nullptr);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("DISPLAY", ":57", 1);
        if (debug)
            setenv("QOR_DEBUG", "1", 1);
        else
            unsetenv("QOR_DEBUG");
        body();
        std::_Exit(99);
    }
    close(out[1]);
    ChildRun run;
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
        run.err.append(buffer, n);
    }
    close(out[0]);
    waitpid(child, &run.status, 0);
    return run;
}

char programName[] = "qor";
char *programArgv[] = {programName, nullptr};

}  // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void endsWhileConnecting_data();
    void endsWhileConnecting();
    void heldBackComesBackUnchanged();
    void childForkedDuringTheLineEnds();
    void localeSwitchNotice_data();
    void localeSwitchNotice();
};

void TestStartup::endsWhileConnecting_data()
{
    QTest::addColumn<End>("end");
    QTest::addColumn<QStringList>("said");      // Qt's messages before the end
    QTest::addColumn<bool>("debug");            // QOR_DEBUG=1
    QTest::addColumn<QString>("explanation");   // after "; Qt: ", empty: none
    const QString error = QStringLiteral("could not read the screen: error 11");
    QStringList chatter;
    for (int i = 1; i < 40; ++i)
        chatter << QStringLiteral("loaded plugin %1").arg(i);
    QTest::newRow("exit, nothing said") << End::Exit << QStringList{} << false << QString();
    // Each message makes the line again; a static made then is gone when exit() runs the hook.
    QTest::newRow("exit, an error said") << End::Exit << QStringList{error} << false << error;
    QTest::newRow("exit, two things said") << End::Exit << QStringList{"loaded a plugin", "the X connection broke"}
                                           << false << "the X connection broke";
    QTest::newRow("_exit, an error said") << End::OwnExit << QStringList{error} << false << error;
    QTest::newRow("_exit, the error after 39 other messages") << End::OwnExit << chatter + QStringList{error} << false << error;
    QTest::newRow("exit, QOR_DEBUG=1") << End::Exit << QStringList{"loaded a plugin", error} << true << error;
    QTest::newRow("_exit, QOR_DEBUG=1") << End::OwnExit << QStringList{"loaded a plugin", error} << true << error;
}

void TestStartup::endsWhileConnecting()
{
    QFETCH(End, end);
    QFETCH(QStringList, said);
    QFETCH(bool, debug);
    QFETCH(QString, explanation);
    // a library's own output comes between Qt's first message and the others
    const QByteArray library = "libfoo: opened /dev/dri/card0\n";
    const ChildRun run = inWatchedChild([&] {
        const StartupWatch watch(1, programArgv);
        for (qsizetype i = 0; i < said.size(); ++i) {
            qWarning().noquote() << said[i];
            if (i == 0 && debug && write(STDERR_FILENO, library.constData(), std::size_t(library.size())) < 0)
                return;
        }
        if (end == End::Exit)
            std::exit(1);
        _exit(1);
    }, debug);
    QVERIFY2(WIFEXITED(run.status), qPrintable(QStringLiteral("ended by signal %1, said: %2")
                                                   .arg(WTERMSIG(run.status)).arg(QString::fromLocal8Bit(run.err))));
    QCOMPARE(WEXITSTATUS(run.status), 1);
    const QList<QByteArray> lines = run.err.split('\n');
    QByteArray line = "qor: start-up ended early while connecting to the X display \":57\" (DISPLAY)";
    if (!explanation.isEmpty())
        line += "; Qt: " + explanation.toUtf8();
    QCOMPARE(lines.first(), line);
    // then all that was said, in the order it was said, as Qt and the library wrote it
    QByteArray rest;
    if (debug) {
        for (qsizetype i = 0; i < said.size(); ++i)
            rest += said[i].toUtf8() + '\n' + (i == 0 ? library : QByteArray());
    }
    QCOMPARE(run.err.mid(line.size() + 1), rest);
}

// A start that succeeds gives back what was held, as it would have come without the watch: each
// message with its type and category, in order with all else written to stderr.
void TestStartup::heldBackComesBackUnchanged()
{
    const ChildRun run = inWatchedChild([] {
        qSetMessagePattern(QStringLiteral("%{type}|%{category}|%{message}"));
        {
            const StartupWatch watch(1, programArgv);
            const QLoggingCategory category("qor.test");   // (qCInfo keeps it past a temporary's end)
            qDebug("one");
            qCInfo(category) << "two";
            std::fputs("three\n", stderr);
            qWarning("four");
        }
        qWarning("after");
        std::_Exit(0);
    });
    QVERIFY(WIFEXITED(run.status));
    QCOMPARE(WEXITSTATUS(run.status), 0);
    QCOMPARE(run.err, QByteArray("debug|default|one\ninfo|qor.test|two\nthree\nwarning|default|four\nwarning|default|after\n"));
}

// A thread's fatal message makes the line, longer than the pipe holds, so it is written while this
// test reads no further; meanwhile the watched process forks a child that calls _exit(): the child
// is not the process watched, and ends at once.
void TestStartup::childForkedDuringTheLineEnds()
{
    int err[2], go[2], result[2];
    QVERIFY(pipe(err) == 0 && pipe(go) == 0 && pipe(result) == 0);
    QVERIFY(fcntl(err[1], F_SETPIPE_SZ, 4096) > 0);
    const pid_t watched = fork();
    QVERIFY(watched >= 0);
    if (watched == 0) {
        inChild = true;
        dup2(err[1], STDERR_FILENO);
        qInstallMessageHandler(nullptr);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("DISPLAY", ":57", 1);
        unsetenv("QOR_DEBUG");
        const StartupWatch watch(1, programArgv);
        std::thread([] { qFatal("%s", QByteArray(64 * 1024, 'x').constData()); }).detach();
        char c;
        if (read(go[0], &c, 1) != 1)
            std::_Exit(98);
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        char ended = 'H';   // hung
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); usleep(10000)) {
            if (waitpid(child, nullptr, WNOHANG) == child) {
                ended = 'E';
                break;
            }
        }
        if (ended == 'H')
            kill(child, SIGKILL);
        if (write(result[1], &ended, 1) != 1)
            std::_Exit(97);
        for (;;)
            pause();   // the line, once written, ends this process
    }
    close(err[1]);
    close(go[0]);
    close(result[1]);
    // the line has begun
    QByteArray said;
    QDeadlineTimer deadline(10000);
    while (!said.contains("qor: ")) {
        pollfd readable{err[0], POLLIN, 0};
        QVERIFY2(poll(&readable, 1, int(deadline.remainingTime())) > 0, said.constData());
        char buffer[256];
        const ssize_t n = read(err[0], buffer, sizeof buffer);
        QVERIFY(n > 0);
        said.append(buffer, n);
    }
    QCOMPARE(write(go[1], "g", 1), ssize_t(1));
    char ended = 0;
    pollfd answered{result[0], POLLIN, 0};
    QVERIFY(poll(&answered, 1, 20000) > 0);
    QCOMPARE(read(result[0], &ended, 1), ssize_t(1));
    // the rest of the line lets the watched process end
    for (;;) {
        char buffer[4096];
        const ssize_t n = read(err[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        said.append(buffer, n);
    }
    int status = 0;
    QCOMPARE(waitpid(watched, &status, 0), watched);
    QCOMPARE(ended, 'E');
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
    QVERIFY2(said.startsWith("qor: cannot open the X display \":57\" (DISPLAY); Qt: xxxx"), said.left(200).constData());
    QCOMPARE(said.count('\n'), 1);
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
    QTest::addColumn<bool>("saidLater");   // written to stderr with all else Qt said
    // Qt 6.8's words
    const QString switched = QStringLiteral("Detected locale \"%1\" with character encoding \"%2\", which is not UTF-8.\n"
                                            "Qt depends on a UTF-8 locale, and has switched to \"%3\" instead.\n"
                                            "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
                                            "for more information.");
    const QString failed = QStringLiteral("Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
                                          "Qt depends on a UTF-8 locale, but has failed to switch to one.\n"
                                          "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
                                          "for more information.");
    QTest::newRow("switched from C") << switched.arg("C", "ANSI_X3.4-1968", "C.UTF-8") << false << false << false;
    QTest::newRow("switched from a language's locale")
        << switched.arg("de_DE", "ISO-8859-1", "de_DE.UTF-8") << false << false << false;
    // held, to come after QOR's own line when the start fails
    QTest::newRow("switched, QOR_DEBUG=1") << switched.arg("C", "ANSI_X3.4-1968", "C.UTF-8") << true << false << true;
    QTest::newRow("no UTF-8 locale to switch to") << failed << false << true << false;
    QTest::newRow("another message") << QStringLiteral("QFont::setPointSizeF: Point size <= 0 (0)") << false << true << false;
}

// Qt's notice of its switch to UTF-8 is held back; what says that something is wrong is not.
void TestStartup::localeSwitchNotice()
{
    QFETCH(QString, message);
    QFETCH(bool, debug);
    QFETCH(bool, passedOn);
    QFETCH(bool, saidLater);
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

    // what is held is written to stderr when asked for, once
    QTemporaryFile said;
    QVERIFY(said.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(said.handle(), STDERR_FILENO);
    sayHeldLocaleNotice();
    sayHeldLocaleNotice();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    said.seek(0);
    QCOMPARE(QString::fromLocal8Bit(said.readAll()), saidLater ? message + '\n' : QString());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
