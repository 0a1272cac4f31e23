// Writes a picture of every screen and widget, dark and light.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <iostream>

#include "engine/base/log.h"
#include "gallery/gallery.h"
#include "platform/window.h"

namespace vl {
namespace {

// Missing resources and failed exhibits both add to this; main only asks whether it is zero.
int faults = 0;

/// Of the app's log only what spoils a picture is shown.
void watchLog(QtMsgType type, const QMessageLogContext& context, const QString& line) {
    const bool isMissingResource = qstrcmp(context.category, kResourceLog) == 0;
    // Only a missing resource counts as a fault. The other lines let through below are printed but
    // leave the exit code alone.
    faults += isMissingResource;
    if (isMissingResource || type == QtFatalMsg || line.contains("Translation not found") ||
        line.contains("too long"))
        std::cerr << line.toStdString() << '\n';
}

// Needs the application object to exist already, as the parser takes its arguments from it. Bad
// arguments end the program here with code 2.
void run() {
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a picture of every screen and widget, dark and light.");
    parser.addHelpOption();
    parser.addOptions({{"scale", "Pixels per content unit.", "N", "1"},
                       {"share", "Only the I-th of every N exhibits, to spread the work.", "I/N", "1/1"}});
    parser.addPositionalArgument("DIR", "The folder to write into.");
    parser.addPositionalArgument("PATTERN", "Only the exhibits whose names match this regular expression.",
                                 "[PATTERN]");
    parser.process(*QCoreApplication::instance());
    // A missing argument reads as an empty string: no folder leads to the help text, while an
    // empty pattern matches every exhibit.
    const QString folder = parser.positionalArguments().value(0);
    const QRegularExpression pattern(parser.positionalArguments().value(1));
    // "2/3" gives 2 and 3. A lone "2" gives 0 shares and is turned down below, so the remainder
    // taken in the loop never divides by zero.
    const int share = parser.value("share").section('/', 0, 0).toInt();
    const int shares = parser.value("share").section('/', 1).toInt();
    // mkpath comes last so that no folder is made for arguments that are turned down.
    if (folder.isEmpty() || !pattern.isValid() || share < 1 || share > shares || !QDir().mkpath(folder))
        parser.showHelp(2);

    int count = 0;
    for (const Exhibit* exhibit : Exhibit::all()) {
        // Only matching exhibits are counted, so the shares divide what the pattern leaves. With
        // "2/3" the second, fifth and eighth matches are shown.
        if (!pattern.match(exhibit->name).hasMatch() || count++ % shares != share - 1)
            continue;
        std::cout << exhibit->name.toStdString() << std::endl;
        try {
            exhibit->exhibitInto(folder, parser.value("scale").toDouble());
        } catch (const std::runtime_error& error) {
            // A failed exhibit is reported and counted, and the rest still run.
            std::cerr << exhibit->name.toStdString() << ": " << error.what() << '\n';
            ++faults;
        }
    }
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) {
    // Installed first, so that messages logged while the desktop starts pass through it too.
    qInstallMessageHandler(vl::watchLog);
    const vl::Desktop desktop(argc, argv, vl::Desktop::Display::None);
    vl::run();
    return vl::faults == 0 ? 0 : 1;
}
