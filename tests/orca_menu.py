#!/usr/bin/python3
"""What Orca says of the tuning aids, worked by keyboard as a screen-reader user would: the
chart's menu opened with Shift+F10 and walked with Down (every command in order), the curve kept
with its key and forgotten from the menu, and "Keys and mouse" opened with F1. Speech is caught as in
orca_speech.py. Run under dbus-run-session:
    orca_menu.py QOR OUTPUT_DIR"""
import os
import sys

from atspi_session import check, run_checks, wait_for
from orca_speech import OrcaWait, start_orca


def main(qor, out):
    return run_checks(qor, out, lambda session: run(session, out))


def run(session, out):
    session.application()
    spoken = start_orca(session, out)
    transcript = open(os.path.join(out, "orca-said.txt"), "w", encoding="utf-8")

    def step(title, keys, expected):
        """Presses keys (none: focuses the window), then waits until Orca has said every one of
        `expected`."""
        before = len(spoken())
        if keys:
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
    # the menu opens with nothing chosen; Down reads its entries in order (their keys are shown
    # beside them, which Orca leaves out by default)
    entries = ["Copy", "Save", "Print", "Values", "Restore view", "Zoom in", "Zoom out", "Keep the curve",
               "Design point", "Keys and mouse"]
    step("Shift+F10 and Down", ["shift+F10", "Down"], [entries[0]])
    for entry in entries[1:]:
        step("Down", ["Down"], [entry])
    step("Escape", ["Escape"], ["Lowers P0 by one"])
    step("Ctrl+K", ["ctrl+k"], ["Curve kept: P0 20, P2 10"])
    # Up from the top wraps round to the end: "Keys and mouse", "Design point", then the kept curve
    step("Shift+F10 and Up three times", ["shift+F10", "Up", "Up", "Up"], ["Forget the kept curve"])
    step("Return", ["Return"], ["Kept curve forgotten"])
    step("F1", ["F1"], ["Keys and mouse dialog", "table with"])


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
