#include "core/fly_table.h"

#include "window/main_form.h"

FlyRow flyRow(TMainForm& f, int n)
{
    const bool playerOne = n % 2 == 1;
    TImage* pictures[] = { nullptr, f.fly1, f.fly2, f.fly3, f.fly4, f.fly5, f.fly6 };
    QRadioButton* buttons[] = { nullptr, f.R1, f.R2, f.R3, f.R4, f.R5, f.R6 };
    TAlignEdit* counters[] = { nullptr, f.ed1, f.ed2, f.ed3, f.ed4, f.ed5, f.ed6 };
    return FlyRow {
        n,
        pictures[n],
        buttons[n],
        playerOne ? f.p1score : f.p2score,
        playerOne ? f.addscore : f.tot2,
        f.flywins[n],
        counters[n],
    };
}
