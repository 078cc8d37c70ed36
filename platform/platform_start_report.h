#pragma once

#include <QByteArray>
#include <QString>
#include <QtMessageHandler>
#include <vector>

// From its making until end(), around the making of the application object:
// a Qt platform plugin that cannot start (none installed for the session,
// one named in QT_QPA_PLATFORM that is not there, a compositor that answers
// but fails) ends the program with one line on the standard error and
// status 1, instead of Qt's abort. Qt's own warnings meanwhile are held
// back: said after all when the platform starts, dropped when it does not.
class PlatformStartReport {
public:
    PlatformStartReport();
    ~PlatformStartReport() { end(); }
    void end();
    PlatformStartReport(const PlatformStartReport&) = delete;
    PlatformStartReport& operator=(const PlatformStartReport&) = delete;

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    static inline std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    bool ended = false;
};
