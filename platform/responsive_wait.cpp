/*
 * Polls a wait function from a timer inside a nested event loop while an application-wide event
 * filter drops the input for one widget tree. Work already done at the first look returns at once,
 * with no loop started.
 */
#include "platform/responsive_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace {

// Swallows the input meant for a widget or anything inside it.
class InputStop final : public QObject {
public:
    explicit InputStop(QWidget* busy) : busy(busy) { QCoreApplication::instance()->installEventFilter(this); }
    ~InputStop() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(target);
        // Other events, such as repaints and closing, pass, and so does input for widgets outside
        // `busy`; a null `busy` stops nothing.
        return isInput(event->type()) && widget && busy && (widget == busy || busy->isAncestorOf(widget));
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

    QWidget* busy;
};

} // namespace

bool waitResponsively(QWidget* busy, std::chrono::milliseconds limit, const std::function<bool(int ms)>& waitFor)
{
    QElapsedTimer clock;
    clock.start();
    // Held at 0 once the limit has passed, since a tick may come late and `waitFor` must not get a
    // negative time.
    const auto remaining = [&] { return int(std::max<qint64>(0, limit.count() - clock.elapsed())); };
    if (waitFor(0))
        return true;
    bool done = false;
    {
        const InputStop stop(busy);
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            done = waitFor(0);
            if (done || remaining() == 0)
                loop.quit();
        });
        poll.start(10);
        loop.exec();
    }
    // A loop that was quit early leaves time over: with a limit of 500 ms and a quit at 200, this
    // blocks for up to 300. After a timeout it is one last look.
    return done || waitFor(remaining());
}
