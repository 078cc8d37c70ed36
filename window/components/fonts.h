#pragma once

#include <QFont>

// The three faces the window is designed with, mapped to free fonts that
// the set-up installs. Heights are em heights in 96-dpi pixels.
enum class Face { Arial, ArialBlack, TimesNewRoman };

enum FontStyle : unsigned {
    Regular = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
};

QFont gameFont(Face face, int pixelHeight, unsigned style = Regular);

