// The app in a process of its own, taken to one screen: vistaloom-bench-probe SETTINGS HOME
// home|account|fight

#include <QCoreApplication>

#include "app/application.h"
#include "bench.h"
#include "drive/driver.h"
#include "drive/sample_match.h"
#include "platform/window.h"
#include "probe_report.h"

namespace vl {
namespace {

void paintHome(const QString& settings, const QString& home) {
    const Application application(Settings::load(settings), Runtime::desktop(home));
    // The application shows nothing until it gets this event, so it has to come before the paint.
    device().system.dispatch(SystemEvent::applicationStart);
    FrameBuffer().paintStage();
    reportAndExit();
}

void paintFrames(Driver& driver, const std::function<bool()>& isOver) {
    // The end is tested before each frame and the paint follows the wait, so nothing is painted if
    // the condition holds at once.
    for (FrameBuffer frame; !isOver(); frame.paintStage())
        driver.wait(kFrameMs);
}

void useApp(const QString& settings, const QString& home, bool fights) {
    Driver driver({.settingsFile = settings, .home = home});
    driver.wait(500);
    driver.tap("Search");
    driver.type("@maxmarvelo");
    driver.enter();
    driver.waitFor("Back");
    // The predicate also does the scrolling: it turns the wheel on each call and ends the loop on
    // the 91st, after 90 painted frames. The count lives inside the lambda.
    paintFrames(driver, [&, frames = 0]() mutable {
        driver.wheel(stage().visibleArea().center(), 60);
        return ++frames > 90;
    });
    if (fights) {
        Random random(7);
        fight::FightShow& show = showMatch(sampleMatch(sampleScript(1, 12, random)));
        paintFrames(driver, [&] { return show.isGameOver(); });
    }
    reportAndExit();
}

}  // namespace
}  // namespace vl

int main(int argc, char** argv) {
    const vl::Desktop desktop(argc, argv, vl::Desktop::Display::None);
    const QStringList arguments = QCoreApplication::arguments();
    // A missing third argument reads as an empty string and takes the same path as "account":
    // search and scroll, but no match.
    if (arguments.value(3) == "home")
        vl::paintHome(arguments.value(1), arguments.value(2));
    else
        vl::useApp(arguments.value(1), arguments.value(2), arguments.value(3) == "fight");
}
