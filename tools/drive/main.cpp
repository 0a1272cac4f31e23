// Runs the real app, headless and on a virtual clock, through a script.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <iostream>

#include "core/number_text.h"
#include "drive/script.h"
#include "platform/window.h"

namespace vl {
namespace {

// Zero and negative numbers are refused along with text that is no number, and the message names
// the option at fault.
double positiveNumber(const QString& text, const char* option) {
    const auto number = parseNumber(text);
    if (!number || *number <= 0)
        throw DriveError(QString("%1 does not take \"%2\"").arg(option, text));
    return *number;
}

/// The size is that of a device, whose shape alone counts: the content area fills it one way.
Screen screenOf(const QString& size, const QString& scale) {
    // The height is everything after the first x, so a third part is not silently dropped, and
    // "640" alone leaves an empty height, which is no number.
    const QSizeF device(positiveNumber(size.section('x', 0, 0), "--screen"),
                        positiveNumber(size.section('x', 1), "--screen"));
    // Keeps the shape and makes the size just large enough to cover the content area, so 640x1385
    // and 1280x2770 give the same screen.
    return {.size = device.scaled(kContentSize, Qt::KeepAspectRatioByExpanding),
            .pixelScale = positiveNumber(scale, "--scale")};
}

QString readScript(const QString& name) {
    QFile file(name);
    // Only a bare "-" means standard input; a file of that name can still be given as "./-".
    if (!(name == "-" ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly)))
        throw DriveError(name + ": " + file.errorString());
    return QString::fromUtf8(file.readAll());
}

/// QLocale takes a name that it does not know for the C locale, which would hide a mistyped one.
QString localeName(const QString& name) {
    // The C locale itself can be asked for, but only by its exact name.
    if (QLocale(name).language() == QLocale::C && name != "C")
        throw DriveError(QString("--language does not take \"%1\"").arg(name));
    return name;
}

void run() {
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Vistaloom without a window, through a script.");
    parser.addHelpOption();
    parser.addOptions({{"settings", "The settings file; without one, a sandbox is started.", "FILE"},
                       {"home", "The folder for the app's documents and temporary files.", "DIR"},
                       {"screen", "The screen's size.", "WxH", "640x1385"},
                       {"scale", "Pixels per content unit.", "N", "1"},
                       {"language", "The device's locale, such as pt_BR or de.", "LOCALE", "en"},
                       {"edition", "In place of the settings' GAME_NAME.", "CODE"},
                       {"seed", "The seed of the app's random source and of the sandbox.", "N", "1"}});
    parser.addPositionalArgument("SCRIPT", "A file with one command a line, or - for standard input.");
    // Handles --help and unknown options by itself: it prints a message and exits the program.
    parser.process(*QCoreApplication::instance());
    // Also exits, with status 2, so below this point there is exactly one script name.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    // Read before the driver exists, so that an unreadable script fails without starting the app.
    const QString script = readScript(parser.positionalArguments().first());
    // The members must stand in the order in which Options declares them. Options not given arrive
    // as empty strings unless they have a default above; an empty settings file is what brings up
    // the sandbox.
    Driver driver({.edition = parser.value("edition"),
                   .language = localeName(parser.value("language")),
                   .screen = screenOf(parser.value("screen"), parser.value("scale")),
                   .seed = parser.value("seed").toULongLong(),
                   .settingsFile = parser.value("settings"),
                   .home = parser.value("home")});
    // When this returns or throws, the driver is destroyed on the way out of run(), so the app
    // makes its ordinary exit in either case.
    runScript(driver, script, std::cout);
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) {
    // Made before run(), which needs the application object, and outlives the driver created
    // there.
    const vl::Desktop desktop(argc, argv, vl::Desktop::Display::None);
    try {
        vl::run();
    } catch (const std::runtime_error& error) {
        // Every DriveError is a runtime_error and ends here with its full message. Status 1 thus
        // means a failed run, and 2 a wrong call.
        std::cerr << "vistaloom-drive: " << error.what() << '\n';
        return 1;
    }
}
