/*
 * Swaps in a message handler that keeps Qt's messages in a static list, then puts the earlier
 * handler back and replays them through it; a fatal message ends the process on the spot.
 */
#include "platform/platform_start_report.h"

#include <cstdio>
#include <cstdlib>

PlatformStartReport::PlatformStartReport()
{
    previous = qInstallMessageHandler(&PlatformStartReport::hold);
}

void PlatformStartReport::end()
{
    if (ended)
        return;
    ended = true;
    // Restored before the replay, so a message logged meanwhile is not pushed into `held` while
    // the loop walks it.
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previous)
            previous(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
    held.clear();
}

void PlatformStartReport::hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("tollivane: cannot open a display (no Qt platform plugin for it could start)\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.push_back({ type, QByteArray(context.category), text });
}
