// The chart and the graphs as the whole app reaches them, with the figures that the backend sent.

#include <gmock/gmock.h>

#include "drive/sample_accounts.h"
#include "drive/sample_series.h"
#include "platform/device.h"
#include "platform/shell.h"
#include "screens/posts/post_bars.h"
#include "screens/profile/card_dashboard.h"
#include "support/printers.h"

namespace vl {
namespace {

using testing::IsSupersetOf;

// Opens an account through the search field as a user would and leaves its screen in front. The
// '@' marks the text as a handle, so the lookup goes straight to the account instead of to a list
// of results. If a congratulation covers the screen, a tap near the left edge clears it; otherwise
// the caller's next taps would land on it.
void lookUp(Driver& driver, const QString& handle) {
    driver.wait(500);
    driver.tap("Search");
    driver.type('@' + handle);
    driver.wait(300);
    driver.enter();
    driver.waitFor("POST SCHEDULE");
    driver.wait(3000);
    if (driver.sees("Congratulations!"))
        driver.tap(QPointF(10, 900));
}

TEST(AccountScreen, ChartsTheRecentPostsOfAnUntrackedChannel) {
    Driver driver;
    sandbox::ChannelSpec channel{.handle = "ada", .title = "Ada", .followers = 5000};
    channel.videos.push_back(
        {.age = 1193 * kDaySeconds, .views = 15300, .ratings = 200, .ratingAverage = 4.5});
    for (int older = 1; older < 20; ++older)
        channel.videos.push_back({.age = (1193 + older) * kDaySeconds, .views = 100.0 * older});
    driver.sandbox().addChannel(channel);
    lookUp(driver, "ada");

    driver.tap(driver.find<PostBars>().bar(0));
    // The split is worked out from the 200 ratings: an average of 4.5 out of 5 gives 200 * 4.5 / 5
    // = 180 for and 20 against.
    EXPECT_THAT(driver.texts(), IsSupersetOf({"Uploaded on 3.7.2021", "15.3K", "~180", "~20"}));
    driver.tap("Uploaded on");
    EXPECT_EQ(driver.shell().opened.size(), 1);
}

TEST(AccountScreen, OpensTheGraphsOfATrackedChannel) {
    Driver driver;
    // Followers fall by 20 from 200, which is the -10% expected below, while channel views rise,
    // which makes the correlation negative.
    const Json day = sampleSeries({{"followers", {200, 190, 180}}, {"channelviews", {1, 2, 3}}}).json();
    // Applied to both answers that carry promotions, so that neither can bring the sandbox's own
    // figures back.
    const auto replaceDay = [day](const Json& data) {
        for (const Json& promotion : data["promotions"].items())
            promotion.set("stats", day);
    };
    driver.sandbox().inject("get_promotions", Fault::edit(replaceDay));
    driver.sandbox().inject("get_info", Fault::edit(replaceDay));
    const QString username = trackSample(driver, "circuitsage", 5).id();
    lookUp(driver, "circuitsage");

    driver.tap("Views + Subs");
    driver.wait(400);
    driver.see("The trends have a negative correlation.");
    driver.back();
    driver.wait(300);

    driver.tap(*driver.all<Image>(driver.find<card_dashboard>()).front());
    driver.wait(400);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"SUBSCRIBERS", "180", "DOWN 20 [-10%]", "Past 1 Day"}));
    driver.tap("shareBtn.png");
    EXPECT_TRUE(device().files().exists({Folder::Documents, username + "_graph.png"}));
}

}  // namespace
}  // namespace vl
