#!/usr/bin/python3
"""The keyboard and Orca, Debian's screen reader, together, in a session of their own (see
orca_speech.py for how speech is caught):
 - flat review keys right after a focus change, 120 ms apart, are all Orca's: they never move
   the focus and never make Qt give up waiting for Orca (no keyEventError);
 - flat review reads the window line by line, the chart as its name and shape, the formula as the
   title shows it, and keypad 7 goes back;
 - the values window: opened by its key, its shape said, its rows read one after the other and
   back one, by arrow keys and by flat review (the header line above the rows), its values new
   after a press, closed by Escape;
 - Ctrl+Plus, Ctrl+arrows and Home change the samples the chart lists as the view says, and
   each says what it did ("Zoomed in: Tul −27.5 to 7.5, Tko 25 to 75", "View restored").
Run under dbus-run-session:
    orca_keys.py QOR OUTPUT_DIR"""
import os
import re
import subprocess
import sys

from atspi_session import Atspi, check, descendants, run_checks, wait_for
from orca_speech import OrcaWait, braille_presses, orca_debug, start_orca


def main(qor, out):
    return run_checks(qor, out, lambda session: run(session, out))


def tko(p0, p2, tul):
    """The curve's value, as the program computes it (division truncating toward zero)."""
    product = (p0 - tul) * p2
    quotient = abs(product) // 10 * (1 if product >= 0 else -1)
    return min(95, max(1, quotient + p0))


def run(session, out):
    app = session.application()
    spoken = start_orca(session, out)
    transcript = open(os.path.join(out, "orca-said.txt"), "w", encoding="utf-8")

    def press(*keys, delay=None):
        argv = ["xdotool", "key", "--clearmodifiers"] + (["--delay", str(delay)] if delay else []) + list(keys)
        subprocess.run(argv, env=session.env, check=True, timeout=30)

    def step(title, keys, expected, count=1):
        """Presses keys, then waits until Orca has said `count` things, the last with `expected`."""
        before = len(spoken())

        def heard():
            new = spoken()[before:]
            return new if len(new) >= count and any(expected in t for t in new) else None
        if keys:
            press(*keys)
        else:
            session.focus_window()
        said = wait_for(heard, OrcaWait)
        transcript.write("%s: %s\n" % (title, " | ".join(said or spoken()[before:])))
        transcript.flush()
        print("%s: Orca said %s" % (title, said or spoken()[before:]), flush=True)
        check(said is not None, "%s: Orca says %r" % (title, expected))
        return said or []

    def node(role, name):
        return next((n for n in descendants(app) if n.get_role() == role and n.get_name() == name), None)

    def focused_name():
        for n in descendants(app):
            if n.get_state_set().contains(Atspi.StateType.FOCUSED):
                return n.get_name()
        return None

    def chart_rows():
        """The Тул of each row the chart's table lists now."""
        chart = next(n for n in descendants(app) if n.get_role() == Atspi.Role.CHART)
        rows = Atspi.Table.get_n_rows(chart)
        return sorted(int(Atspi.Table.get_accessible_at(chart, r, 0).get_name().split()[0].replace("−", "-"))
                      for r in range(rows))

    def shown(p0, p2, x, y):
        return sorted(t for t in range(-40, 21) if x[0] <= tko(p0, p2, t) <= x[1] and y[0] <= t <= y[1])

    step("start", None, "Lowers P0 by one, down to 0, and redraws the curve")
    step("Tab", ["Tab"], "Raises P0 by one, up to 50, and redraws the curve")

    # flat review right after a focus change, keys 120 ms apart, as the user pressed them
    before = len(spoken())
    press("KP_Up", "KP_Left", "KP_Up", "KP_Right", delay=120)
    said = wait_for(lambda: spoken()[before:], OrcaWait)
    transcript.write("flat review keys: %s\n" % " | ".join(said or []))
    check(said, "flat review: Orca answers the keys (it said %s)" % said)
    check(wait_for(lambda: focused_name() == "Raise P0"), "the focus stays on Raise P0 (it is on %r)" % focused_name())
    session.qor_log.flush()
    with open(session.qor_log.name, encoding="utf-8", errors="replace") as log:
        errors = [line for line in log if "keyEventError" in line]
    check(not errors, "Qt never gave up waiting for Orca (keyEventError: %s)" % errors[:2])

    # the window line by line: the P2 row below, then back up with keypad 7 past the P0 row to
    # the chart, read by its name and shape (its top edge lies above the P0 row), and last the
    # formula, the box's title above them all, as a sighted user reads the window
    lines = [step("flat review: next line", ["KP_Page_Up"], "P2=10")]
    lines.append(step("flat review: previous line (keypad 7)", ["KP_Home"], "P0=20"))
    lines.append(step("flat review: previous line (keypad 7), the chart", ["KP_Home"], "falling to 20 at Tul 20"))
    check(" ".join(lines[-1]).startswith("Heating curve chart"), "flat review reads the chart's name, then its shape (%s)" % lines[-1])
    lines.append(step("flat review: previous line (keypad 7), the formula", ["KP_Home"], "P2"))
    check(re.search(r"Tko.*P0.*Tul.*P2.*10.*P0", " ".join(lines[-1])),
          "flat review reads the formula, Tko and Tul as words (%s)" % lines[-1])
    check(not any("°C" in said for line in lines for said in line), "flat review reads no values off the chart")

    # the values window, from its key; its shape is said as it opens, then its rows one by one
    # opening, the shape is said once and then the first row, so that Down goes to the second
    opened = step("values window: Ctrl+T", ["ctrl+t"], "80.")
    check(" ".join(opened).count("falling") == 1 and "-40." in opened,
          "the shape is said once as the window opens, then the first row (%s)" % opened)
    values = wait_for(lambda: node(Atspi.Role.DIALOG, "Values: P0=20, P2=10"))
    check(values is not None, "the values window is a dialog named Values: P0=20, P2=10")
    for tul in (-39, -38, -37):
        step("values window: a row down", ["Down"], str(tko(20, 10, tul)))
    step("values window: back a row", ["Up"], str(tko(20, 10, -38)))
    # flat review there reads a row a line, the header line above the first row, the shape above
    step("values window: flat review, this line", ["KP_Up"], "-38 %d" % tko(20, 10, -38))
    step("values window: flat review, previous line (keypad 7)", ["KP_Home"], "-39 %d" % tko(20, 10, -39))
    step("values window: flat review, previous line (keypad 7)", ["KP_Home"], "-40 %d" % tko(20, 10, -40))
    step("values window: flat review, previous line (keypad 7)", ["KP_Home"], "Tul Tko")
    step("values window: flat review, previous line (keypad 7)", ["KP_Home"], "falling")
    # a press in the main window, then back: the values are new
    session.focus_window()
    step("main window: Return on Raise P0", ["Return"], "P0 21")
    subprocess.run(["xdotool", "search", "--name", "^Values", "windowfocus", "--sync"], env=session.env,
                   check=True, timeout=30)
    step("values window: a row down after the press", ["Down"], str(tko(21, 10, -37)))
    # Tab leaves the table for the shape line
    step("values window: Tab", ["Tab"], "falling")
    step("values window: Escape", ["Escape"], "escape")
    # (named with the values it shows now, P0 21)
    check(wait_for(lambda: node(Atspi.Role.DIALOG, "Values: P0=21, P2=10") is not None
                   and not node(Atspi.Role.DIALOG, "Values: P0=21, P2=10").get_state_set().contains(Atspi.StateType.SHOWING)),
          "Escape closed the values window")

    # the view by keyboard: the samples the chart lists follow it as a mouse zoom and pan would
    step("main window again", None, "Raise P0")
    # the chart's line follows the press made meanwhile
    step("flat review: the chart's line after the press", ["KP_Home"], "falling to 22 at Tul 20")
    check(chart_rows() == list(range(-40, 21)), "all 61 rows at the designed view")
    # each says what it did, the view's ranges by their speech names (Tul, never Тул); Orca says a
    # minus sign as a hyphen
    step("Ctrl+Plus", ["ctrl+plus"], "Zoomed in: Tul -27.5 to 7.5, Tko 25 to 75")
    zoomed = shown(21, 10, (25, 75), (-27.5, 7.5))
    check(wait_for(lambda: chart_rows() == zoomed), "Ctrl+Plus: the rows of x 25..75, y -27.5..7.5 (%s)" % chart_rows())
    step("Ctrl+Left", ["ctrl+Left"], "Moved: Tul -27.5 to 7.5, Tko 20 to 70")
    check(wait_for(lambda: chart_rows() == shown(21, 10, (20, 70), (-27.5, 7.5))), "Ctrl+Left: a tenth to the left")
    step("Ctrl+Up", ["ctrl+Up"], "Moved: Tul -24 to 11, Tko 20 to 70")
    check(wait_for(lambda: chart_rows() == shown(21, 10, (20, 70), (-24, 11))), "Ctrl+Up: a tenth up")
    press("KP_Home")   # keypad 7 while zoomed: Orca's previous line, never a restore
    check(chart_rows() == shown(21, 10, (20, 70), (-24, 11)), "keypad 7 leaves the view alone")
    step("Home", ["Home"], "View restored")
    check(wait_for(lambda: chart_rows() == list(range(-40, 21))), "Home: the designed view again")

    # Orca took each of the four flat review keys as its own command (read from its debug file,
    # which it writes in blocks, so only now; speech alone can't tell: a key that comes while
    # the last line is still being said cuts that line short)
    consumed = wait_for(lambda: (lambda keys: keys if len(keys) >= 4 else None)(keypad_keys_consumed(orca_debug(out))),
                        OrcaWait)
    check(consumed and consumed[:4] == ["KP_Up", "KP_Left", "KP_Up", "KP_Right"],
          "Orca handled each of the four keys (the keypad keys it took: %s)" % (consumed or [])[:4])
    # braille in the values window: each row's cells, never the hidden header's row numbers
    rows = [line for lines, _ in braille_presses(orca_debug(out), "Down") for line in lines]
    print("braille after Down: %s" % rows, flush=True)
    check(any("38" in line for line in rows) and not any("row header" in line for line in rows),
          "braille shows the rows without a row header (%s)" % rows[:4])


def keypad_keys_consumed(text):
    """The keypad keys Orca has taken as its commands, in order, from its debug file's text."""
    return re.findall(r"vvvvv CONSUME ATSPI_KEY_PRESSED_EVENT: '(KP_\w+)'", text)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
