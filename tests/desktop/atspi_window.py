"""The game's window as an AT-SPI client finds it: shared by the scripts
that read it. Run with the system's python3 (pyatspi)."""
import sys

import pyatspi
from gi.repository import GLib


def find_app(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        GLib.usleep(100000)
    sys.exit(f"FAIL: no application {name!r} on the accessibility bus")


def everything(node):
    for child in node:
        if child is not None:
            yield child
            yield from everything(child)


def named(nodes, role, name):
    return [n for n in nodes if n.getRoleName() == role and n.name == name]


def labelled_by(nodes, caption):
    """The objects that the label named `caption` labels."""
    found = []
    for node in nodes:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY \
                    and any(relation.getTarget(i).name == caption for i in range(relation.getNTargets())):
                found.append(node)
    return found
