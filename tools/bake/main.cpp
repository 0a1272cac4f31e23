// Turns one folder of text sources in assets/ into the resources that the app loads.

#include <QGuiApplication>

#include <cstdio>
#include <map>

#include "bake/cel.h"
#include "bake/fighters/fighters.h"
#include "bake/pictures.h"
#include "bake/sheets.h"
#include "bake/sounds.h"

using namespace vl::bake;

// Returns 0 when the step is done, 1 when a source cannot be baked and 2 for a wrong command line.
int main(int argc, char** argv) {
    const std::map<QString, void (*)(const QDir&, Output&)> steps{
        {"pictures", bakeDrawings}, {"glyphs", bakeGlyphs}, {"lettering", bakeLettering},
        {"sheets", bakeSheets},     {"sounds", bakeSounds}, {"translations", bakeTranslations},
        {"fighters", bakeFighters},
    };

    // Has to come before the application is constructed, which is when Qt chooses its platform.
    // This one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // value() gives an empty string when the argument is missing, so the lookup may run before the
    // count is checked.
    const auto step = steps.find(arguments.value(1));
    if (arguments.size() != 5 || step == steps.end()) {
        std::fputs("usage: vistaloom-bake STEP SOURCE_FOLDER RESOURCE_FOLDER MANIFEST\n", stderr);
        return 2;
    }

    try {
        Output output(arguments[3], arguments[4]);
        step->second(QDir(arguments[2]), output);
        // Reached only if the step did not throw: after an error the old manifest stays and no
        // stale file is removed.
        output.finish();
    } catch (const Error& error) {
        std::fprintf(stderr, "vistaloom-bake: %s\n", error.what());
        return 1;
    }
}
