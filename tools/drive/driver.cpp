/*
 * Runs the whole application headless on a virtual clock and lets a caller steer its life cycle.
 * The constructor prepares a home and, unless settings are given, a sandbox; launch then builds
 * the application and stop destroys it. Home, sandbox and the time of the last stop outlive the
 * application, so a restart finds the same files and service.
 */
#include "drive/driver.h"

#include <QFile>

#include "app/application.h"
#include "core/globals.h"
#include "core/setup.h"
#include "engine/display/shapes.h"

namespace vl {
namespace {

// An unreadable file parses as empty input and takes the path for invalid settings. The edition is
// set after the merge and so wins over a GAME_NAME in the options.
Settings readSettings(const QString& path, const Driver::Options& options) {
    QFile file(path);
    const Json json = Json::parse(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (!json.isObject())
        return Settings::load(path);  // It says what is wrong.
    json.merge(options.settings);
    if (!options.edition.isEmpty())
        json.set("GAME_NAME", options.edition);
    return Settings::from(json, path);
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)), stoppedAtMs_(Runtime::kVirtualStart * 1000) {
    if (options_.home.isEmpty())
        options_.home = ownHome_.path();
    if (options_.settingsFile.isEmpty()) {
        // The sandbox asks the driver for the time, which also works between two applications. It
        // must exist before launch, which reads the settings file it provides.
        sandbox_ = std::make_unique<Sandbox>(Sandbox::Options{
            .home = home() + "/sandbox", .seed = options_.seed, .repeatable = true, .clock = [this] {
                return unixMs();
            }});
        options_.settingsFile = sandbox_->settingsPath();
        call(options_.prepare, *sandbox_);
    }
    launch();
}

Driver::~Driver() {
    if (application_)
        device().system.dispatch(SystemEvent::applicationExit);
    stop();
}

void Driver::launch() {
    Runtime::Options runtime = Runtime::headless(home());
    // Rounds up to whole seconds, so the clock never steps back over a restart: a stop at 1500 ms
    // leads to a start at 2 s.
    runtime.loop.virtualStart = (stoppedAtMs_ + 999) / 1000;
    runtime.loop.seed = options_.seed;
    runtime.screen = options_.screen;
    runtime.device.identity.locale = QLocale(options_.language);
    // Fetched before the runtime is moved away. The driver only borrows the speaker, so the
    // pointer is renewed at every launch.
    speaker_ = static_cast<SilentSpeaker*>(runtime.device.speaker.get());
    QV_Main::Options start;
    if (options_.start == Start::EmptyStage)
        start.afterSplashScene.reset();

    application_ = std::make_unique<Application>(readSettings(options_.settingsFile, options_),
                                                 std::move(runtime), start);
    // The exchange empties the option, so the given save is written at the first launch only and a
    // restart keeps what the application stored. It has to be in place before applicationStart.
    if (const Json save = std::exchange(options_.save, {}); save.isObject())
        device().files().write({Folder::Documents, "save_state.json"}, save.encode());
    device().system.dispatch(SystemEvent::applicationStart);
    if (options_.start == Start::EmptyStage)
        setDark(setup().isDark());
    wait(0);
}

void Driver::stop() {
    // Read while the loop still exists; afterwards unixMs falls back on this value.
    stoppedAtMs_ = unixMs();
    application_.reset();
}

qint64 Driver::unixMs() const {
    return Loop::exists() ? loop().unixMs() : stoppedAtMs_;
}

Sandbox& Driver::sandbox() const {
    if (!sandbox_)
        throw DriveError("there is no sandbox when settings are given");
    return *sandbox_;
}

RecordingShell& Driver::shell() const {
    return static_cast<RecordingShell&>(device().shell());
}

void Driver::suspend() {
    // Ends a touch in progress, so that no finger stays down across the suspension.
    stage().input().cancelTouch();
    device().system.dispatch(SystemEvent::applicationSuspend);
}

void Driver::resume(qint64 secondsAway) {
    // The calendar moves first, so that the handlers of the resume event already see the later
    // time.
    loop().skipCalendar(secondsAway);
    device().system.dispatch(SystemEvent::applicationResume);
    wait(kFrameMs);
}

void Driver::restart() {
    device().system.dispatch(SystemEvent::applicationExit);
    killAndRestart();
}

// Skips the exit event that restart sends, so the application gets no chance to react to its end.
void Driver::killAndRestart() {
    stop();
    launch();
}

// The setup can only toggle its scheme, hence the comparison. The backdrop is rebuilt either way,
// because its colour is fixed when it is made.
void Driver::setDark(bool dark) {
    if (dark != setup().isDark())
        setup().switchColorScheme();
    backdrop_.clean();
    const QRectF area = stage().visibleArea();
    backdrop_ = stage().add<Rect>(area.size(), setup().COLOR_PRIMARY).at(area.center());
    backdrop_->toBack();
}

// Keeps only the path of each held request, so "/info?id=1" is listed as "/info". Without a
// sandbox the list is empty.
QStringList Driver::heldBack() const {
    QStringList paths;
    for (const QString& target : sandbox_ ? sandbox_->heldRequests() : QStringList())
        paths << QUrl(target).path();
    return paths;
}

void Driver::beforeFrame() {
    if (sandbox_)
        sandbox_->tick();
}

}  // namespace vl
