#!/usr/bin/python3
"""What Orca says of the tuning aids, worked by keyboard as a screen-reader user would: the
chart's menu opened with Shift+F10 and walked with Down (each entry with its key), the curve
kept with its key, and "Keys and mouse" opened from the menu. Speech is caught as in
orca_speech.py. Run under dbus-run-session:
    orca_menu.py QOR OUTPUT_DIR"""
import os
import subprocess
import sys

from atspi_session import abort, check, run_checks, wait_for
from orca_speech import OrcaWait, start_silent_speech


def main(qor, out):
    return run_checks(qor, out, lambda session: run(session, out))


def run(session, out):
    home = os.path.join(out, "home")
    os.makedirs(home, exist_ok=True)
    session.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                       XDG_RUNTIME_DIR=os.path.join(home, "run"), GSETTINGS_BACKEND="memory")
    os.makedirs(session.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    said = os.path.join(out, "said.txt")
    if os.path.exists(said):
        os.remove(said)
    start_silent_speech(session, out)
    session.application()
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    if others.stdout.split():
        reason = "another Orca runs for this user (pid %s); it is not replaced" % " ".join(others.stdout.split())
        if os.environ.get("CI") == "true":
            abort(reason)
        print("SKIP: " + reason, flush=True)
        session.close()
        sys.exit(77)
    log = open(os.path.join(out, "orca.log"), "w")
    session.spawn(["orca", "--debug-file", os.path.join(out, "orca-debug.txt")], stdout=log,
                  stderr=subprocess.STDOUT)

    def spoken():
        try:
            with open(said, encoding="utf-8", errors="replace") as f:
                return [line.strip() for line in f if line.strip()]
        except FileNotFoundError:
            return []

    if not wait_for(lambda: spoken(), OrcaWait):
        abort("Orca did not start speaking (see orca.log and orca-debug.txt)")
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
    step("Shift+F10 and Down", ["shift+F10", "Down"], ["Keep the curve"])
    step("Down", ["Down"], ["Design point"])
    step("Down", ["Down"], ["Keys and mouse"])
    step("Escape", ["Escape"], ["Lowers P0 by one"])
    step("Ctrl+K", ["ctrl+k"], ["Curve kept: P0 20, P2 10"])
    step("Shift+F10 and Down again", ["shift+F10", "Down"], ["Forget the kept curve"])
    step("Return", ["Return"], ["Kept curve forgotten"])
    step("F1", ["F1"], ["Keys and mouse dialog", "table with 11 rows 2 columns"])

if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
