#include "window/components/new_panel.h"

TNewPanel::TNewPanel(QWidget* parent)
    : TPanel(parent), highlight(palette().color(QPalette::Light)), shadow(palette().color(QPalette::Dark))
{
}

void TNewPanel::setBevelColors(const QColor& h, const QColor& s)
{
    highlight = h;
    shadow = s;
    update();
}
