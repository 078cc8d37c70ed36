#include "window/game_style.h"

#include "window/components/colours.h"
#include "window/components/bevel.h"
#include "window/components/fonts.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOption>

namespace {

// Qt hands a smoothed shape of more than 95 spans (a radio button's circle
// on a dense screen) to its thread pool, whose threads then stay alive.
// Clipped to bands of a few device rows, each part is drawn on this thread,
// with the same pixels.
template <typename Draw>
void drawInBands(QPainter& painter, const QRect& area, Draw&& draw)
{
    constexpr int kRowsABand = 8;
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.isIdentity() || !toDevice.isScaling()) {
        draw();
        return;
    }
    const QTransform fromDevice = toDevice.inverted();
    const QRect pixels = toDevice.mapRect(QRectF(area)).toAlignedRect();
    for (int top = pixels.top(); top <= pixels.bottom(); top += kRowsABand) {
        painter.save();
        painter.setClipRect(fromDevice.mapRect(QRectF(pixels.left(), top, pixels.width(), kRowsABand)),
                            Qt::IntersectClip);
        draw();
        painter.restore();
    }
}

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

    // A radio button's and a check box's indicator are smoothed shapes.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)
            drawInBands(*painter, option->rect, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // A disabled radio button's or check box's black caption is embossed:
    // the shadow colour over a highlight copy one pixel right and down. A
    // caption the game has coloured keeps its colour while locked (the awake
    // spider's red "Awake!" is how a locked spider box shows it is awake).
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_RadioButton || element == CE_CheckBox) {
            drawButtonKept(element, option, painter, widget);
            return;
        }
        const bool caption = element == CE_RadioButtonLabel || element == CE_CheckBoxLabel;
        const auto* label = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!caption || !label || (option->state & State_Enabled)
            || option->palette.color(QPalette::Disabled, QPalette::WindowText) != colours::black) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton copy = *label;
        copy.rect.translate(1, 1);
        copy.palette.setColor(QPalette::Disabled, QPalette::WindowText, colours::buttonHighlight);
        QProxyStyle::drawControl(element, &copy, painter, widget);
        copy.rect = label->rect;
        copy.palette.setColor(QPalette::Disabled, QPalette::WindowText, colours::buttonShadow);
        QProxyStyle::drawControl(element, &copy, painter, widget);
    }

    // A group box as the Windows toolkit draws one: an etched frame whose top
    // line runs through the middle of the caption, and the caption inset on
    // it, the line broken around it with a small gap.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox))
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const QFontMetrics metrics = box->fontMetrics;
        const int textHeight = metrics.height();
        const QRect r = box->rect;
        switch (sub) {
        case SC_GroupBoxLabel:
            return QRect(r.left() + kCaptionInset, r.top(),
                         metrics.size(Qt::TextShowMnemonic, box->text).width(), textHeight);
        case SC_GroupBoxFrame:
            return r.adjusted(0, textHeight / 2 - 1, 0, 0);
        case SC_GroupBoxContents:
            return r.adjusted(2, textHeight, -2, -2);
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
        painter->save();
        if (!box->text.isEmpty())
            painter->setClipRegion(QRegion(box->rect) - label.adjusted(-kCaptionGap, 0, kCaptionGap, 0));
        drawEtchedFrame(*painter, subControlRect(control, option, SC_GroupBoxFrame, widget));
        painter->restore();
        drawItemText(painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
    }

private:
    // A radio button or check box is drawn once for each look it takes and
    // kept: the fly buttons, locked and unlocked at every race, then only
    // copy pixels.
    void drawButtonKept(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const qreal ratio = painter->device()->devicePixelRatioF();
        if (!button || option->rect.isEmpty()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QString key = QStringLiteral("tollivane-button %1 %2 %3x%4 %5 %6 %7 %8 %9")
                                .arg(element)
                                .arg(uint(option->state))
                                .arg(option->rect.width())
                                .arg(option->rect.height())
                                .arg(ratio)
                                .arg(option->palette.cacheKey())
                                .arg(painter->font().key(), button->text)
                                .arg(option->direction);
        QPixmap kept;
        if (!QPixmapCache::find(key, &kept)) {
            kept = QPixmap((QSizeF(option->rect.size()) * ratio).toSize());
            kept.setDevicePixelRatio(ratio);
            kept.fill(Qt::transparent);
            QPainter onto(&kept);
            onto.setFont(painter->font());
            QStyleOptionButton atOrigin = *button;
            atOrigin.rect.moveTopLeft(QPoint(0, 0));
            QProxyStyle::drawControl(element, &atOrigin, &onto, widget);
            onto.end();
            QPixmapCache::insert(key, kept);
        }
        painter->drawPixmap(option->rect.topLeft(), kept);
    }

    static constexpr int kCaptionInset = 8;
    static constexpr int kCaptionGap = 2;

    // Shadow over highlight, each a line of one 96-dpi pixel, so that it
    // scales with the rest of the window. (Fusion draws this frame from a
    // picture, and reading it would load every image format plugin.)
    static void drawEtchedFrame(QPainter& painter, const QRect& r)
    {
        const QRect shadow = r.adjusted(0, 0, -1, -1);
        drawBevel(painter, shadow.translated(1, 1), 1, colours::buttonHighlight, colours::buttonHighlight);
        drawBevel(painter, shadow, 1, colours::buttonShadow, colours::buttonShadow);
    }

    int hintDelay = -1; // until the window sets it, Qt's own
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
    QApplication::setFont(fonts::dialogs());
    // The face of the game's boxes: a box lays out its text as it is made,
    // before its own font is set, and this way in no other face.
    QApplication::setFont(fonts::boxes(), "QLineEdit");
}

void setHintDelay(int milliseconds)
{
    gameStyle().setHintDelay(milliseconds);
}
