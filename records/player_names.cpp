#include "window/main_form.h"

void TMainForm::P1editClick() {}
void TMainForm::P2editClick() {}
void TMainForm::P1editExit() {}
void TMainForm::P2editExit() {}
void TMainForm::NamesClick(int) {}
void TMainForm::NamesKeyDown(int) {}
void TMainForm::L2Click() {}
