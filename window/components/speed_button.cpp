/*
 * Paints a text button through kept drawings. paintEvent() picks one by the button's state and
 * hands it both a function that draws the look and a name that identifies it. A changed caption,
 * text colour or font gives a different name.
 */
#include "window/components/speed_button.h"

#include "window/components/colours.h"
#include "window/components/bevel.h"

#include <QPainter>

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

QString TSpeedButton::lookName() const
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(text())
        .arg(isDown())
        .arg(isEnabled())
        .arg(palette().color(QPalette::ButtonText).rgba())
        .arg(font().key());
}

CachedDrawing::Draw TSpeedButton::currentLook() const
{
    return [area = rect(), text = text(), down = isDown(), enabled = isEnabled(), font = font(),
            textColour = palette().color(QPalette::ButtonText)](QPainter& p) {
        p.fillRect(area, colours::buttonFace);
        drawEdge(p, area, down ? Edge::Sunken : Edge::Raised);
        p.setFont(font);
        drawButtonCaption(p, area, text, down, enabled, { textColour, colours::buttonHighlight, colours::buttonShadow });
    };
}


void TSpeedButton::paintEvent(QPaintEvent*)
{
    // Down counts 1 and enabled counts 2, so a disabled button that is up uses drawing 0 and an
    // enabled, pressed one drawing 3.
    drawings[int(isDown()) + 2 * int(isEnabled())].paint(*this, [this] { return currentLook(); }, lookName());
}
