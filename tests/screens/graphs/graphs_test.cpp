/*
 * Checks how stored series become points on a plot, and what the graph, analysis, live count,
 * calendar and metric pages show for them. The page tests mostly run on an empty stage: the
 * fixture presents a page, waits for it to arrive, and then reads the visible texts while the
 * driver taps, scrubs or swipes. Live count tests put a fault on the public page before they open
 * theirs, so that the first reading already meets it. Expected figures follow from the small
 * series given in each test.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/sample_series.h"
#include "platform/device.h"
#include "screens/graphs/card_calender_view.h"
#include "screens/graphs/overlay_bottom_menu.h"
#include "screens/graphs/overlay_calender_view.h"
#include "screens/graphs/overlay_graph.h"
#include "screens/graphs/overlay_graphAnalysis.h"
#include "screens/graphs/overlay_liveGraph.h"
#include "support/printers.h"

namespace vl {
namespace {

using namespace metric;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Points may come in any order and are laid out by time. Times 200 to 1000 span the width of 80,
// so 400 stands at (400 - 200) / 800 * 80 = 20. Values 10 to 50 span the height of 40 with the
// largest on top, so 30 stands at 20.
TEST(PlotSamples, StandByTimeAndValueAndEndNow) {
    const std::vector<StatPoint> points{{1000, 30}, {400, 10}, {200, 50}};
    const std::vector<PlotSample> samples = plotSamples(points, {80, 40}, 1190);
    EXPECT_THAT((std::array{samples[0].position, samples[1].position, samples[2].position}),
                ElementsAre(QPointF(0, 0), QPointF(20, 40), QPointF(80, 20)));
    // The last point is moved from 1000 towards the present by 180, three whole minutes, and not
    // by the full 190.
    EXPECT_EQ(samples[2].shownTime, 1180);
    // Position 10 is as far from the sample at 0 as from the one at 20, and the earlier wins.
    // Position 51 is just past the middle between 20 and 80, so it reads the last.
    EXPECT_EQ(nearestSample(samples, 10), 0);
    EXPECT_EQ(nearestSample(samples, 51), 2);

    // Equal times and equal values leave both ranges at zero, which must not end in a division by
    // zero.
    const std::vector<StatPoint> flat{{5, 7}, {5, 7}};
    EXPECT_EQ(plotSamples(flat, {80, 40}, 5).back().position, QPointF(0, 0));
}

class Graphs : public testing::Test {
protected:
    explicit Graphs(const QString& edition = {})
        : driver({.start = Driver::Start::EmptyStage, .edition = edition}) {}

    // Returns a weak handle, since a page can be gone before the test is. The wait lets the page
    // finish arriving, so that later touches meet it at its final place.
    template <class Page>
    Weak<Page> open(typename Page::Options options) {
        Page& page = present<Page>(stage().top(), std::move(options));
        driver.wait(400);
        return page;
    }

    /// What is in sight while a finger rests that far across the plot.
    QStringList scrubbed(double share) {
        // The texts are read between touch and release because the figures return to the whole
        // range once the finger lifts.
        const Plot& plot = driver.find<Plot>();
        const QPointF finger = plot.localToContent(pointOf(plot.area(), {share, 0.5}));
        driver.touch(Phase::Began, finger);
        const QStringList texts = driver.texts();
        driver.touch(Phase::Ended, finger);
        return texts;
    }

    void swipe(QPointF from, QPointF way) {
        driver.drag(from, from + way);
        driver.wait(300);
    }

    Driver driver;
};

TEST_F(Graphs, AHistoryIsScrubbedSharedAndSwipedAway) {
    int closings = 0;
    open<overlay_graph>({.username = "../ada",
                         .graphname = kFollowers,
                         .graph = {.data = sampleSeries({{kFollowers, {200, 190, 180}}})},
                         .onClose = [&] { ++closings; }});
    EXPECT_THAT(driver.texts(), IsSupersetOf({"SUBSCRIBERS", "180", "DOWN 20 [-10%]", "Past 1 Day"}));
    EXPECT_EQ(driver.find<Polyline>().color(), setup().COLOR_RED);
    // Halfway lies the second of three samples: 190 is 10 below the first value of 200, so -5%,
    // and stands one hour before the last sample.
    EXPECT_THAT(scrubbed(0.5), IsSupersetOf({"190", "DOWN 10 [-5%](-10)", "11:00 AM"}));
    EXPECT_THAT(driver.texts(), Contains("DOWN 20 [-10%]"));

    const File shared{Folder::Documents, "../ada_graph.png"};
    driver.tap("shareBtn.png");
    EXPECT_TRUE(device().files().exists(shared));
    driver.wait(500);
    driver.back();
    driver.wait(500);
    EXPECT_FALSE(driver.sees("by Vistaloom"));

    // A swipe of 90 to the right leaves the page open and one of 110 closes it. Closing also
    // removes the picture that sharing had written.
    const QPointF title = driver.see("SUBSCRIBERS").contentBounds().center();
    swipe(title, {90, 0});
    EXPECT_EQ(closings, 0);
    swipe(title, {110, 0});
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(device().files().exists(shared));
}

// The week is left out altogether and so shows the day's values under its own heading. The month
// is present but empty and must show zero instead of borrowing the day's 1500. The year has a
// single sample, which gives a figure but no line to draw.
TEST_F(Graphs, OnlyAnAbsentRangeFallsBackOnTheDay) {
    open<overlay_graph>({.graphname = kValueMax,
                         .graph = {.data = sampleSeries({{kValueMax, {1000, 1500}}}),
                                   .data3 = StatSeries(),
                                   .data5 = sampleSeries({{kValueMax, {7}}})}});
    driver.tap("1W");
    EXPECT_THAT(scrubbed(0.9), IsSupersetOf({"Past 1 Week", "$1.5K", "12:00 PM, Jun 12"}));
    driver.tap("1M");
    EXPECT_THAT(scrubbed(0.5), IsSupersetOf({"$0", "UP 0 [0%]"}));
    driver.tap("1Y");
    EXPECT_THAT(scrubbed(0.5), IsSupersetOf({"$7", "UP 0 [0%](0)", "Jun 12, 2024"}));
    EXPECT_THAT(driver.all<Polyline>(), IsEmpty());
}

// In the first range views fall while followers rise, and in the second both rise, so the verdict
// has to change with the range.
TEST_F(Graphs, TheAnalysisJudgesTwoMetricsAndReadsEachAtItsNearestSample) {
    overlay_graphAnalysis::Options options{
        .graph = {
            .data = sampleSeries({{kChannelViews, {400, 300, 200, 100}}, {kFollowers, {10, 20, 30, 40}}}),
            .data2 = sampleSeries({{kChannelViews, {1, 2, 3, 4, 5}}, {kFollowers, {10, 20}}})}};
    options.meta.name = kChannelViews;
    open<overlay_graphAnalysis>(options);
    driver.see("The trends have a negative correlation.");
    EXPECT_THAT(scrubbed(0.99), Contains("100 views / 40 subs"));
    driver.tap("1W");
    // Three quarters along is the fourth of five view samples, 4, but nearer to the second of only
    // two follower samples, 20. One shared index would not fit both series.
    EXPECT_THAT(scrubbed(0.75), Contains("4 views / 20 subs"));
    driver.see("The trends correlate.");
}

class LiveGraph : public Graphs {
protected:
    LiveGraph() : Graphs("brisquel") {}

    Weak<overlay_liveGraph> openWith(Fault page) {
        driver.sandbox().inject("account_page", std::move(page));
        return open<overlay_liveGraph>({.username = "circuitsage", .data = 1000});
    }
};

TEST_F(LiveGraph, FollowsThePublicPage) {
    openWith(Fault::reply(R"({"edge_followed_by":{"count":1010},"a":1})", 200));
    driver.wait(1700);
    // The page opens on the count it was given, so 1,000 with no change is still right at this
    // point. The later 1,010 is a rise of 10 on that first figure, hence 1%.
    EXPECT_THAT(driver.texts(), IsSupersetOf({"FOLLOWERS", "1,000", "UP 0 [0%]"}));
    driver.wait(4000);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"1,010", "UP 10 [1%]"}));
    EXPECT_THAT(scrubbed(0.1), IsSupersetOf({"1,000", "UP 0 [0%]"}));
    driver.see("1,010");
}

TEST(LiveGraphs, ReadTheSandboxInEachOfItsLayouts) {
    for (const char* edition : {"brisquel", "hubreth", "pavilun"}) {
        Driver driver({.start = Driver::Start::EmptyStage, .edition = edition});
        driver.sandbox().addChannel({.handle = "ada", .title = "Ada", .followers = 1234});
        present<overlay_liveGraph>(stage().top(), {.username = "ada", .data = 1000});
        // As long as the 400, 1700 and 4000 ms that pass in FollowsThePublicPage before the new
        // count is expected.
        driver.wait(6100);
        EXPECT_TRUE(driver.sees("1,234")) << edition;
    }
}

TEST_F(LiveGraph, InventsNothingWhileThePageIsDown) {
    openWith(Fault::drop());
    driver.wait(60'000);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"1,000", "UP 0 [0%]"}));
}

// Held requests never answer by themselves, so they are still pending when the page goes. Cleaning
// it must withdraw them, or an answer could reach a page that no longer exists.
TEST_F(LiveGraph, EndsItsReadingsWithItself) {
    const auto page = openWith(Fault::hold());
    driver.wait(10'000);
    EXPECT_EQ(device().http().pending().size(), 2);
    page.clean();
    EXPECT_THAT(device().http().pending(), IsEmpty());
}

/// It is 12 June: the samples are of 3 and 23 May and of today.
PromotionRecord sixWeeks() {
    const Json series =
        sampleSeries(
            {{kChannelViews, {80'000, 100'000, 100'000}}, {kFollowers, {203, 200, 200}}, {kPosts, {1, 5, 5}}},
            20 * kDaySeconds)
            .json();
    return PromotionRecord(Json::object({{"stats4", series}, {"stats5", series}}));
}

// The card gets no new promotion with the update; it has to notice the tracking flag on the record
// it was given. May then gains 100,000 - 80,000 views and loses 3 followers, June stays level, and
// July has no sample yet.
TEST_F(Graphs, TheMonthlyCardInvitesUntilTheAccountIsTracked) {
    const AccountRecord account;
    QStringList calls;
    auto& card = stage()
                     .add<card_calender_view>({.promotion = sixWeeks(),
                                               .profile = account,
                                               .callBack = [&] { calls += "open"; },
                                               .trackAccount = [&] { calls += "track"; }})
                     .at(metrics().centre());
    driver.tap("TRACK THIS ACCOUNT");
    account.setTracking(true);
    card.update(std::nullopt);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"MAY", "+20.0K", "-3", "JUNE", "0", "JULY", "__"}));
    driver.tap("JUNE");
    EXPECT_THAT(calls, ElementsAre("track", "open"));
}

TEST_F(Graphs, AMonthOfTheCalendarOpensItsTotals) {
    open<overlay_calender_view>({.promotion = sixWeeks()});
    // The heading is the last text beneath the popup, so whatever follows it belongs to the popup.
    // The second tap, on the heading, closes the popup before the next month is tried.
    const auto popupOf = [&](const QString& month) {
        driver.tap(month);
        const QStringList texts = driver.texts();
        driver.tap("Account month over month");
        return texts.mid(texts.indexOf("Account month over month") + 1).join('|');
    };
    // The percentages are shares of the closing total: 20,000 of 100,000 is 20%, and -3 of 200 is
    // -1.5%. Videos count the difference within the month, 5 - 1 = 4.
    EXPECT_EQ(popupOf("MAY"),
              "100.0K|VIEWS|+20.0K|GAIN|+20%|from April|200|SUBSCRIBERS|-3|LOSS|-1.5%|from April|"
              "4|VIDEOS|Posted this month");
    EXPECT_THAT(popupOf("JUNE").toStdString(), testing::StartsWith("100.0K|VIEWS|0|GAIN|0%|from May|200|"));
    EXPECT_THAT(popupOf("JANUARY").toStdString(), testing::StartsWith("0|VIEWS|0|GAIN|__|from December|"));
}

TEST_F(Graphs, ACalendarWithoutHistoryShowsNoFigures) {
    open<overlay_calender_view>({});
    // Two figures for each of twelve months.
    EXPECT_EQ(driver.texts().count("__"), 24);
}

// Moves of 25 sideways and 40 down leave the sheet open, while 60 down closes it and reports an
// empty pick. Tapping a row reports the metric's key and not its label.
TEST_F(Graphs, TheMetricSheetHandsBackAPickOrNothing) {
    std::vector<std::optional<QString>> picks;
    const auto openSheet = [&] {
        open<overlay_bottom_menu>({.onClose = [&](auto key) { picks.push_back(key); }});
    };
    openSheet();
    EXPECT_FALSE(driver.sees("Posts"));
    const QPointF row = driver.see("Interest").contentBounds().center();
    swipe(row, {25, 0});
    swipe(row, {0, 40});
    EXPECT_THAT(picks, IsEmpty());
    swipe(row, {0, 60});
    openSheet();
    driver.tap("Channel Views");
    driver.wait(300);
    EXPECT_THAT(picks, ElementsAre(std::nullopt, "channelviews"));
}

}  // namespace
}  // namespace vl
