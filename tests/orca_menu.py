#!/usr/bin/python3
"""What Orca says of the tuning aids, worked by keyboard as a screen-reader user would: the
chart's menu opened with Shift+F10 and walked with Down (every command in order), the curve kept
with its key and forgotten from the menu, "Keys and mouse" opened with F1, Save saying how it
went, and the design point dialog speaking its errors and answers. Speech is caught as in
orca_speech.py. Run under dbus-run-session:
    orca_menu.py QOR OUTPUT_DIR"""
import os
import subprocess
import sys

from atspi_session import check, run_checks, wait_for
from orca_speech import OrcaWait, start_orca


CYRILLIC = set(chr(c) for c in range(0x400, 0x500))


# A walk in German or Russian (QOR_SPEECH_LOCALE): per step, the keys (a title: focus that
# window) and a text Orca says in that language.
LanguageWalks = {
    "de": [("start", None, "P0=20"), ("Tab", ["Tab"], "P0=20"), ("Return", ["Return"], "P0 21"),
           ("Shift+F10", ["shift+F10"], "Strg+C"), ("Escape", ["Escape"], "Escape"),
           ("Ctrl+Plus", ["ctrl+plus"], "Tko 25 bis 75"), ("Home", ["Home"], "Ansicht zurückgesetzt"),
           ("Ctrl+T", ["ctrl+t"], "-40."), ("Escape", ["Escape"], "Escape"), ("main window", "QOR", "P0=21"),
           ("Ctrl+D", ["ctrl+d"], "Auslegungspunkt"), ("dialog", "Auslegungspunkt", "Tul"),
           ("Tul 30, Tko 59", ["3", "0", "Tab", "5", "9"], "Tul muss")],
    "ru": [("start", None, "P0=20"), ("Tab", ["Tab"], "P0=20"), ("Return", ["Return"], "P0 21"),
           ("Shift+F10", ["shift+F10"], "Ctrl+C"), ("Escape", ["Escape"], "escape"),
           ("Ctrl+Plus", ["ctrl+plus"], "Тко от 25"), ("Home", ["Home"], "Вид восстановлен"),
           ("Ctrl+T", ["ctrl+t"], "-40."), ("Escape", ["Escape"], "escape"), ("main window", "QOR", "P0=21"),
           ("Ctrl+D", ["ctrl+d"], "Расчётная точка"), ("dialog", "Расчётная точка", "Тул"),
           ("Tul 30, Tko 59", ["3", "0", "Tab", "5", "9"], "Тул должна")],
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
    spoken = start_orca(session, out)
    transcript = open(os.path.join(out, "orca-said.txt"), "w", encoding="utf-8")
    for title, keys, expected in LanguageWalks[language]:
        before = len(spoken())
        if isinstance(keys, str):
            session.focus_window(keys)
        elif keys:
            session.key(*keys)
        else:
            session.focus_window()
        heard = wait_for(lambda: (lambda new: new if any(expected in t for t in new) else None)(spoken()[before:]),
                         OrcaWait)
        transcript.write("%s: %s\n" % (title, " | ".join(heard or spoken()[before:])))
        transcript.flush()
        check(heard is not None, "%s: Orca says %r (it said %s)" % (title, expected, spoken()[before:]))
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
    # Up from the top wraps round to the end: "Keys and mouse", "Type P0 and P2", "Design point",
    # then the kept curve (keeping changed no value: nothing to undo)
    step("Shift+F10 and Up four times", ["shift+F10", "Up", "Up", "Up", "Up"], ["Forget the kept curve"])
    step("Return", ["Return"], ["Kept curve forgotten"])
    # the help's table says its first row as it opens; Tab leaves it for Close
    step("F1", ["F1"], ["Keys and mouse dialog", "table with", "Copy"])
    step("Tab", ["Tab"], ["Close"])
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

    # the design point dialog says what its result says, as it changes: the error for a Tul out
    # of range, the answer for a valid pair; Tab reaches the result and Apply, which sets it
    session.focus_window()
    session.key("ctrl+d")
    started = len(spoken())
    step("Ctrl+D", "Design point", ["Outdoor temperature Tul"])
    step("Tul 30, Tab, Tko 59", ["3", "0", "Tab", "5", "9"], ["Tul must be from"])
    step("Shift+Tab, Tul -10", ["shift+Tab", "minus", "1", "0"], ["Nearest: P0 20, P2 13"])
    step("Tab", ["Tab"], ["Wanted Tko"])
    step("Tab to the check box", ["Tab"], ["Fit P0 too"])
    step("Tab to the result", ["Tab"], ["Nearest: P0 20, P2 13"])
    step("Tab to Apply", ["Tab"], ["Apply"])
    step("Return", ["Return"], ["P0 20, P2 13"])
    dialog_said = " ".join(said for said in spoken()[started:] if "=(((P0-" not in said)
    check(not any(c in CYRILLIC for c in dialog_said), "nothing said of the dialog holds a Cyrillic letter")


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
