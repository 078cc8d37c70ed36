#pragma once

class TMainForm;

// Makes the window readable by a screen reader (Qt's accessibility, which
// AT-SPI carries on Linux). Our own component kinds read as what they show:
// outline labels as labels named by their caption (a new caption announces
// itself), the swap arrows and the two OK labels as buttons that can be
// pressed, the edits (name boxes, races box, counters) with their text
// whole, the help box as its text, each board line as one row of score,
// name and races, the announcement control as a notification, the window as
// a frame named "Tollivane" and described by its caption. Each value is
// labelled by the caption beside it, and controls that a panel covers are
// left out. Called once the window's controls exist.
void makeAccessible(TMainForm& form);
