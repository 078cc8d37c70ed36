#pragma once

#include "core/game_state.h"

class QRadioButton;
class TImage;
class TMainForm;

// One fly's row: its picture, its radio button and the player who may back it.
struct FlyRow {
    int number;
    TImage* picture;
    QRadioButton* button;
    Player owner;
};

FlyRow flyRow(TMainForm& form, int number); // number 1..6
