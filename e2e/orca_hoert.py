#!/usr/bin/python3
# Drives the typing exercises with keys only while Orca runs, and checks what Orca speaks: the lines
# "SPEECH OUTPUT: '...'" of its debug file (argument 1). Arguments 2 and 3: the folder with the programs and
# one for their output. Run by test_orca.sh.
import atexit
import os
import re
import subprocess
import sys
import time

SPEECH_FILE, BIN, TMP = sys.argv[1:4]
# Orca's debug file: one record per message, each beginning with a time stamp; an utterance with a line
# break in it goes on over the following lines. An utterance is followed by the voice Orca names
# ("{'established': False}" and the like).
RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.MULTILINE)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?:\{[^\n]*\})?\s*$", re.DOTALL)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Orca:
    """What Orca has said, read as it comes, line breaks within an utterance as spaces."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.rest = ""
        self.heard = []

    def read(self):
        self.rest += self.file.read()
        starts = [m.start() for m in RECORD.finditer(self.rest)]
        # The last record may still be growing: it is read once the next one has begun.
        for begin, end in zip(starts, starts[1:]):
            m = SPOKEN.match(self.rest[begin:end].split(" - ", 1)[1])
            if m:
                self.heard.append(" ".join(m.group(1).split()))
        if len(starts) > 1:
            self.rest = self.rest[starts[-1]:]
        return self.heard

    def mark(self):
        return len(self.read())

    def wait_for(self, what, since, pattern, seconds=15):
        """The first utterance after SINCE that matches PATTERN (a regular expression); fails after SECONDS."""
        deadline = time.monotonic() + seconds
        while True:
            for i, said in enumerate(self.read()[since:], since):
                if re.search(pattern, said):
                    return i
            if time.monotonic() >= deadline:
                fail(f"{what}: Orca did not say /{pattern}/; it said {self.heard[since:]}")
            time.sleep(0.1)

    def wait_quiet(self, quiet=1.0, seconds=60):
        """Waits until Orca has written nothing for QUIET seconds: it has caught up with its events."""
        deadline = time.monotonic() + seconds
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            now = os.path.getsize(SPEECH_FILE)
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.1)
        fail(f"Orca did not catch up with its events within {seconds} s")

    def said_since(self, since, settle=1.0):
        time.sleep(settle)
        return self.read()[since:]


def window_id(title, seconds=20):
    deadline = time.monotonic() + seconds
    while True:
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}"],
                             capture_output=True, text=True).stdout.split()
        if ids:
            return ids[0]
        if time.monotonic() >= deadline:
            fail(f"no window titled '{title}'")
        time.sleep(0.1)


def keys(win, *names):
    subprocess.run(["xdotool", "windowfocus", "--sync", win], check=False)
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def type_text(win, text):
    subprocess.run(["xdotool", "windowfocus", "--sync", win], check=False)
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


class Program:
    """A program started from BIN, ended by its id when the test ends, also after a failure."""

    def __init__(self, name, title):
        self.log = open(os.path.join(TMP, name + ".orca.log"), "w")
        self.process = subprocess.Popen([os.path.join(BIN, name)], stdout=self.log, stderr=subprocess.STDOUT)
        atexit.register(self.end)
        self.win = window_id(title)

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=10)


orca = Orca(SPEECH_FILE)


def expect_in_order(what, since, *patterns):
    """Waits for utterances matching PATTERNS one after another from SINCE; returns the index of the last."""
    i = since
    for pattern in patterns:
        i = orca.wait_for(what, i, pattern) + 1
    return i - 1


def count(said, pattern):
    return sum(1 for s in said if re.search(pattern, s))


# --- The launcher ---------------------------------------------------------------------------------------
# The first tile's picture has the focus when the launcher opens: its name, then what the tile is for.
since = orca.mark()
launcher = Program("Pultino", "ZERBO-Übungsprogramme - Auswahl")
expect_in_order("the launcher opening", since, r"^Bildschirmfoto: Klicken üben", r"^Startet das Programm\. ")
since = orca.mark()
keys(launcher.win, "Tab")
expect_in_order("Tab in the launcher", since, r"^Programm starten: Klicken üben", r"\S")
launcher.end()

# --- Zeichora -----------------------------------------------------------------------------------------
# Opening: the instructions with "Start", which has the focus.
since = orca.mark()
zeichora = Program("Zeichora", "Tastatur kennen lernen")
expect_in_order("Zeichora opening", since, r"^Start push button",
                r"^Geben Sie die vorgegebenen Wörter und Wortgruppen ein\..*Klicken Sie auf \[Start\]")

# Start: the box, then the item and its hint.
since = orca.mark()
keys(zeichora.win, "Return")
expect_in_order("Start", since, r"^Eingabe text", r"^wissbegierig Kleine Buchstaben")

# The whole item: "Eingabe richtig" before the focus reaches "Weiter".
since = orca.mark()
type_text(zeichora.win, "wissbegierig")
expect_in_order("the first item typed", since, r"^Eingabe richtig\.?$", r"^Weiter push button")

# A wrong key: "Eingabe falsch", the way back and the keys for the expected capital, once for two wrong keys in a row.
since = orca.mark()
keys(zeichora.win, "Return")
orca.wait_for("Weiter", since, r"^Computer Ein großer Buchstabe")
since = orca.mark()
type_text(zeichora.win, "cx")
orca.wait_for("a wrong key", since, r"^Eingabe falsch\. Löschen Sie 1 Zeichen mit der Rücktaste\. Dann Umschalttaste (links|rechts) und C\.?$")
said = orca.said_since(since, settle=1.5)
if count(said, r"Eingabe falsch") != 1:
    fail(f"two wrong keys in a row: Orca said 'Eingabe falsch' {count(said, r'Eingabe falsch')} times: {said}")

# F3 asks for the keys in words; the input put right and completed is right.
since = orca.mark()
keys(zeichora.win, "BackSpace", "BackSpace", "F3")
orca.wait_for("F3", since, r"^Als Nächstes .*: Umschalttaste (links|rechts) und C\.?$")
since = orca.mark()
type_text(zeichora.win, "Computer")
expect_in_order("the second item typed", since, r"^Eingabe richtig\.?$", r"^Weiter push button")
zeichora.end()

# --- Normelo ------------------------------------------------------------------------------------------
# "?" (Tab three times from the box): the solution and the next step, before the focus reaches "Eingabe
# wiederholen", whose name reads without the hyphen of its wrapped caption.
since = orca.mark()
normelo = Program("Normelo", "Übungen zur DIN 5008")
expect_in_order("Normelo opening", since, r"^Start push button", r"^Geben Sie die Lösung zur angezeigten")
since = orca.mark()
keys(normelo.win, "Return")
orca.wait_for("Normelo's Start", since, r"^Schulze gegen Schmidt")
since = orca.mark()
keys(normelo.win, "Tab", "Tab", "Tab")
orca.wait_for("Tab to '?'", since, r"^Lösung zeigen push button")
since = orca.mark()
keys(normelo.win, "space")
expect_in_order("'?'", since, r"^Lösung: Schulze \./\. Schmidt\. Klicken Sie auf Eingabe wiederholen\.$",
                r"^Eingabe wiederholen push button")
normelo.end()

# --- Texlauf ------------------------------------------------------------------------------------------
# The text to type is what Orca reads with the box; a wrong first key counts one error; the result after the
# whole text is the rating and the errors.
since = orca.mark()
texlauf = Program("Texlauf", "Schreibtraining")
expect_in_order("Texlauf opening", since, r"^Start push button", r"^Dieses Programm hilft Ihnen")
since = orca.mark()
keys(texlauf.win, "Return")
i = expect_in_order("Texlauf's Start", since, r"^Eingabe text", r".")
text = orca.heard[i]
since = orca.mark()
wrong = "#" if text[0] != "#" else "+"
type_text(texlauf.win, wrong)
expect_in_order("a wrong key in Texlauf", since, r"^Eingabe falsch\.", r"^1 Fehler\.?$")
since = orca.mark()
keys(texlauf.win, "BackSpace")
# Faster than anyone types, then the last key once Orca has caught up: within a flood of events Orca drops
# what it cannot keep up with.
subprocess.run(["xdotool", "type", "--delay", "15", text[:-1]], check=True)
orca.wait_quiet()
type_text(texlauf.win, text[-1])
expect_in_order("the whole text", since,
                r"^Eingabe richtig\. ca\. \d+ Anschläge pro min, 1 Fehler\.?$", r"^Weiter push button")
texlauf.end()

# --- A desktop set to another layout ------------------------------------------------------------------
# The keyboard window's notice is heard once, when the window first appears at Start.
subprocess.run(["setxkbmap", "us"], check=True)
since = orca.mark()
zeichora = Program("Zeichora", "Tastatur kennen lernen")
orca.wait_for("Zeichora opening", since, r"^Start push button")
keys(zeichora.win, "Return")
orca.wait_for("Start on an English (USA) layout", since, r"^Ihre Tastatur ist auf Englisch \(USA\) eingestellt, nicht")
said = orca.said_since(since, settle=1.5)
if count(said, r"^Ihre Tastatur ist auf") != 1:
    fail(f"the layout notice was said {count(said, r'^Ihre Tastatur ist auf')} times: {said}")
zeichora.end()
subprocess.run(["setxkbmap", "de"], check=True)

print("PASS: Orca said the instructions, the items, wrong with the keys, right, the error count, the result, "
      "the solution and the layout notice; what it said:")
for line in orca.heard:
    print("  " + line)
