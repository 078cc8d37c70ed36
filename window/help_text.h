#pragma once

#include <QStringList>

// The 47 lines of the scrolling help, as the help box holds them.
QStringList helpText();
