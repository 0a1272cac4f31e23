/*
 * Starts the sandbox from the command line and keeps it serving until the event loop ends. Options
 * are checked before the sandbox is made, and a `Failure` while it is set up goes to the error
 * stream with exit code 1.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextStream>

#include "sandbox/sandbox.h"

int main(int argc, char** argv) {
    // The sandbox paints pictures but opens no window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this is constructed, so the variable must be set before.
    const QGuiApplication application(argc, argv);

    const QString usualHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vistaloom-sandbox";
    const QCommandLineOption home("home", "The folder of its state and of the app's settings.json.", "DIR",
                                  usualHome);
    const QCommandLineOption port("port", "The port; by default that of the last run, or any free one.", "N",
                                  "0");
    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        "A local backend and public pages for Vistaloom, filled with sample data.");
    arguments.addHelpOption();
    arguments.addOptions({home, port});
    arguments.process(application);

    bool isPort = false;
    const quint16 portNumber = arguments.value(port).toUShort(&isPort);
    // `toUShort` rejects text and numbers above 65535, but 0 passes, as it is the default.
    // `showHelp` ends the program with exit code 2.
    if (!isPort || !arguments.positionalArguments().isEmpty())
        arguments.showHelp(2);

    // Every change is on disk before it is answered, so any signal may end the program.
    try {
        const vl::Sandbox sandbox({.home = arguments.value(home), .port = portNumber, .logsRequests = false});
        QTextStream(stdout) << "Serving sample data at " << sandbox.address()
                            << "; the app's settings are in " << sandbox.settingsPath() << Qt::endl;
        return QGuiApplication::exec();
    } catch (const vl::sandbox::Failure& failure) {
        QTextStream(stderr) << failure.what() << Qt::endl;
        return 1;
    }
}
