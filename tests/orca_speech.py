#!/usr/bin/python3
"""What Orca, Debian's screen reader, says while a user works the window by keyboard: Start, the
chart's menu opened and closed (Shift+F10, Escape, Menu, Escape), Tab, Return, Tab, Return, then
flat review of the current line; and what its braille display shows
after each press. What it says is taken from the speech server, a silent one of our own that
writes each utterance to said.txt, after each key; what braille shows, from Orca's debug file
(written a line at a time here; no braille device needed).
Run under dbus-run-session:
    orca_speech.py QOR OUTPUT_DIR"""
import os
import re
import shlex
import shutil
import subprocess
import sys

from atspi_session import StartWait, abort, check, run_checks, wait_for

OrcaWait = 30   # seconds for Orca to start and take over


def main(qor, out):
    return run_checks(qor, out, lambda session: run(session, out))


def start_silent_speech(session, out):
    """A speech server of our own that speaks nowhere: Orca needs one to say anything at all."""
    conf = os.path.join(out, "speechd")
    os.makedirs(os.path.join(conf, "modules"), exist_ok=True)
    audio = 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write('AddModule "silent" "sd_generic" "silent.conf"\nDefaultModule silent\n' + audio)
    with open(os.path.join(conf, "modules", "silent.conf"), "w") as f:
        # each utterance, as the speech server gets it, one line in said.txt
        f.write(r'GenericExecuteSynth "echo \'$DATA\' >> %s"' % shlex.quote(os.path.join(out, "said.txt")) + "\n"
                + "".join('GenericLanguage "%s" "%s" "utf-8"\nAddVoice "%s" "MALE1" "silent"\n' % (lang, lang, lang)
                          for lang in ("en", "de", "ru"))   # UTF-8 in each language a check speaks
                + audio)
    socket = os.path.join(out, "speechd.sock")
    if os.path.exists(socket):
        os.remove(socket)
    log = open(os.path.join(out, "speechd.log"), "w")
    session.spawn(["speech-dispatcher", "-s", "-t", "0", "-c", "unix_socket", "-S", socket, "-C", conf,
                   "-L", conf], stdout=log, stderr=subprocess.STDOUT)
    if not wait_for(lambda: os.path.exists(socket), StartWait):
        abort("speech-dispatcher did not start (see speechd.log)")
    session.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket


# Orca (/usr/bin/orca) with its debug file (argv[1]) line-buffered.
LineBufferedDebug = """
import builtins, runpy, sys
debug, plain_open = sys.argv[1], builtins.open
def open_line_buffered(file, mode="r", *args, **kw):
    if file == debug and "w" in mode:
        kw["buffering"] = 1
    return plain_open(file, mode, *args, **kw)
builtins.open = open_line_buffered
sys.argv = ["orca", "--debug-file", debug]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


def orca_debug(out):
    """What Orca (started by start_orca) has written to its debug file so far."""
    try:
        with open(os.path.join(out, "orca-debug.txt"), encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def start_orca(session, out, debug_file=True, braille_flash_ms=None):
    """Orca with its speech caught, for a session whose application is already up; returns a
    function giving what Orca has said so far, an utterance a line. Orca runs once per user: one
    already running (the user's own) is left alone, not replaced, and the check is skipped (a
    failure under CI). braille_flash_ms: how long a message stays on the braille display, as a
    user sets it in Orca's preferences (Orca's own default, 5 s, when None)."""
    home = os.path.join(out, "home")
    os.makedirs(home, exist_ok=True)
    session.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                       XDG_RUNTIME_DIR=os.path.join(home, "run"), GSETTINGS_BACKEND="memory")
    os.makedirs(session.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    # Orca's settings of a run before are not this run's
    prefs = os.path.join(session.env["XDG_DATA_HOME"], "orca")
    shutil.rmtree(prefs, ignore_errors=True)
    if braille_flash_ms is not None:
        # the user's own customizations, which Orca reads at start
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write("import orca.settings\norca.settings.brailleFlashTime = %d\n" % braille_flash_ms)
    start_silent_speech(session, out)
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    if others.stdout.split():
        reason = "another Orca runs for this user (pid %s); it is not replaced" % " ".join(others.stdout.split())
        if os.environ.get("CI") == "true":
            abort(reason)
        print("SKIP: " + reason, flush=True)
        session.close()
        sys.exit(77)
    said = os.path.join(out, "said.txt")
    debug = os.path.join(out, "orca-debug.txt")
    for old in (said, debug):
        if os.path.exists(old):
            os.remove(old)
    log = open(os.path.join(out, "orca.log"), "w")
    # the debug file tells what went wrong, at the price of a slower Orca; written a line at a
    # time, so that a check can wait for a line (Orca itself writes it in blocks)
    argv = ["/usr/bin/python3", "-c", LineBufferedDebug, debug] if debug_file else ["orca"]
    # Orca takes SIGTERM only when its main loop next wakes, seconds later; it ends an Orca it
    # replaces (orca --replace) with SIGKILL, and so does this check
    session.spawn(argv, kill=True, stdout=log, stderr=subprocess.STDOUT)

    def spoken():
        try:
            with open(said, encoding="utf-8", errors="replace") as f:
                return [line.strip() for line in f if line.strip()]
        except FileNotFoundError:
            return []

    if not wait_for(spoken, OrcaWait):
        abort("Orca did not start speaking (see orca.log and orca-debug.txt)")
    return spoken


def run(session, out):
    session.application()
    spoken = start_orca(session, out)
    transcript = open(os.path.join(out, "orca-said.txt"), "w", encoding="utf-8")

    def step(title, keys, expected, unsaid=None):
        """Presses keys (none: focuses the window), then waits for `expected` in what Orca says;
        `unsaid`: a word that must not be said meanwhile."""
        before = len(spoken())
        if keys:
            session.key(*keys)
        else:
            session.focus_window()
        heard = wait_for(lambda: (lambda new: new if any(expected in t for t in new) else None)(spoken()[before:]),
                         OrcaWait)
        said = heard or spoken()[before:]
        transcript.write("%s: %s\n" % (title, " | ".join(said)))
        transcript.flush()
        print("%s: Orca said %s" % (title, said), flush=True)
        if unsaid is not None:
            check(not any(unsaid in t for t in said), "%s: Orca says nothing of %r (%s)" % (title, unsaid, said))
        return check(heard is not None, "%s: Orca says %r" % (title, expected))

    # each step waits for the last thing Orca says after that key
    if not step("start", None, "Lowers P0 by one, down to 0, and redraws the curve"):
        return
    # The chart's menu opened and closed before any press, as a new user tries the keys: it opens
    # on its first entry, with nothing said of the window behind it while it is open (the
    # window's activation reported during the menu was "frame" after "Copy", before the next
    # entry), Escape says the focused button, every time, also without a move in the menu, and
    # so does the next opening; every announcement after it keeps its text (the notice shown
    # while Orca still held its label for hidden was "notification" alone, for good).
    step("Shift+F10", ["shift+F10"], "Copy")
    step("Down in the menu", ["Down"], "Save", unsaid="frame")
    step("Escape from the menu", ["Escape"], "Lowers P0 by one, down to 0, and redraws the curve")
    step("Menu", ["Menu"], "Copy")
    step("Escape at once", ["Escape"], "Lowers P0 by one, down to 0, and redraws the curve")
    step("Tab", ["Tab"], "Raises P0 by one, up to 50, and redraws the curve")
    # the announcement with its text: "notification P0 21" with Qt's notice, "P0 21" alone where
    # Qt sends an announcement (6.8); a label in the notice, so that braille shows it too
    step("Return", ["Return"], "P0 21")
    if qt_announces(session):
        check(not any("notification" in t for t in spoken()), "Qt's announcements are said without \"notification\"")
    step("Return again", ["Return"], "P0 22")
    # the announcement flashes on the braille display; when it ends (5 s), the focused line comes
    # back, and holds the value now, not the one from when the button took the focus
    back = wait_for(lambda: after_flash(braille_lines_after(orca_debug(out), "Return", 2), "P0 22"), OrcaWait)
    print("braille after the flash: %r" % back, flush=True)
    check(back is not None and "P0=22" in back and "P0=20" not in back and "P0=21" not in back,
          "the braille line after the announcement holds the current P0 (%r)" % back)
    step("Tab", ["Tab"], "Raises P2 by one, up to 50, and redraws the curve")
    step("Return", ["Return"], "P2 11")
    # flat review (keypad 8, KP_Up: the current line) reads the new value; the walk through the
    # window's lines is orca_keys.py's
    step("flat review: current line", ["KP_Up"], "P2=11 Lower P2 Raise P2")

    # Braille: what the display shows after each Return, until the next key (from Orca's debug
    # file, which it writes late): the new value, not an empty line or the button's old label.
    shown = wait_for(lambda: (lambda rows: rows if len(rows) >= 3 else None)(braille_after(orca_debug(out), "Return")),
                     OrcaWait)
    shown = shown or braille_after(orca_debug(out), "Return")
    print("braille after each Return, until the next key: %s" % shown, flush=True)
    check(len(shown) == 3 and shown[0] == "P0 21" and "P0=22" in (shown[1] or "") and shown[2] == "P2 11",
          "braille shows the new value after each press, until the next key")


def qt_announces(session):
    """Whether the program's Qt sends announcements of its own (Qt 6.8 and later), as its bridge
    to AT-SPI reports its version; an older Qt's are a notice shown anew."""
    version = session.application().get_toolkit_version()
    return tuple(int(n) for n in version.split(".")[:2]) >= (6, 8)


def braille_presses(text, key):
    """For each press of `key`, the braille lines Orca showed after it until the next key, and
    whether a next key came, from its debug file's text."""
    presses, lines = [], None
    for event in re.finditer(r"vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '(\w+)'|BRAILLE LINE:  '(.*)'", text):
        if event.group(1) is not None:
            if presses:
                presses[-1][1] = True
            lines = [] if event.group(1) == key else None
            if lines is not None:
                presses.append([lines, False])
        elif lines is not None:
            lines.append(event.group(2))
    return presses


def after_flash(lines, flashed):
    """The first line shown after the flashed message, once there is one."""
    if flashed in lines:
        rest = lines[lines.index(flashed) + 1:]
        return rest[0] if rest else None
    return None


def braille_lines_after(text, key, press):
    """The braille lines shown so far after the `press`th press of `key` (from 1)."""
    presses = braille_presses(text, key)
    return presses[press - 1][0] if len(presses) >= press else []


def braille_after(text, key):
    """For each press of `key` that another key followed, the last braille line Orca showed
    before that next key."""
    return [lines[-1] if lines else None for lines, followed in braille_presses(text, key) if followed]


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
