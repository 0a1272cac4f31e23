/*
 * Checks when the app asks for a review, by setting the save file's install date and opening count
 * and moving the calendar. An older system gets a kit alert and a newer iOS its own pop-up. The
 * smart review has a count and an interval of its own.
 */
#include "services/review.h"

#include "core/times.h"
#include "platform/plugins/store_service.h"
#include "support/test_core.h"

namespace vl {
namespace {

void installedAndOpened(double hoursAgo, int times) {
    saveFile().setCreateDate(now() - hoursAgo * kHourSeconds);
    saveFile().setTimesOpened(times);
}

TEST(Review, AsksOnlyRegularUsers) {
    // The limits themselves are not enough: 10 openings or 24 hours stay silent, 11 openings and
    // 25 hours ask. Each of the first three rows fails a single condition.
    for (const auto& [hours, opens, turnedOff, asks] : {std::tuple{25, 10, false, false},
                                                        {24, 11, false, false},
                                                        {25, 11, true, false},
                                                        {25, 11, false, true}}) {
        const TestCore app;
        installedAndOpened(hours, opens);
        QVG().TURNOFFREVIEW = turnedOff;
        QV_Review().prompt_review();
        EXPECT_EQ(app.kitAlerts.size(), asks) << hours << " hours, " << opens << " times";
    }
}

TEST(Review, AcceptingOpensTheStoreAndAnyAnswerBuysHalfAYear) {
    TestCore app;
    installedAndOpened(25, 11);
    QV_Review().prompt_review();
    // Closing with the back key counts as "no thanks" and starts the waiting time just as a button
    // does.
    app.answerKitAlert(std::nullopt);

    // After exactly 181 days the app is still silent; one second more lets it ask again.
    loop().skipCalendar(181 * kDaySeconds);
    QV_Review().prompt_review();
    EXPECT_TRUE(app.kitAlerts.empty());
    loop().skipCalendar(1);
    QV_Review().prompt_review();
    app.answerKitAlert(1);

    QStringList actions;
    for (const auto& event : app.usageEvents)
        actions << event.params.at("action");
    EXPECT_EQ(actions, (QStringList{"prompted", "no thanks", "prompted", "accepted"}));
    EXPECT_EQ(app.shell().opened, QStringList{setup().DOWNLOAD_URL});
}

TEST(Review, ANewerIosShowsItsOwnPopUp) {
    // Versions must be compared number by number: as text, "9.3.5" would come after "10.3".
    for (const auto& [version, popUps] : {std::pair{"10.2", 0}, {"9.3.5", 0}, {"10.3", 2}, {"16.4.1", 2}}) {
        const TestCore app({.adjust = [version = version](Runtime::Options& runtime) {
            runtime.device.identity.platformName = "ios";
            runtime.device.identity.platformVersion = version;
        }});
        installedAndOpened(25, 11);
        QV_Review().prompt_review();
        QV_Review().prompt_review();
        // Both calls reach the system's pop-up on a newer iOS, whereas the kit alert for older
        // ones appears once and then keeps its distance.
        EXPECT_EQ(localStore().reviewRequests, popUps) << version;
        EXPECT_EQ(app.kitAlerts.size(), popUps == 0) << version;
    }
}

TEST(SmartReview, CountsOpeningsAndKeepsItsDistance) {
    const TestCore app;
    const QV_SmartReview review;
    // Each round asks before the next resume is counted, so the prompts here see at most ten
    // resumes. The one after the loop sees eleven and asks.
    for (int opening = 0; opening < 11; ++opening) {
        review.smart_prompt();
        device().system.dispatch(SystemEvent::applicationResume);
    }
    EXPECT_TRUE(app.kitAlerts.empty());
    review.smart_prompt();

    // With no openings left on the count, the alert at the end shows that high priority does
    // without them. The distance still holds: nothing after 119 days, a second alert after 121.
    saveFile().setSmartReviewAppOpenCount(0);
    for (const int days : {119, 2}) {
        EXPECT_EQ(app.kitAlerts.size(), 1u);
        loop().skipCalendar(days * kDaySeconds);
        review.smart_prompt(QV_SmartReview::Priority::High);
    }
    EXPECT_EQ(app.kitAlerts.size(), 2u);
}

}  // namespace
}  // namespace vl
