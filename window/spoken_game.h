#pragma once

class TMainForm;

// What a player who listens instead of looking hears, said through the
// window's announcement control without moving the keyboard focus: the keys
// when the window opens and again on F1; each race's winner, both players'
// points and the race count when the race ends; the fly the spider eats and
// its owner's points; a stored name chosen; the end of a game with the
// final points and the board; the board, the help text, the games list and
// the configuration panel as each opens. Called once the window's events are bound, so that each word
// is said after the handler it tells of has run.
void speakTheGame(TMainForm& form);

// The window's keys, as they are said.
extern const char* const kSpokenKeys;
