#!/usr/bin/python3
"""What Orca says of the tuning aids, worked by keyboard as a screen-reader user would: the
chart's menu opened with Shift+F10 and walked with Down (every command in order), the curve kept
with its key and forgotten from the menu, every announcement after the menu spoken
and brailled with its text, the values window's columns named on entry, undo and redo saying what
they did (and that there is nothing to do), "Keys and mouse" opened with F1, Save and Print saying
how they went, the design point dialog speaking its errors (the Tul's at once) and answers, and a
typed value out of range refused aloud; in German and
Russian, the same tasks, and braille holding the current value after a press. Speech is caught as in
orca_speech.py. Run under dbus-run-session:
    orca_menu.py QOR OUTPUT_DIR"""
import os
import re
import subprocess
import sys

from atspi_session import check, run_checks, wait_for
from orca_speech import OrcaWait, after_flash, braille_lines_after, orca_debug, qt_announces, start_orca


CYRILLIC = set(chr(c) for c in range(0x400, 0x500))
# what Orca calls a notification, said before the notice's text where Qt has no announcements
NOTIFICATION = {"en": "notification", "de": "Benachrichtigung", "ru": "уведомление"}


def announced_as_such(session, spoken, language):
    """Where Qt sends announcements of its own (6.8), Orca says them as what they are, never
    after the word "notification"."""
    if qt_announces(session):
        word = NOTIFICATION[language]
        check(not any(word in said for said in spoken()), "announcements said without %r" % word)


# A walk in German or Russian (QOR_SPEECH_LOCALE): per step, what is done and a text Orca says
# then in that language. Done: keys; None, the main window focused; a title (a pattern), that
# window focused; ("type", text), text typed, nothing waited for; in the step "window manager",
# that window manager started (from then on it hands the focus on); "braille", nothing done, the
# text checked on the braille line that comes back after the last press's announcement. A fourth
# element, where there is one: a word that must not be said meanwhile.
LanguageWalks = {
    "de": [("start", None, "P0=20"), ("Shift+F10 first", ["shift+F10"], "Strg+C"),
           ("Down in the menu", ["Down"], "Strg+S", "Rahmen"), ("Escape", ["Escape"], "Verringert P0 um eins"),
           ("Menu", ["Menu"], "Strg+C"), ("Escape at once", ["Escape"], "Verringert P0 um eins"),
           ("Tab", ["Tab"], "P0=20"), ("Return", ["Return"], "P0 21"),
           ("Return again", ["Return"], "P0 22"), ("braille after the announcement", "braille", "P0=22"),
           ("Shift+F10", ["shift+F10"], "Strg+C"), ("Escape", ["Escape"], "Escape"),
           ("Ctrl+Plus", ["ctrl+plus"], "Tko 25 bis 75"), ("Home", ["Home"], "Ansicht zurückgesetzt"),
           ("Ctrl+T", ["ctrl+t"], "-40."), ("Tab out of the table", ["Tab"], "fallend"),
           ("Escape", ["Escape"], "Escape"), ("main window", "QOR", "P0=22"),
           ("Ctrl+D", ["ctrl+d"], "Auslegungspunkt"), ("dialog", "Auslegungspunkt", "Tul"),
           ("Tul 30", ["3", "0"], "Tul muss"), ("Tab", ["Tab"], "Tko"), ("Tko 59", ["5", "9"], None),
           ("Shift+Tab, Tul -10", ["shift+Tab", "minus", "1", "0"], "Am nächsten: P0 22"),
           ("Tab to Apply", ["Tab", "Tab", "Tab", "Tab"], "Übernehmen"), ("Return", ["Return"], "P0 22, P2 12"),
           ("main window", None, "P0=22"), ("Ctrl+S", ["ctrl+s"], None),
           ("save dialog", "Kurve speichern", "qor-P0-22-P2-12.png"), ("a name", ("type", "kurve.csv"), None),
           ("Return", ["Return"], "Gespeichert: kurve.csv"),
           ("main window", None, "P0=22"), ("Ctrl+P", ["ctrl+p"], None), ("print dialog", "Drucken", "Drucken"),
           ("Return", ["Return"], "Kurve gedruckt"),
           ("main window", None, "P0=22"),
           ("Ctrl+Z", ["ctrl+z"], "Rückgängig gemacht: Auslegungspunkt"),
           ("Ctrl+Z again", ["ctrl+z"], "Rückgängig gemacht: P0 erhöhen"),
           ("Ctrl+Z with nothing to undo", ["ctrl+z"], "Nichts rückgängig zu machen"),
           ("Ctrl+Shift+Z", ["ctrl+shift+z"], "Wiederholt: P0 erhöhen"),
           ("Ctrl+Y", ["ctrl+y"], "Wiederholt: Auslegungspunkt"),
           ("Ctrl+Y with nothing to redo", ["ctrl+y"], "Nichts zu wiederholen"),
           ("window manager", "openbox", None), ("Ctrl+E", ["ctrl+e"], "P0 und P2"), ("77", ["7", "7"], "P0 muss zwischen 0 und 50 liegen"),
           ("Return on 77", ["Return"], "P0 muss zwischen 0 und 50 liegen"),
           ("Escape", ["Escape"], "P0=22", "P0=77")],
    "ru": [("start", None, "P0=20"), ("Shift+F10 first", ["shift+F10"], "Ctrl+C"),
           ("Down in the menu", ["Down"], "Ctrl+S", "рамка"), ("Escape", ["Escape"], "Уменьшает P0 на единицу"),
           ("Menu", ["Menu"], "Ctrl+C"), ("Escape at once", ["Escape"], "Уменьшает P0 на единицу"),
           ("Tab", ["Tab"], "P0=20"), ("Return", ["Return"], "P0 21"),
           ("Return again", ["Return"], "P0 22"), ("braille after the announcement", "braille", "P0=22"),
           ("Shift+F10", ["shift+F10"], "Ctrl+C"), ("Escape", ["Escape"], "escape"),
           ("Ctrl+Plus", ["ctrl+plus"], "Тко от 25"), ("Home", ["Home"], "Вид восстановлен"),
           ("Ctrl+T", ["ctrl+t"], "-40."), ("Tab out of the table", ["Tab"], "снижается"),
           ("Escape", ["Escape"], "escape"), ("main window", "QOR", "P0=22"),
           ("Ctrl+D", ["ctrl+d"], "Расчётная точка"), ("dialog", "Расчётная точка", "Тул"),
           ("Tul 30", ["3", "0"], "Тул должна"), ("Tab", ["Tab"], "Тко"), ("Tko 59", ["5", "9"], None),
           ("Shift+Tab, Tul -10", ["shift+Tab", "minus", "1", "0"], "P0 22, P2 12"),
           ("Tab to Apply", ["Tab", "Tab", "Tab", "Tab"], "Применить"), ("Return", ["Return"], "P0 22, P2 12"),
           ("main window", None, "P0=22"), ("Ctrl+S", ["ctrl+s"], None),
           ("save dialog", "Сохранение кривой", "qor-P0-22-P2-12.png"), ("a name", ("type", "kurve.csv"), None),
           ("Return", ["Return"], "Сохранено: kurve.csv"),
           ("main window", None, "P0=22"), ("Ctrl+P", ["ctrl+p"], None), ("print dialog", "Печать", "Печать"),
           ("Return", ["Return"], "Кривая напечатана"),
           ("main window", None, "P0=22"),
           ("Ctrl+Z", ["ctrl+z"], "Отменено: расчётная точка"),
           ("Ctrl+Z again", ["ctrl+z"], "Отменено: увеличение P0"),
           ("Ctrl+Z with nothing to undo", ["ctrl+z"], "Нечего отменять"),
           ("Ctrl+Shift+Z", ["ctrl+shift+z"], "Повторено: увеличение P0"),
           ("Ctrl+Y", ["ctrl+y"], "Повторено: расчётная точка"),
           ("Ctrl+Y with nothing to redo", ["ctrl+y"], "Нечего повторять"),
           ("window manager", "openbox", None), ("Ctrl+E", ["ctrl+e"], "P0 и P2"), ("77", ["7", "7"], "P0 должен быть от 0 до 50"),
           ("Return on 77", ["Return"], "P0 должен быть от 0 до 50"),
           ("Escape", ["Escape"], "P0=22", "P0=77")],
}


def main(qor, out):
    language = os.environ.get("QOR_SPEECH_LOCALE", "")[:2]
    if language in LanguageWalks:
        return run_checks(qor, out, lambda session: run_language(session, out, language))
    return run_checks(qor, out, lambda session: run(session, out))


def run_language(session, out, language):
    """In German, nothing said holds a Cyrillic letter (Тул, Тко said Tul, Tko); in Russian,
    Тул and Тко are said as written."""
    session.application()
    # the braille flash at Orca's shortest (1 s; orca_speech.py waits out its default 5 s)
    spoken = start_orca(session, out, braille_flash_ms=1000)
    transcript = open(os.path.join(out, "orca-said.txt"), "w", encoding="utf-8")
    for old in (os.path.join(out, "kurve.csv"), os.path.join(out, "home", "qor-P0-22-P2-12.pdf")):
        if os.path.exists(old):
            os.remove(old)
    for title, action, expected, *unsaid in LanguageWalks[language]:
        if action == "braille":
            # the announcement flashes on the braille display; the focused line that comes back
            # after it holds the value now
            back = wait_for(lambda: after_flash(braille_lines_after(orca_debug(out), "Return", 2), "P0 22"), OrcaWait)
            transcript.write("%s: %s\n" % (title, back))
            check(back is not None and expected in back and "P0=20" not in back and "P0=21" not in back,
                  "%s: the braille line holds %s (%r)" % (title, expected, back))
            continue
        before = len(spoken())
        if title == "window manager":
            session.start_window_manager(action)
        elif action is None:
            session.focus_window()
        elif isinstance(action, str):
            session.focus_window(action)
        elif isinstance(action, tuple):
            session.key("ctrl+a")
            session.type(action[1])
        else:
            session.key(*action)
        if expected is None:
            continue
        heard = wait_for(lambda: (lambda new: new if any(expected in t for t in new) else None)(spoken()[before:]),
                         OrcaWait)
        transcript.write("%s: %s\n" % (title, " | ".join(heard or spoken()[before:])))
        transcript.flush()
        check(heard is not None, "%s: Orca says %r (it said %s)" % (title, expected, spoken()[before:]))
        for word in unsaid:
            check(not any(word in t for t in spoken()[before:]), "%s: Orca says nothing of %r" % (title, word))
    check(wait_for(lambda: os.path.exists(os.path.join(out, "kurve.csv"))), "kurve.csv was saved")
    check(wait_for(lambda: os.path.exists(os.path.join(out, "home", "qor-P0-22-P2-12.pdf"))),
          "the curve was printed to a file")
    announced_as_such(session, spoken, language)
    said = " ".join(spoken())
    if language == "de":
        check(not any(c in CYRILLIC for c in said), "nothing said holds a Cyrillic letter")
    else:
        check("Тул" in said and "Тко" in said, "Тул and Тко are said as written")


def run(session, out):
    session.application()
    spoken = start_orca(session, out)
    transcript = open(os.path.join(out, "orca-said.txt"), "w", encoding="utf-8")

    def step(title, keys, expected):
        """Presses keys (none: focuses the main window; a title: that window), then waits until
        Orca has said every one of `expected`."""
        before = len(spoken())
        if isinstance(keys, str):
            session.focus_window(keys)
        elif keys:
            session.key(*keys)
        else:
            session.focus_window()
        def heard_all():
            new = " | ".join(spoken()[before:])
            return new if all(e in new for e in expected) else None
        heard = wait_for(heard_all, OrcaWait)
        text = heard or " | ".join(spoken()[before:])
        transcript.write("%s: %s\n" % (title, text))
        transcript.flush()
        print("%s: Orca said %s" % (title, text), flush=True)
        return check(heard is not None, "%s: Orca says %r" % (title, expected))

    def braille_shows(title, text):
        """Waits until the braille display has shown a line holding `text` (an announcement's)."""
        lines = lambda: re.findall(r"BRAILLE LINE:  '(.*)'", orca_debug(out))
        shown = wait_for(lambda: any(text in line for line in lines()), OrcaWait)
        return check(shown, "%s: braille shows %r (its last lines: %s)" % (title, text, lines()[-3:]))

    if not step("start", None, ["Lowers P0 by one"]):
        return
    started = len(spoken())
    # opened from the keyboard, the menu says its first entry with its key at once; Down reads
    # the others in order, each with its key
    entries = [("Copy", "Ctrl+C"), ("Save", "Ctrl+S"), ("Print", "Ctrl+P"), ("Values", "Ctrl+T"),
               ("Restore view", "home"), ("Zoom in", "Ctrl++"), ("Zoom out", "Ctrl+-"),
               ("Keep the curve", "Ctrl+K"), ("Design point", "Ctrl+D"), ("Type P0 and P2", "Ctrl+E"),
               ("Keys and mouse", "F1")]   # (Undo and Redo, with nothing to undo, are disabled and passed over)
    step("Shift+F10", ["shift+F10"], list(entries[0]))
    for entry in entries[1:]:
        step("Down", ["Down"], list(entry))
    step("Escape", ["Escape"], ["Lowers P0 by one"])
    # the entries and their keys are said in Latin letters (the formula caption, said again as
    # the focus comes back, is the window's own Cyrillic text)
    menu_said = " ".join(said for said in spoken()[started:] if "=(((P0-" not in said)
    check(not any(c in CYRILLIC for c in menu_said), "nothing said of the menu holds a Cyrillic letter")
    step("Ctrl+K", ["ctrl+k"], ["Curve kept: P0 20, P2 10"])
    braille_shows("Ctrl+K", "Curve kept: P0 20, P2 10")
    # the values window's table names its columns once, as it takes the focus
    step("Ctrl+T", ["ctrl+t"], ["Tul, Tko, kept: P0=20, P2=10", "-40."])
    step("Escape", ["Escape"], ["escape"])
    step("main window again", None, ["Lowers P0 by one"])
    # Up from the top wraps round to the end: "Keys and mouse", "Type P0 and P2", "Design point",
    # then the kept curve (keeping changed no value: nothing to undo)
    step("Shift+F10 and Up four times", ["shift+F10", "Up", "Up", "Up", "Up"], ["Forget the kept curve"])
    step("Return", ["Return"], ["Kept curve forgotten"])
    # the help's table says its first row as it opens; Tab leaves it for Close
    step("F1", ["F1"], ["Keys and mouse dialog", "table with", "Copy"])
    step("Tab", ["Tab"], ["Close"])
    # braille: the table's lines (F1, a shortcut Qt takes, never reaches Orca as a key), its
    # rows without the hidden header's row numbers
    shown = wait_for(lambda: [line for line in re.findall(r"BRAILLE LINE:  '(.*)'", orca_debug(out))
                              if "Keys and mouse table" in line])
    check(shown and any("Copy" in line for line in shown) and not any("row header" in line for line in shown),
          "braille shows the help's rows without a row header (%s)" % shown)
    session.key("Escape")
    step("main window again", None, ["Lowers P0 by one"])

    # Save says how it went: the file's name, or why not; the dialog starts in the program's
    # folder, the test's own
    saved = os.path.join(out, "curve.csv")
    if os.path.exists(saved):
        os.remove(saved)
    # (a file where the name wants a folder: a folder with many files, such as /proc, floods
    # Orca with the dialog's completions)
    with open(os.path.join(out, "file"), "w") as f:
        f.write("not a folder\n")
    for title, name, expected in (("a name", "curve.csv", ["Saved curve.csv"]),
                                  ("a name in a file, not a folder", "file/x.csv",
                                   ["Not saved:", "The curve was not saved."])):
        session.focus_window()
        session.key("ctrl+s")
        step("Ctrl+S", "Save the Curve", ["qor-P0-20-P2-10.png"])
        session.key("ctrl+a")
        session.type(name)
        step("%s and Return" % title, ["Return"], expected)
    session.key("Return")   # closes the message box after the failed save (titled QOR too)
    windows = lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^QOR$"], env=session.env,
                                     capture_output=True, text=True).stdout.split()
    check(wait_for(lambda: len(windows()) == 1), "Return closed the message box")
    check(wait_for(lambda: os.path.exists(saved)), "curve.csv was saved")

    # Print says it printed: without a print server the dialog's printer is a PDF file, proposed
    # in the home folder (the test's own)
    printed = os.path.join(out, "home", "qor-P0-20-P2-10.pdf")
    if os.path.exists(printed):
        os.remove(printed)
    session.focus_window()
    session.key("ctrl+p")
    step("Ctrl+P", "Print", ["Print"])
    step("Return", ["Return"], ["Curve printed"])
    check(wait_for(lambda: os.path.exists(printed)), "the curve was printed to a file")
    step("main window again", None, ["Lowers P0 by one"])

    # the design point dialog says what its result says, as it changes: the error for a Tul out
    # of range, the answer for a valid pair; Tab reaches the result and Apply, which sets it
    session.focus_window()
    session.key("ctrl+d")
    started = len(spoken())
    step("Ctrl+D", "Design point", ["Outdoor temperature Tul"])
    # the Tul's error is said as soon as the Tul can't be used, before any Tko is typed
    step("Tul 30", ["3", "0"], ["Tul must be from"])
    braille_shows("Tul 30", "Tul must be from")
    # (the field heard before anything is typed in it: keys typed at once cut the focus's speech)
    step("Tab", ["Tab"], ["Wanted Tko"])
    session.key("5", "9")
    step("Shift+Tab, Tul -10", ["shift+Tab", "minus", "1", "0"], ["Nearest: P0 20, P2 13"])
    step("Tab", ["Tab"], ["Wanted Tko"])
    step("Tab to the check box", ["Tab"], ["Fit P0 too"])
    step("Tab to the result", ["Tab"], ["Nearest: P0 20, P2 13"])
    step("Tab to Apply", ["Tab"], ["Apply"])
    step("Return", ["Return"], ["P0 20, P2 13"])
    dialog_said = " ".join(said for said in spoken()[started:] if "=(((P0-" not in said)
    check(not any(c in CYRILLIC for c in dialog_said), "nothing said of the dialog holds a Cyrillic letter")

    # undo and redo say what they did, and that there is nothing to do where there is nothing
    step("main window again", None, ["Lowers P0 by one"])
    step("Ctrl+Z", ["ctrl+z"], ["Undone: design point.", "P0 20, P2 10"])
    step("Ctrl+Z again", ["ctrl+z"], ["Nothing to undo"])
    step("Ctrl+Shift+Z", ["ctrl+shift+z"], ["Redone: design point.", "P0 20, P2 13"])
    step("Ctrl+Y", ["ctrl+y"], ["Nothing to redo"])

    # a typed value out of range is refused aloud, as it is typed and again on Return, and
    # nothing is applied (never cut to P0 7); Escape then says where the focus is back, which
    # a window manager gives back as the dialog closes
    session.start_window_manager("openbox")
    step("Ctrl+E", ["ctrl+e"], ["P0 and P2"])
    step("77", ["7", "7"], ["P0 must be from 0 to 50."])
    step("Return on 77", ["Return"], ["P0 must be from 0 to 50."])
    before = len(spoken())
    step("Escape", ["Escape"], ["P0=20"])
    check(not any("P0 7" in said or "P0=7" in said for said in spoken()[before:]), "Escape after 77: P0 is still 20")
    announced_as_such(session, spoken, "en")


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
