#pragma once

// A screen reader is told of a control's focus before its caret.
//
// An edit given the focus moves its caret and selection as the focus
// arrives, and Qt tells those before it tells the focus. Orca then takes the
// caret's move for the focus change: it reads the line at the caret and
// never says the control, so an empty name box is entered in silence. The
// caret and selection events of a control that has the focus but has not
// yet been told as focused wait until its focus event has gone out.
// Installed once, before the first control is made. (Qt tells nothing
// without a screen reader, so the desktop suite's Orca test shows it.)
void tellFocusBeforeCaret();
