/*
 * Maps a fly's number to its picture, button and owner; slot 0 only keeps indexes equal to fly
 * numbers.
 */
#include "core/fly_table.h"

#include "window/main_form.h"

FlyRow flyRow(TMainForm& f, int n)
{
    TImage* pictures[] = { nullptr, f.fly1, f.fly2, f.fly3, f.fly4, f.fly5, f.fly6 };
    QRadioButton* buttons[] = { nullptr, f.R1, f.R2, f.R3, f.R4, f.R5, f.R6 };
    return FlyRow { n, pictures[n], buttons[n], ownerOf(n) };
}
