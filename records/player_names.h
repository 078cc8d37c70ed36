#pragma once

#include <QString>

// The names Start and Update put into an empty name box.
inline const QString kPlayer1DefaultName = QStringLiteral("Player1");
inline const QString kPlayer2DefaultName = QStringLiteral("Player2");

// Whether leaving a name box stores its name. Default names are never
// stored; nor, for Player 1, a name that sorts at or before one blank (empty,
// one blank, or beginning with a control character). Player 2's one blank is.
bool isStorableName(int player, const QString& name);
