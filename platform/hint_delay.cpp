/*
 * Answers the tooltip wake-up delay from an application-wide proxy style and leaves every other
 * style hint to the base style.
 */
#include "platform/hint_delay.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class HintDelayStyle final : public QProxyStyle {
public:
    explicit HintDelayStyle(int ms) : delay(ms) {}
    int wakeUpDelay() const { return delay; }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return delay;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    int delay;
};

} // namespace

void setHintDelay(int milliseconds)
{
    const auto* current = dynamic_cast<const HintDelayStyle*>(QApplication::style());
    // A repeated delay keeps the style already installed.
    if (current && current->wakeUpDelay() == milliseconds)
        return;
    // QApplication takes ownership of the new style and deletes the old one.
    QApplication::setStyle(new HintDelayStyle(milliseconds));
}
