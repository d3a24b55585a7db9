#!/usr/bin/python3
# Drives the launcher and Zeichora as a blind learner does: keys only, everything learnt from the
# accessibility bus, as a screen reader learns it (names, roles, states, descriptions, actions and the
# order of focus and caret events). Run by test_screen_reader.sh inside a private session bus with the
# accessibility bus and the launcher started; needs python3-pyatspi.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LAUNCHER_TITLE = "ZERBO-Übungsprogramme - Auswahl"

def tile_titles():
    """The launcher's tiles in their order: the tile titles of programme.txt (7th field, empty for the launcher)."""
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "programme.txt")
    with open(table, encoding="utf-8") as lines:
        rows = [line.rstrip("\n").split("|") for line in lines if line.startswith("programm|")]
    return [row[6] for row in rows if row[6]]


TILES = tile_titles()


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the events that have arrived reach the listener, for about SECONDS."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_for(what, condition, seconds=20):
    """Returns CONDITION's first true result, polling for at most SECONDS; fails with WHAT after that."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            result = condition()
        except GLib.Error:
            result = None  # an object that went away while it was read
        if result:
            return result
        if time.monotonic() >= deadline:
            fail(what)
        pump(0.05)


def fresh(obj):
    obj.clear_cache()
    return obj


def find_all(root, predicate):
    found = []

    def walk(obj, depth):
        if obj is None or depth > 8:
            return
        fresh(obj)
        if predicate(obj):
            found.append(obj)
        for child in obj:
            walk(child, depth + 1)

    walk(root, 0)
    return found


def app_named(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def window_of(app_name, title):
    app = app_named(app_name)
    if not app:
        return None
    for window in app:
        if window is not None and fresh(window).name == title:
            return window
    return None


def has_state(obj, state):
    return fresh(obj).getState().contains(state)


def role_of(obj):
    return fresh(obj).getRoleName()


def actions_of(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail(f"'{obj.name}' has no Press action")


def x_keys(title, *keys):
    """Gives the window titled TITLE the keyboard focus and presses KEYS with real key events."""
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], capture_output=True,
                            text=True).stdout.split()
    if not window:
        fail(f"no window titled '{title}' to type into")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
    if keys:
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def x_type(title, text):
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], capture_output=True,
                            text=True).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


# Everything the screen reader hears of focus and caret, in the order it arrives.
events = []


def note(event):
    try:
        name, role = event.source.name, event.source.getRoleName()
    except GLib.Error:
        name, role = "?", "?"
    events.append((event.type, name, role, event.detail1))


pyatspi.Registry.registerEventListener(note, "object:state-changed:focused", "object:text-caret-moved",
                                       "object:text-changed", "object:property-change:accessible-description")


def focused_name():
    return next((name for kind, name, role, detail in reversed(events)
                 if kind == "object:state-changed:focused" and detail == 1), None)


# --- The launcher -------------------------------------------------------------------------------------
launcher = wait_for("the launcher's window is not on the accessibility bus", lambda: window_of("Pultino", LAUNCHER_TITLE))
if role_of(launcher) != "frame":
    fail(f"the launcher's window is a '{role_of(launcher)}', not a frame")

start_controls = {}
pictures = {}
for tile in TILES:
    starts = find_all(launcher, lambda o, t=tile: o.name == "Programm starten: " + t)
    shots = find_all(launcher, lambda o, t=tile: o.name == "Bildschirmfoto: " + t)
    if len(starts) != 1 or len(shots) != 1:
        fail(f"tile '{tile}': {len(starts)} controls named 'Programm starten: {tile}', {len(shots)} pictures")
    start_controls[tile], pictures[tile] = starts[0], shots[0]
    for obj, role in ((starts[0], "push button"), (shots[0], "image")):
        if role_of(obj) != role:
            fail(f"'{obj.name}' is a '{role_of(obj)}', not a '{role}'")
        if not has_state(obj, pyatspi.STATE_FOCUSABLE) or "Press" not in actions_of(obj):
            fail(f"'{obj.name}' cannot take the focus or be pressed: actions {actions_of(obj)}")

# Tab goes through the tiles in their order, picture then start label, and round again.
expected_order = [f"{kind}: {tile}" for tile in TILES for kind in ("Bildschirmfoto", "Programm starten")]
x_keys(LAUNCHER_TITLE)  # the window takes the keyboard; its first control the focus
wait_for(f"'{expected_order[0]}' did not take the focus when the launcher became active",
         lambda: focused_name() == expected_order[0])
for name in expected_order[1:] + expected_order[:1]:
    x_keys(LAUNCHER_TITLE, "Tab")
    wait_for(f"Tab did not bring the focus to '{name}' (it is on '{focused_name()}')", lambda: focused_name() == name)
if not has_state(pictures[TILES[0]], pyatspi.STATE_FOCUSED):
    fail("the focused picture does not say it has the focus")

# A screen reader's press starts the tile's program.
press(start_controls["DIN-gerechte Eingaben"])
wait_for("pressing 'Programm starten: DIN-gerechte Eingaben' started no Normelo",
         lambda: window_of("Normelo", "Übungen zur DIN 5008"))

# Return on the focused start label starts its program.
for _ in range(expected_order.index("Programm starten: Tastatur kennen lernen")):
    x_keys(LAUNCHER_TITLE, "Tab")
wait_for("Tab did not reach 'Programm starten: Tastatur kennen lernen'",
         lambda: focused_name() == "Programm starten: Tastatur kennen lernen")
x_keys(LAUNCHER_TITLE, "Return")

# --- Zeichora -----------------------------------------------------------------------------------------
TITLE = "Tastatur kennen lernen"
window = wait_for("Return on 'Programm starten: Tastatur kennen lernen' started no Zeichora",
                  lambda: window_of("Zeichora", TITLE))
if role_of(window) != "frame":
    fail(f"Zeichora's window is a '{role_of(window)}', not a frame")
for face in ("Lachendes Gesicht", "Trauriges Gesicht"):
    faces = find_all(window, lambda o, f=face: o.name == f)
    if len(faces) != 1 or role_of(faces[0]) != "image":
        fail(f"the face '{face}' is no image: {[role_of(f) for f in faces]}")
box = wait_for("Zeichora has no input box 'Eingabe'",
               lambda: next(iter(find_all(window, lambda o: o.name == "Eingabe" and o.getRoleName() == "text")), None))


def labels_text():
    """The shown item (the label right above the box) and the hint (the label at the top of the window)."""
    box_top = fresh(box).queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
    labels = [(o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS), o.name)
              for o in find_all(window, lambda o: o.getRoleName() == "label" and o.name
                                and o.getState().contains(pyatspi.STATE_SHOWING))]
    above = [(e.y + e.height, name) for e, name in labels if e.y + e.height <= box_top]
    item = max(above)[1]
    hint = min((e.y, name) for e, name in labels)[1]
    return item, hint


def description():
    return fresh(box).description


def check_item_reaches_the_box(step, since):
    """After STEP the box has the focus before its caret moves or its text changes, and its description
    holds the new item and its hint."""
    wait_for(f"after {step} the input box did not take the focus", lambda: has_state(box, pyatspi.STATE_FOCUSED))
    pump(0.5)
    mine = [(kind, detail) for kind, name, role, detail in events[since:] if name == "Eingabe" and role == "text"]
    focus = next((i for i, (kind, detail) in enumerate(mine)
                  if kind == "object:state-changed:focused" and detail == 1), None)
    caret = next((i for i, (kind, detail) in enumerate(mine)
                  if kind.startswith("object:text-caret-moved") or kind.startswith("object:text-changed")), None)
    if focus is None:
        fail(f"after {step} the box sent no focus event: {mine}")
    if caret is not None and caret < focus:
        fail(f"after {step} the box's caret moved before it took the focus: {mine}")
    item, hint = labels_text()
    text = description()
    if item not in text or hint not in text:
        fail(f"after {step} the box's description '{text}' lacks the item '{item}' or the hint '{hint}'")
    return item


x_keys(TITLE)
wait_for("'Start' does not have the focus when Zeichora opens", lambda: focused_name() == "Start")
since = len(events)
x_keys(TITLE, "Return")
item = check_item_reaches_the_box("Start", since)

x_type(TITLE, item)
wait_for("typing the item did not bring the focus to 'Weiter'", lambda: focused_name() == "Weiter")
since = len(events)
x_keys(TITLE, "Return")
item = check_item_reaches_the_box("Weiter", since)

# A wrong key marks the box, and the description says so; putting it right takes the mark away.
if description().startswith("Eingabe falsch"):
    fail("the box is marked wrong before anything is typed")
x_type(TITLE, item[0].swapcase() if item[0].swapcase() != item[0] else "#")
wait_for(f"a wrong key left the box's description as it was: '{description()}'",
         lambda: description().startswith("Eingabe falsch"))
if not any(kind == "object:property-change:accessible-description" and name == "Eingabe"
           for kind, name, role, detail in events):
    fail("the box's description changed without an event a screen reader hears")
x_keys(TITLE, "BackSpace")
wait_for("putting the input right left the box marked wrong", lambda: not description().startswith("Eingabe falsch"))

# "Eingabe wiederholen" from the keyboard empties the box, which has the focus before its text changes.
x_type(TITLE, item[0])
x_keys(TITLE, "Tab")
wait_for("Tab from the box did not reach 'Eingabe wiederholen'", lambda: focused_name() == "Eingabe wiederholen")
since = len(events)
x_keys(TITLE, "Return")
check_item_reaches_the_box("Eingabe wiederholen", since)

print("PASS: the launcher's pictures and start labels take the focus in the tiles' order and start their "
      "programs by key and by a screen reader's press; Zeichora's box takes the focus before its text changes, "
      "names item and hint, and says when the input is wrong")
