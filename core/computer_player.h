#pragma once

#include <QString>

// Player 2's name while the computer plays; the names are not swapped then.
inline const QString kComputerName = QStringLiteral("COMPUTER");
