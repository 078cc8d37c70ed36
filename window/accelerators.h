#pragma once

class QAbstractButton;
class QWidget;

// Makes a button's Alt accelerator click it at once, as the key goes down,
// instead of a tenth of a second later. So keys pressed in quick succession
// act in their order, each on the window as the one before left it: Alt+S
// then Alt+R never resets the race that the first key started.
void clickAtOnceByAccelerator(QAbstractButton* button);

// Alt with a character is an accelerator or nothing: it never types into
// this box, also when no enabled button has that accelerator. (AltGr, which
// types @ or € on many keyboards, is no Alt.)
void typeNothingWithAlt(QWidget* box);
