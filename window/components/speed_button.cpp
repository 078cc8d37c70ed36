#include "window/components/speed_button.h"

#include "window/colours.h"
#include "window/components/bevel.h"

#include <QPainter>

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), colours::buttonFace);
    const bool down = isDown();
    drawEdge(p, rect(), down ? Edge::Sunken : Edge::Raised);
    drawButtonCaption(p, rect(), text(), down, isEnabled(),
                      { palette().color(QPalette::ButtonText), colours::buttonHighlight, colours::buttonShadow });
}
