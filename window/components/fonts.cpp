#include "window/components/fonts.h"

#include <QStringList>

QFont gameFont(Face face, int pixelHeight, unsigned style)
{
    QFont font;
    switch (face) {
    case Face::Arial:
        font.setFamilies(QStringList({ "Liberation Sans", "Arial" }));
        font.setWeight((style & Bold) ? QFont::Bold : QFont::Normal);
        break;
    case Face::ArialBlack:
        // No free face is metric-compatible with Arial Black: the heaviest
        // weight of the Arial-compatible face, its bold, comes closest. Asked
        // for as bold, it is the very font of Arial bold at the same height,
        // which the window then loads once.
        font.setFamilies(QStringList({ "Liberation Sans", "Arial Black" }));
        font.setWeight(QFont::Bold);
        break;
    case Face::TimesNewRoman:
        font.setFamilies(QStringList({ "Liberation Serif", "Times New Roman" }));
        font.setWeight((style & Bold) ? QFont::Bold : QFont::Normal);
        break;
    }
    font.setPixelSize(pixelHeight);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
