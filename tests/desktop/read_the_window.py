"""Reads the game's window as a screen reader does, over AT-SPI, and follows
a race by the events it sends. Run by screen_reader.sh with the system's
python3 (pyatspi) inside a D-Bus session that carries the accessibility bus.
Exits non-zero with one line per fault."""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_window import everything, find_app, named

faults = []


def check(ok, what):
    if not ok:
        faults.append(what)


def one(nodes, role, name):
    found = named(nodes, role, name)
    check(len(found) == 1, f"{len(found)} objects of role {role!r} named {name!r}, not one")
    return found[0] if found else None


def states(node):
    return node.getState()


app = find_app("Tollivane")
frame = app[0]
check(frame.getRoleName() == "frame", f"the window's role is {frame.getRoleName()!r}, not frame")
check(frame.name == "Tollivane", f"the window is named {frame.name!r}, not Tollivane")
check(frame.description.startswith("Top Score is "), f"the window's description is {frame.description!r}")
nodes = list(everything(app))

# The top bar's labels, the name bar's boxes, the arrows, the counters.
for caption in ("The Winner is :", "Player1", "Player2", "Race:", "V", "Fly No:", "Player1 Name", "Player2 Name"):
    check(named(nodes, "label", caption), f"no label {caption!r}")
for name in ("Player1 Name", "Player2 Name"):
    box = named(nodes, "text", name)
    check(len(box) == 1, f"no name box {name!r}")
for side in ("Player1", "Player2"):
    arrow = one(nodes, "push button", f"Swap Names beside {side}")
    if arrow is not None:
        action = arrow.queryAction()
        check("Press" in [action.getName(i) for i in range(action.nActions)], "a swap arrow cannot be pressed")
check(len(named(nodes, "push button", "OK")) == 2, "not two OK buttons")
for fly in range(1, 7):
    counter = one(nodes, "text", f"Fly {fly} wins")
    if counter is not None:
        check(not states(counter).contains(pyatspi.STATE_EDITABLE), f"the counter of fly {fly} reads as editable")
        check(counter.queryText().getText(0, -1) == "0", f"the counter of fly {fly} does not read 0")

# The help box and the board.
help_box = one(nodes, "label", "Help")
if help_box is not None:
    text = help_box.queryText().getText(0, -1)
    check("Six Flies climbing up a Wall in a Race to the Top." in text, "the help box does not give its text")
board = one(nodes, "list", "Top Scores")
if board is not None:
    rows = list(board)
    check(len(rows) == 5 and all(r.getRoleName() == "list item" and r.childCount == 3 for r in rows),
          "the board is not five rows of three")

# A race, followed by its announcements: the winner's label among them.
heard = []


def on_name(event):
    heard.append((event.source, event.source.name))


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
frame_x, frame_y = frame.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)


def run_race():
    subprocess.run(["xdotool", "key", "alt+s"], check=True)
    return False


def race_is_over():
    # The start announces the race number and "of 10", the end the winner
    # and both players' points; a slow machine gets ten seconds in all.
    if len(heard) >= 5 or waited[0] >= 50:
        pyatspi.Registry.stop()
        return False
    waited[0] += 1
    return True


waited = [0]
GLib.timeout_add(300, run_race)
GLib.timeout_add(200, race_is_over)
pyatspi.Registry.start()

# The winner's label stands left of "Player1" in the top bar.
winners = [n for n in everything(app) if n.getRoleName() == "label" and n.name in list("123456")
           and n.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[0] - frame_x < 230
           and n.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[1] - frame_y < 90]
check(len(winners) == 1, f"no winner shown after the race ({len(winners)} candidates)")
if winners:
    check((winners[0], winners[0].name) in heard, "the winner's label did not announce the winner")
said = [text for _, text in heard]
check("of 10" in said, "the races of the game were not announced")
check("1" in said, "the race number was not announced")
check(sum(text in ("11000", "9900") for text in said) == 2, f"the points were not announced: {said}")

for fault in faults:
    print("FAIL:", fault)
sys.exit(1 if faults else 0)
