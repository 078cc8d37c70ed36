#pragma once

#include <cstdint>

class QRadioButton;
class TAlignEdit;
class TGradLabel;
class TImage;
class TMainForm;

// One fly's row: its picture, its radio button, its owner's points and
// points label, its win count and its counter box.
struct FlyRow {
    int number;
    TImage* picture;
    QRadioButton* button;
    int32_t& points;
    TGradLabel* pointsLabel;
    int32_t& wins;
    TAlignEdit* counter;
};

FlyRow flyRow(TMainForm& form, int number); // number 1..6
