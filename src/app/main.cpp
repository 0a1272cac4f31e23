/*
 * Reads the command line, sets up the desktop and the app, and runs until the window's loop
 * returns. The settings are loaded before any display is opened, and a settings error from any
 * step ends in a message and the exit code for bad usage.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <iostream>

#include "app/application.h"
#include "platform/window.h"

namespace vl {
namespace {

constexpr int kBadUsage = 2;

struct Launch {
    Settings settings;
    QString home;
};

/// Needs no display, so that the help and any complaint about the settings reach a bare terminal too.
Launch readCommandLine(int& argc, char** argv) {
    // Ends with this function, because Qt allows one application object at a time and the desktop
    // needs its own afterwards.
    const QCoreApplication terminal(argc, argv);
    QCoreApplication::setApplicationName("vistaloom");
    const QString usualSettings =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/vistaloom/settings.json";

    QCommandLineParser parser;
    parser.setApplicationDescription("Analytics on public social-media accounts.");
    parser.addHelpOption();
    parser.addOptions(
        {{"settings", "The settings file, in place of " + usualSettings + '.', "FILE", usualSettings},
         {"home", "The folder for the app's documents and temporary files.", "DIR"}});
    parser.process(terminal);
    // showHelp() ends the process, so nothing below runs after a stray argument.
    if (!parser.positionalArguments().isEmpty())
        parser.showHelp(kBadUsage);
    return {Settings::load(parser.value("settings")), parser.value("home")};
}

int run(int& argc, char** argv) {
    const Launch launch = readCommandLine(argc, argv);
    Desktop desktop(argc, argv);
    Runtime::Options runtime = Runtime::desktop(launch.home);
    runtime.screen = desktop.phoneScreen();
    // Declared after the desktop, so it is destroyed first, while the desktop still stands.
    const Application application(launch.settings, std::move(runtime));
    return desktop.run(("Vistaloom " + launch.settings.window_title_suffix).trimmed(), "app_icon.png");
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) {
    try {
        return vl::run(argc, argv);
    } catch (const vl::SettingsError& error) {
        std::cerr << "vistaloom: " << error.what() << '\n';
        return vl::kBadUsage;
    }
}
