#pragma once

#include <QTemporaryDir>

#include "core/app_core.h"
#include "platform/runtime.h"

namespace vl {

/// The least that a settings file holds. Nothing answers at its addresses.
Json testSettingsJson(const QString& edition = "lumetta");
Settings testSettings(const QString& edition = "lumetta");

/// What lies beneath the screens, for tests below the whole app: a headless runtime on a virtual clock,
/// `setup()`, `QVG()` and `metrics()`, in a home of its own. Alerts and usage events are only recorded.
class TestCore {
public:
    struct Options {
        Settings settings = testSettings();
        /// The device's locale, such as "de_AT"; the texts take its language.
        QString language = "en";
        Screen screen;
        /// Changes the runtime's options before it is built, to put in another network, say.
        std::function<void(Runtime::Options&)> adjust;
    };

    struct UsageEvent {
        QString name;
        EventParams params;
    };

    explicit TestCore(Options options);
    TestCore() : TestCore(Options()) {}

    /// Runs frames until that much virtual time has passed.
    void wait(double ms) const;

    RecordingShell& shell() const;

    /// What the device's own dialogs show at the moment.
    QStringList nativeTexts() const;

    /// Closes the oldest kit alert with a button, counted from 1, or with the back key.
    void answerKitAlert(std::optional<int> index);

    QTemporaryDir home;
    std::vector<KitAlert> kitAlerts;
    std::vector<AlertCard> alertCards;
    std::vector<UsageEvent> usageEvents;

private:
    Runtime runtime_;
    AppCore core_;
};

}  // namespace vl
