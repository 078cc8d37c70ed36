#include "window/game_style.h"

#include "window/colours.h"
#include "window/fonts.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

class GameStyle final : public QProxyStyle {
public:
    void setHintDelay(int ms) { hintDelay = ms; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay && hintDelay >= 0)
            return hintDelay;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    // An etched line, shadow over highlight. (Fusion draws this frame from a
    // picture, and reading it would load every image format plugin.)
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect frame = option->rect.adjusted(0, 0, -2, -2);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(colours::buttonHighlight);
        painter->drawRect(frame.translated(1, 1));
        painter->setPen(colours::buttonShadow);
        painter->drawRect(frame);
        painter->restore();
    }

private:
    int hintDelay = -1; // until start-up sets it, Qt's own
};

GameStyle& gameStyle()
{
    useGameLook();
    return *static_cast<GameStyle*>(QApplication::style());
}

} // namespace

void useGameLook()
{
    if (dynamic_cast<const GameStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new GameStyle);
    QApplication::setFont(gameFont(Face::Arial, 11));
    // The face of the game's boxes: a box lays out its text as it is made,
    // before its own font is set, and this way in no other face.
    QApplication::setFont(gameFont(Face::ArialBlack, 15), "QLineEdit");
}

void setHintDelay(int milliseconds)
{
    gameStyle().setHintDelay(milliseconds);
}
