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

namespace fonts {
QFont dialogs() { return gameFont(Face::Arial, 11); }
QFont captionBar() { return gameFont(Face::Arial, 11, Bold); }
QFont window() { return gameFont(Face::ArialBlack, 19); }
QFont boxes() { return gameFont(Face::ArialBlack, 15); }
QFont title() { return gameFont(Face::ArialBlack, 67, Bold | Italic); }
QFont barCaption() { return gameFont(Face::Arial, 21, Bold); }
QFont barFigure() { return gameFont(Face::Arial, 32, Bold); }
QFont commandButton() { return gameFont(Face::ArialBlack, 16); }
QFont nameBarMark() { return gameFont(Face::ArialBlack, 11); }
QFont boardHeading() { return gameFont(Face::Arial, 32, Bold); }
QFont boardEntry() { return gameFont(Face::TimesNewRoman, 32, Bold); }
QFont boardOk() { return gameFont(Face::Arial, 32, Bold | Underline); }
QFont configOk() { return gameFont(Face::Arial, 59, Bold | Underline); }
QFont updateButton() { return gameFont(Face::ArialBlack, 19, Underline); }
QFont helpText() { return gameFont(Face::ArialBlack, 16, Bold); }
QFont spiderAwake() { return gameFont(Face::ArialBlack, 27, Bold); }
} // namespace fonts
