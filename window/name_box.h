#pragma once

class QLineEdit;

// How many characters typing puts into a name box.
inline constexpr int kMaxTypedNameLength = 10;

// Makes an edit a name box: it holds its text in capitals; typing and
// pasting put in only the first line and stop at 10 characters, while text
// the program puts in is kept whole.
void makeNameBox(QLineEdit* box);
