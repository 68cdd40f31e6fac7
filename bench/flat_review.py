#!/usr/bin/python3
"""How long Orca takes to speak its first flat review line after a focus change in a program, in a
session of its own (Xvfb, AT-SPI bus, Orca with its speech caught; tests/atspi_session.py and
tests/orca_keys.py). Each round: Tab (a new focus, so flat review starts afresh), wait until Orca
has spoken, then keypad 8 (current line); the time from that key to Orca's line, and the median
over the rounds. Compare QOR with the plain two-button Qt program bench/two_buttons.cpp, each in
a run of its own (the AT-SPI library keeps its first bus), from a build folder:
    dbus-run-session -- /usr/bin/python3 ../bench/flat_review.py ./qor OUT/qor [ROUNDS [press]]
    dbus-run-session -- /usr/bin/python3 ../bench/flat_review.py ./bench/two_buttons OUT/two [ROUNDS [press]]
With "press", Space on the focused button instead of keypad 8: the time to Orca's first speech
after a press. With "values", Ctrl+T: the time until Orca says the first row of the values window
(Tul -40), closed again by Escape each round."""
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import atspi_session  # noqa: E402
from atspi_session import Session, wait_for  # noqa: E402
from orca_keys import start_orca  # noqa: E402


def measure(program, out, rounds, what="flat"):
    session = Session(program, out)
    try:
        session.application()
        spoken = start_orca(session, out, debug_file=False)   # as users run it
        session.focus_window()
        wait_for(lambda: len(spoken()) >= 2, 30)
        delays = []
        key = lambda name: subprocess.run(["xdotool", "key", name], env=session.env, check=True)
        for _ in range(rounds):
            before = len(spoken())
            key("Escape" if what == "values" else "Tab")   # (the values window, open or not: closed)
            wait_for(lambda: len(spoken()) > before, 3 if what == "values" else 30)
            if what == "values":
                session.focus_window()
            wait_for(lambda: False, 1)   # let Orca finish the focus change's speech
            before = len(spoken())
            start = time.monotonic()
            key(Keys[what])
            # a fine poll: what is measured is tens of milliseconds
            if what == "values":
                said = wait_for(lambda: any("-40" in t for t in spoken()[before:]), 30, poll=0.001)
            else:
                said = wait_for(lambda: len(spoken()) > before, 30, poll=0.001)
            if said:
                delays.append(time.monotonic() - start)
        return delays
    finally:
        session.close()


# what is measured: the first flat review line after keypad 8, the first speech after a press
# (Space on the focused button), or the values window's first row after its key
Keys = {"flat": "KP_Up", "press": "space", "values": "ctrl+t"}


def main(program, out, rounds=10, what="flat"):
    delays = measure(program, out, int(rounds), what)
    median = statistics.median(delays) if delays else float("nan")
    print("%s: first speech %.0f ms after %s (median of %d; all: %s)"
          % (os.path.basename(program), 1000 * median, Keys[what], len(delays),
             ", ".join("%.0f" % (1000 * d) for d in delays)),
          flush=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
