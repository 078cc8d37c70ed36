#pragma once

#include <QColor>

// The window's named colours.
namespace colours {
inline const QColor black(0, 0, 0);
inline const QColor white(255, 255, 255);
inline const QColor yellow(255, 255, 0);
inline const QColor aqua(0, 255, 255);
inline const QColor blue(0, 0, 255);
inline const QColor gray(128, 128, 128);
inline const QColor olive(128, 128, 0);
inline const QColor silver(192, 192, 192);
inline const QColor red(255, 0, 0);
// The system colours of a classic desktop.
inline const QColor buttonFace(212, 208, 200);
inline const QColor buttonShadow(128, 128, 128);
inline const QColor buttonHighlight(255, 255, 255);
inline const QColor darkShadow(64, 64, 64); // the outer dark line of a 3-D edge
inline const QColor window(255, 255, 255);
inline const QColor windowText(0, 0, 0);
// The panels' own colours.
inline const QColor gold(228, 206, 81);
inline const QColor cream(248, 235, 126);
inline const QColor parchment(226, 219, 166);
} // namespace colours
