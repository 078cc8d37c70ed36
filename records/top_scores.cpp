#include "window/main_form.h"

void TMainForm::LoadTopScores() {}
void TMainForm::EnterTopScore() {}
