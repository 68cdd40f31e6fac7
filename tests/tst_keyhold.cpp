// Telling a held key's repeats from new presses, from the events as X delivers them: repeats as
// presses alone (detectable auto-repeat) or in release/press pairs, marked by Qt or not, handled
// while the key is still down or only after it was let go; and presses typed within one
// millisecond, which Qt marks as repeats too.
#include "form/keyhold.h"

#include <QtTest>

namespace {

// One event: 'P' press or 'R' release, 'm' when marked as a repeat, the server time, and what
// the key's real state is when it is handled: 'd' down, 'u' up, '?' unknown.
struct Ev {
    char kind;
    bool marked;
    unsigned long time;
    char held;
};

QString run(bool withoutReleases, const QList<Ev> &events)
{
    KeyHold keys;
    keys.setRepeatsWithoutReleases(withoutReleases);
    QStringList out;
    for (const Ev &e : events) {
        const std::optional<bool> held = e.held == '?' ? std::nullopt : std::optional<bool>(e.held == 'd');
        if (e.kind == 'P') {
            switch (keys.press(Qt::Key_Return, e.marked, e.time, held)) {
            case KeyHold::Press::First: out << "first"; break;
            case KeyHold::Press::Repeat: out << "repeat"; break;
            }
        } else {
            out << (keys.release(Qt::Key_Return, e.marked, e.time, held) == KeyHold::Release::Real ? "up" : "-");
        }
    }
    return out.join(' ');
}

}  // namespace

class TestKeyHold : public QObject
{
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
};

void TestKeyHold::sequences_data()
{
    QTest::addColumn<bool>("withoutReleases");   // the server sends repeats as presses alone
    QTest::addColumn<QList<Ev>>("events");
    QTest::addColumn<QString>("expected");
    const bool m = true, u = false;

    // XKB's detectable auto-repeat, as the program asks of the X server: only the order counts
    const bool presses = true;
    QTest::newRow("presses alone: a tap") << presses << QList<Ev>{{'P', u, 10, '?'}, {'R', u, 90, '?'}}
                                          << "first up";
    QTest::newRow("presses alone: held") << presses
        << QList<Ev>{{'P', u, 10, '?'}, {'P', u, 700, '?'}, {'P', u, 740, '?'}, {'R', u, 760, '?'}}
        << "first repeat repeat up";
    // the machine was busy: every repeat sent before the release counts, however late
    QTest::newRow("presses alone: repeats handled after the key went up") << presses
        << QList<Ev>{{'P', u, 10, 'u'}, {'P', u, 700, 'u'}, {'P', u, 740, 'u'}, {'R', u, 760, 'u'}}
        << "first repeat repeat up";
    // xdotool key --delay 0 space space space: Qt marks each release and press that share a time
    QTest::newRow("presses alone: three within a millisecond") << presses
        << QList<Ev>{{'P', u, 5, 'u'}, {'R', m, 5, 'u'}, {'P', m, 5, 'u'}, {'R', m, 5, 'd'},
                     {'P', m, 5, 'd'}, {'R', u, 5, 'u'}}
        << "first up first up first up";

    // repeats in release/press pairs (no XKB)
    const bool pairs = false;
    QTest::newRow("a tap") << pairs << QList<Ev>{{'P', u, 10, 'd'}, {'R', u, 90, 'u'}} << "first up";
    QTest::newRow("a tap handled after the key went up")
        << pairs << QList<Ev>{{'P', u, 10, 'u'}, {'R', u, 20, 'u'}} << "first up";
    QTest::newRow("two taps, times unknown")
        << pairs << QList<Ev>{{'P', u, 0, '?'}, {'R', u, 0, '?'}, {'P', u, 0, '?'}, {'R', u, 0, '?'}}
        << "first up first up";
    QTest::newRow("repeats in marked pairs")
        << pairs
        << QList<Ev>{{'P', u, 10, 'd'}, {'R', m, 700, 'd'}, {'P', m, 700, 'd'}, {'R', m, 740, 'd'},
                     {'P', m, 740, 'd'}, {'R', u, 760, 'u'}}
        << "first - repeat - repeat up";
    QTest::newRow("repeats in marked pairs, state unknown (Qt's own repeat)")
        << pairs
        << QList<Ev>{{'P', u, 10, '?'}, {'R', m, 700, '?'}, {'P', m, 700, '?'}, {'R', u, 760, '?'}}
        << "first - repeat up";
    QTest::newRow("repeats in unmarked pairs, the key's state known")
        << pairs
        << QList<Ev>{{'P', u, 10, 'd'}, {'R', u, 700, 'd'}, {'P', u, 700, 'd'}, {'R', u, 740, 'd'},
                     {'P', u, 740, 'd'}, {'R', u, 760, 'u'}}
        << "first - repeat - repeat up";
    // the same time stamp alone never makes a repeat
    QTest::newRow("unmarked pairs, the key's state unknown")
        << pairs << QList<Ev>{{'P', u, 10, '?'}, {'R', u, 700, '?'}, {'P', u, 700, '?'}, {'R', u, 760, '?'}}
        << "first up first up";
    QTest::newRow("repeats as presses alone")
        << pairs << QList<Ev>{{'P', u, 10, 'd'}, {'P', u, 700, 'd'}, {'P', m, 740, 'd'}, {'R', u, 760, 'u'}}
        << "first repeat repeat up";
    QTest::newRow("presses alone handled after the key went up")
        << pairs << QList<Ev>{{'P', u, 10, 'd'}, {'P', u, 700, 'u'}, {'P', m, 740, 'u'}, {'R', u, 760, 'u'}}
        << "first repeat repeat up";
    QTest::newRow("three within a millisecond, handled after the last")
        << pairs
        << QList<Ev>{{'P', u, 5, 'u'}, {'R', m, 5, 'u'}, {'P', m, 5, 'u'}, {'R', m, 5, 'u'},
                     {'P', m, 5, 'u'}, {'R', u, 5, 'u'}}
        << "first up first up first up";
}

void TestKeyHold::sequences()
{
    QFETCH(bool, withoutReleases);
    QFETCH(QList<Ev>, events);
    QFETCH(QString, expected);
    QCOMPARE(run(withoutReleases, events), expected);
}

QTEST_APPLESS_MAIN(TestKeyHold)
#include "tst_keyhold.moc"
