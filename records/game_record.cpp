#include "window/main_form.h"

void TMainForm::addthisClick() {}
