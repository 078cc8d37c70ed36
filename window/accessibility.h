#pragma once

class TMainForm;

// Makes the window readable by a screen reader (Qt's accessibility, which
// AT-SPI carries on Linux). Our own component kinds read as what they show:
// outline labels as labels named by their caption (a new caption announces
// itself), the swap arrows and the two OK labels as buttons that can be
// pressed, the counters as read-only text, the help box as its text, each
// board line as one row of score, name and races, the window as a frame.
// Called once the window's controls exist.
void makeAccessible(TMainForm& form);
