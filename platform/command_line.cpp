#include "platform/command_line.h"

#include "platform/build_config.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// The usage line names the program as it was started; only an application
// object knows that, so help makes a short-lived one without a display.
void printHelp(const QCommandLineParser& parser, int argc, char** argv)
{
    QCoreApplication names(argc, argv);
    std::fputs(qPrintable(parser.helpText()), stdout);
}

} // namespace

CommandLine readCommandLine(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("tollivane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLLIVANE_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Bet on six flies racing up a wall."));
    // Our own help option: Qt's adds --help-all, which lists options that a
    // game reading its command line before the display is open cannot take.
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption dataFolder(
        QStringLiteral("data-folder"),
        QStringLiteral("Keep the games and names lists in $XDG_DATA_HOME/tollivane "
                       "(~/.local/share/tollivane) instead of the current folder."));
    parser.addOptions({ help, version, dataFolder });

    CommandLine result;
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "tollivane: %s\nTry 'tollivane --help' for more information.\n",
                     qPrintable(parser.errorText()));
        result.exitStatus = 2;
    } else if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "tollivane: unexpected argument '%s'\nTry 'tollivane --help' for more information.\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        result.exitStatus = 2;
    } else if (parser.isSet(help)) {
        printHelp(parser, argc, argv);
        result.exitStatus = 0;
    } else if (parser.isSet(version)) {
        std::printf("tollivane %s\n", TOLLIVANE_VERSION);
        result.exitStatus = 0;
    }
    result.inDataFolder = parser.isSet(dataFolder);
    return result;
}
