/*
 * Decides when to ask the player for a review and shows the prompt. `QV_Review` goes by the
 * installation's age and the number of openings; `QV_SmartReview` keeps its own count of starts
 * and resumes and the time it last asked. Both end in `showPrompt`, which chooses between the
 * system's pop-up and the app's alert. The state lives in the save file, so the pauses outlast a
 * restart.
 */
#include "services/review.h"

#include "core/globals.h"
#include "core/number_text.h"
#include "core/setup.h"
#include "core/store.h"
#include "core/times.h"
#include "engine/base/loop.h"
#include "platform/device.h"
#include "platform/plugins/plugins.h"
#include "platform/plugins/store_service.h"

namespace vl {
namespace {

constexpr qint64 kPauseAfterPrompt = 180 * kDaySeconds;
constexpr qint64 kSmartPause = 120 * kDaySeconds;
constexpr double kFirstIosWithPopUp = 10.3;

enum class Prompt { SystemPopUp, OwnAlert };

void logReview(const QString& action) {
    logEvent("App Review", {{"action", action}, {"device", setup().DEVICE_STORE}});
}

bool hasSystemPopUp() {
    const Device::Identity& identity = device().identity();
    // Four characters hold the major and minor version: "10.3.1" gives 10.3, which is just enough.
    // A version that cannot be parsed counts as 0 and leads to the app's own alert.
    return identity.platformName == "ios" &&
           parseNumber(identity.platformVersion.left(4)).value_or(0) >= kFirstIosWithPopUp;
}

// Returns as soon as the prompt is requested, not when the player has answered; the result says
// which kind it was.
Prompt showPrompt() {
    if (hasSystemPopUp()) {
        plugins().store->requestReview();
        logReview("prompted iOS 13 and up");
        return Prompt::SystemPopUp;
    }
    showAlert({.title = translate("how_we_doing"),
               .message = translate("leave_review"),
               .buttons = {translate("sure"), translate("no_thanks")},
               .onClose = [](KitAlert::Result result) {
                   if (result.index == 1)
                       showStoreRating();
                   logReview(result.index == 1 ? "accepted" : "no thanks");
               }});
    logReview("prompted");
    return Prompt::OwnAlert;
}

}  // namespace

void QV_Review::prompt_review() const {
    // Without a creation date the age is 0 hours.
    const double hoursOld = (now() - saveFile().create_date().value_or(now())) / kHourSeconds;
    const bool isDue =
        saveFile().times_opened() > Setup::REVIEW_APP_OPENS && hoursOld > Setup::REVIEW_HOURS_OLD;
    if (QVG().TURNOFFREVIEW || !isDue)
        return;
    // The system spaces its own pop-ups. Ours is put off by making the installation younger.
    if (showPrompt() == Prompt::OwnAlert)
        saveFile().setCreateDate(now() + kPauseAfterPrompt);
}

QV_SmartReview::QV_SmartReview() {
    listen(device().system, [](SystemEvent event) {
        if (event == SystemEvent::applicationStart || event == SystemEvent::applicationResume)
            saveFile().setSmartReviewAppOpenCount(saveFile().smartReviewAppOpenCount().value_or(0) + 1);
    });
}

void QV_SmartReview::smart_prompt(Priority priority) const {
    const auto lastAsked = saveFile().smartReviewLastAskedTime();
    // A player who was never asked has no pause to wait out; after exactly 120 days the pause
    // still holds.
    if (lastAsked && now() - *lastAsked <= kSmartPause)
        return;
    // High priority skips the count of openings but not the pause above. A count that was never
    // stored compares as less, so it does not prompt.
    if (priority == Priority::High || saveFile().smartReviewAppOpenCount() > Setup::REVIEW_APP_OPENS) {
        showPrompt();
        saveFile().setSmartReviewLastAskedTime(now());
    }
}

}  // namespace vl
