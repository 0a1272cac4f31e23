/*
 * Builds the headless runtime and then the app's core on it, and finally replaces alerts and
 * analytics by recorders that fill the public lists. Time passes only when a test runs frames
 * through wait().
 */
#include "support/test_core.h"

namespace vl {
namespace {

class RecordedAnalytics : public Analytics {
public:
    explicit RecordedAnalytics(std::vector<TestCore::UsageEvent>& events) : events_(events) {}
    void logEvent(const QString& name, const EventParams& params) override {
        events_.push_back({name, params});
    }

private:
    // Refers to TestCore's own list, which is declared before the runtime and the core and so is
    // destroyed after them.
    std::vector<TestCore::UsageEvent>& events_;
};

QStringList textsIn(const Group& group) {
    QStringList texts;
    for (const Node* child : group.children()) {
        // A group adds its children's texts in their order, never its own description.
        if (const auto* inner = dynamic_cast<const Group*>(child))
            texts << textsIn(*inner);
        else if (!child->description().isEmpty())
            texts << child->description();
    }
    return texts;
}

Runtime::Options runtimeFor(const TestCore::Options& options, const QString& home) {
    Runtime::Options runtime = Runtime::headless(home);
    runtime.screen = options.screen;
    runtime.device.identity.locale = QLocale(options.language);
    // Comes last, so a test can override the screen and the locale too.
    call(options.adjust, runtime);
    return runtime;
}

}  // namespace

Json testSettingsJson(const QString& edition) {
    const Json json = Json::parse(R"({
        "API_URL": "http://127.0.0.1:1/", "signing_secret": "test-secret", "connectivity_host": "127.0.0.1:1",
        "default_words": {"mode": "no-mode", "coins": "no-coins", "amount": "no-amount", "mod4": "no-mod4"}
    })");
    json.set("GAME_NAME", edition);
    json.set("web_hosts", Json::object({{"Youtube", "http://127.0.0.1:1"}}));
    // A known edition's own network needs a host as well; it joins the one set above.
    if (const Edition* own = findEdition(edition))
        json["web_hosts"].set(own->social_network, "http://127.0.0.1:1");
    return json;
}

Settings testSettings(const QString& edition) {
    return Settings::from(testSettingsJson(edition), "the tests' settings");
}

// The runtime's path comes from `home`, which must stay declared before it.
TestCore::TestCore(Options options) : runtime_(runtimeFor(options, home.path())), core_(options.settings) {
    QVG().showAlert = [this](KitAlert alert) { kitAlerts.push_back(std::move(alert)); };
    QVG().alert = [this](AlertCard card) { alertCards.push_back(std::move(card)); };
    QVG().analytics = std::make_unique<RecordedAnalytics>(usageEvents);
}

void TestCore::wait(double ms) const {
    const double end = loop().elapsedMs() + ms;
    // The tolerance keeps rounding in the summed frame times from costing an extra frame.
    while (loop().elapsedMs() + kTimeToleranceMs < end)
        loop().advance();
}

RecordingShell& TestCore::shell() const {
    return dynamic_cast<RecordingShell&>(device().shell());
}

QStringList TestCore::nativeTexts() const {
    return textsIn(stage().systemLayer());
}

void TestCore::answerKitAlert(std::optional<int> index) {
    ASSERT_FALSE(kitAlerts.empty()) << "No alert is open";
    const KitAlert alert = kitAlerts.front();
    // Removed before its callback runs, since that may open another alert and so change the list.
    kitAlerts.erase(kitAlerts.begin());
    call(alert.onClose, KitAlert::Result{index});
}

}  // namespace vl
