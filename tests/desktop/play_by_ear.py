"""A game played with the keyboard alone while the real Orca listens.
Run by hear_a_game.sh with the system's python3 (pyatspi), in the D-Bus
session that carries the accessibility bus.

  play_by_ear.py play SHOWN   presses the keys and writes what the window
                              showed (read over AT-SPI) to the file SHOWN
  play_by_ear.py check LOG SHOWN
                              checks what Orca spoke (the "SPEECH OUTPUT"
                              lines of its debug file LOG) against SHOWN;
                              exits non-zero with one line per fault
"""
import json
import re
import subprocess
import sys
import time

import pyatspi

from atspi_window import everything, find_app, labelled_by, named

# Time for Orca to say what a key brought before the next key.
SPEAKS_WITHIN = 1.5


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)
    time.sleep(SPEAKS_WITHIN)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)
    time.sleep(SPEAKS_WITHIN)


def focused(app):
    for node in everything(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.getRoleName(), node.name
    return None


def tab_to(app, role, name, key="Tab"):
    """Presses Tab (or another key) until the control has the focus."""
    for _ in range(20):
        if focused(app) == (role, name):
            return
        keys(key)
    sys.exit(f"FAIL: Tab never reached the {role} {name!r}")


def caption_of_value(app, caption):
    found = labelled_by(list(everything(app)), caption)
    return found[0].name if found else None


def text_of(app, role, name):
    found = named(list(everything(app)), role, name)
    return found[0].queryText().getText(0, -1) if found else None


def sensitive(app, role, name):
    found = named(list(everything(app)), role, name)
    return bool(found) and found[0].getState().contains(pyatspi.STATE_SENSITIVE)


def play(shown_file):
    app = find_app("Tollivane")
    time.sleep(3)  # the window and its keys are said
    keys("Tab")  # from the stored names to Player1's box
    type_text("anne")
    keys("Tab")
    type_text("bob")

    keys("alt+s")
    for _ in range(100):
        if caption_of_value(app, "The Winner is :"):
            break
        time.sleep(0.1)
    time.sleep(SPEAKS_WITHIN)
    winner = caption_of_value(app, "The Winner is :")
    shown = {
        "winner": winner,
        "points1": caption_of_value(app, "Player1"),
        "points2": caption_of_value(app, "Player2"),
        "race": caption_of_value(app, "Race:"),
    }

    # Back to Player1's box, then to the winner's counter.
    tab_to(app, "text", "Player1 Name", "shift+Tab")
    tab_to(app, "text", f"Fly {winner} wins", "shift+Tab")
    shown["counter"] = text_of(app, "text", f"Fly {winner} wins")

    # A stored name into Player1's box: Down there takes the last one
    # stored, BOB.
    tab_to(app, "text", "Player1 Name")
    keys("Down")
    shown["name1"] = text_of(app, "text", "Player1 Name")

    keys("alt+h")
    time.sleep(3)  # the help is long
    keys("alt+h")

    # The configuration's OK, reached by Tab from the stored names and
    # pressed with Space, locks the races.
    keys("alt+c")
    tab_to(app, "push button", "OK")
    keys("space")
    time.sleep(3)  # a loaded machine's Orca catches up before it is stopped
    shown["races_box_enabled"] = sensitive(app, "text", "Races")
    shown["races_button_enabled"] = sensitive(app, "radio button", "10")
    with open(shown_file, "w", encoding="utf-8") as f:
        json.dump(shown, f)


def spoken(log_file):
    with open(log_file, encoding="utf-8", errors="replace") as f:
        log = f.read()
    return [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", log, re.S)]


def check(log_file, shown_file):
    with open(shown_file, encoding="utf-8") as f:
        shown = json.load(f)
    said = spoken(log_file)
    faults = []

    def heard(what, test):
        if not any(test(s) for s in said):
            faults.append(f"Orca did not say {what}")

    heard("the keys when the window opened", lambda s: "Alt+S starts a race" in s)
    winner, p1, p2 = shown["winner"], shown["points1"], shown["points2"]
    if not winner or not p1 or not p2:
        faults.append(f"the window showed no result: {shown}")
    heard(f"the winner {winner} and both points {p1} and {p2}",
          lambda s: f"Fly {winner} wins." in s and f"ANNE on fly 1: {p1} points." in s
          and f"BOB on fly 2: {p2} points." in s and f"Race {shown['race']} of 10." in s)
    first_tab = next((i for i, s in enumerate(said) if s.strip() == "tab"), len(said))
    if not any(s.startswith("Player1 Name text") for s in said[first_tab + 1:first_tab + 2]):
        faults.append("Tab into the empty name box was not said by the box's name")
    heard("the whole name ANNE", lambda s: s.strip() == "ANNE")
    counter_named = [i for i, s in enumerate(said) if s.startswith(f"Fly {winner} wins read only")]
    value = shown["counter"]
    if not value or not any(any(s.startswith(value) for s in said[i + 1:i + 3]) for i in counter_named):
        faults.append(f"the counter of fly {winner} was not said with its value {value!r}")
    heard("the help's first sentences", lambda s: "A Game for Two Players or Play against Computer." in s
          and "Six Flies climbing up a Wall in a Race to the Top." in s)
    if shown["name1"] != "BOB":
        faults.append(f"the stored name chosen by keyboard did not reach Player1's box: {shown['name1']!r}")
    heard("the stored name chosen", lambda s: s.endswith("BOB is Player1's name."))
    heard("the configuration closed", lambda s: s.endswith("Configuration closed. 10 races a game."))
    if shown["races_box_enabled"] or shown["races_button_enabled"]:
        faults.append("the configuration's OK pressed with Space did not lock the races")

    for fault in faults:
        print("FAIL:", fault)
    if faults:
        print("Orca said:", *said, sep="\n  ")
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1] == "play":
        play(sys.argv[2])
    else:
        sys.exit(check(sys.argv[2], sys.argv[3]))
