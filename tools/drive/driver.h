#pragma once

#include <QTemporaryDir>

#include "core/json.h"
#include "drive/hands.h"
#include "sandbox/sandbox.h"

namespace vl {

class Application;
class RecordingShell;
class SilentSpeaker;

/// The real app, headless and on a virtual clock, with a sandbox of its own. Both `vistaloom-drive` and the
/// tests are built on it. Its end is an ordinary exit, which saves.
class Driver : public Hands {
public:
    enum class Start {
        MainScene,
        /// Everything runs, but the stage holds only a backdrop: for showing one view by itself.
        EmptyStage,
    };

    struct Options {
        Start start = Start::MainScene;
        QString edition;
        /// The device's locale, such as "pt_BR" or "de": the texts take its language, and dates, times and
        /// numbers its whole form, as on a real device.
        QString language = "en";
        Screen screen;
        /// Of the app's random source and of its own sandbox.
        quint64 seed = 1;
        /// Members that are laid over those of the settings file.
        Json settings;
        /// Written as the save record before the first start.
        Json save;
        /// In place of the sandbox's settings; there is no sandbox then.
        QString settingsFile;
        /// In place of a folder that goes with the driver.
        QString home;
        /// Steers the sandbox before the app starts.
        std::function<void(Sandbox&)> prepare;
    };

    Driver() : Driver(Options()) {}
    explicit Driver(Options options);
    ~Driver() override;

    bool hasSandbox() const { return sandbox_ != nullptr; }
    Sandbox& sandbox() const;
    RecordingShell& shell() const;
    SilentSpeaker& speaker() const { return *speaker_; }

    void suspend();

    /// The calendar moves on by the time spent away.
    void resume(qint64 secondsAway = 0);

    /// Exits and starts again on the same home and sandbox.
    void restart();

    /// Likewise without the exit event, so that nothing is saved.
    void killAndRestart();

    /// Applies the dark or the light scheme, whichever number it has in this edition. On an empty stage only.
    void setDark(bool dark);

    const QString& home() const { return options_.home; }
    quint64 seed() const { return options_.seed; }

protected:
    QStringList heldBack() const override;
    void beforeFrame() override;

private:
    void launch();
    void stop();
    qint64 unixMs() const;

    Options options_;
    QTemporaryDir ownHome_;
    qint64 stoppedAtMs_;
    std::unique_ptr<Sandbox> sandbox_;
    std::unique_ptr<Application> application_;
    SilentSpeaker* speaker_ = nullptr;
    Weak<Node> backdrop_;
};

}  // namespace vl
