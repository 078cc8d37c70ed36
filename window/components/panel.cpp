/*
 * Paints a panel as nested frames and tells whether such a panel hides a given widget. The setters
 * store values and ask for a repaint; paintEvent() then works inwards from the whole rectangle,
 * taking the bevel colours from two virtual methods that a subclass can override.
 * isCoveredByPanel() uses only the widget tree's geometry, stacking and hidden flags.
 */
#include "window/components/panel.h"

#include "window/components/colours.h"
#include "window/components/bevel.h"

#include <QPainter>

namespace {

constexpr int kSingleBorderEdge = 2;

} // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent), fill(colours::buttonFace)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setColor(const QColor& color)
{
    fill = color;
    update();
}

void TPanel::setBevels(int bevel, Bevel innerBevel, int border, bool single)
{
    bevelWidth = bevel;
    inner = innerBevel;
    borderWidth = border;
    singleBorder = single;
    update();
}

QColor TPanel::highlightColor() const
{
    return colours::buttonHighlight;
}

QColor TPanel::shadowColor() const
{
    return colours::buttonShadow;
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, fill);
    if (singleBorder) {
        drawEdge(p, r, Edge::Sunken);
        r.adjust(kSingleBorderEdge, kSingleBorderEdge, -kSingleBorderEdge, -kSingleBorderEdge);
    }
    drawBevel(p, r, bevelWidth, highlightColor(), shadowColor());
    // With a single border, a bevel of 1 and a border of 2, the inner bevel starts 2 + 1 + 2 = 5
    // pixels from the edge.
    const int band = bevelWidth + borderWidth;
    r.adjust(band, band, -band, -band);
    if (inner == Bevel::Lowered)
        drawBevel(p, r, bevelWidth, shadowColor(), highlightColor());
    else
        drawBevel(p, r, bevelWidth, highlightColor(), shadowColor());
}

bool isCoveredByPanel(const QWidget* widget)
{
    QRect place = widget->rect();
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        // Now in the parent's coordinates, as the siblings' geometry() is.
        place.translate(w->pos());
        const QObjectList& siblings = w->parentWidget()->children();
        // Later children are stacked higher, so the search starts just after `w`. One panel must
        // contain the whole place: two that cover it between them do not count.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* panel = qobject_cast<const TPanel*>(siblings[i]);
            if (panel && !panel->isHidden() && panel->geometry().contains(place))
                return true;
        }
    }
    return false;
}
