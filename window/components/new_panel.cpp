/*
 * Gives each panel its own pair of bevel colours, starting from the standard button highlight and
 * shadow.
 */
#include "window/components/new_panel.h"

#include "window/components/colours.h"

TNewPanel::TNewPanel(QWidget* parent)
    : TPanel(parent), highlight(colours::buttonHighlight), shadow(colours::buttonShadow)
{
}

void TNewPanel::setBevelColors(const QColor& h, const QColor& s)
{
    highlight = h;
    shadow = s;
    update();
}
