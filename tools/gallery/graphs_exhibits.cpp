/*
 * Registers the pictures of the graph pages, the live count, the monthly cards, the calendar and
 * the metric sheet. Each show function puts its page or cards on the stage with sample data, lets
 * time pass, taps or touches as a user would, and snaps between the steps. The exhibits at the end
 * bind these functions to names and options, so one function can serve several screens or
 * editions. Nothing is shown while they are being defined; that waits until exhibitInto runs them.
 */
#include "drive/sample_accounts.h"
#include "drive/sample_series.h"
#include "gallery/gallery.h"
#include "kit/base/card_stack.h"
#include "screens/graphs/card_calender_view.h"
#include "screens/graphs/overlay_bottom_menu.h"
#include "screens/graphs/overlay_calender_view.h"
#include "screens/graphs/overlay_graph.h"
#include "screens/graphs/overlay_graphAnalysis.h"
#include "screens/graphs/overlay_liveGraph.h"

namespace vl {
namespace {

using namespace metric;

// Histories at the edges of what a graph can scale: no value, a single one, no spread between
// lowest and highest, and values too large for 32 bits. The keys become part of the file names, as
// in "graph-odd-flat-analysis-dark.png", and showMonthlyCards looks up "billions" by name, so a
// renamed key must change there too.
const std::map<QString, std::vector<double>> kOddHistories{
    {"no-points", {}},
    {"one-point", {1500}},
    {"flat", {42, 42, 42}},
    {"billions", {31'200'000'000, 33'912'345'678, 32'100'000'000, 28'765'432'109}}};

// Page has to be named by the caller, as it can't be deduced from Page::Options; in return the
// options can be written as a bare braced list. The page stays open until the caller cleans it, so
// a second open goes on top of the first.
template <class Page>
Page& open(Gallery& gallery, typename Page::Options options) {
    Page& page = present<Page>(stage().top(), std::move(options));
    gallery.wait(400);
    return page;
}

// Takes the picture between Began and Ended, while the finger is still down on the plot. The touch
// must end afterwards, or the next tap would start with a finger already on the screen. The point
// is mapped from the plot's own coordinates to those of the content, so it holds wherever the page
// puts its plot.
void snapScrubbed(Gallery& gallery, const QString& view) {
    const Plot& plot = gallery.find<Plot>();
    const QPointF finger = plot.localToContent(pointOf(plot.area(), {0.6, 0.5}));
    gallery.touch(Phase::Began, finger);
    gallery.snap(view);
    gallery.touch(Phase::Ended, finger);
}

GraphRanges trackedRanges(Gallery& gallery) {
    return GraphRanges::of(trackSample(gallery, "circuitsage", 400));
}

void showGraph(Gallery& gallery) {
    open<overlay_graph>(
        gallery, {.nice_name = "Circuit Sage", .graphname = kFollowers, .graph = trackedRanges(gallery)});
    gallery.snap();
    gallery.tap("3M");
    snapScrubbed(gallery, "scrubbed");
    gallery.tap("shareBtn.png");
    gallery.wait(600);
    gallery.snap("shared");
}

// Writes two pictures for each history, eight in a scheme. The followers keep the same three plain
// values throughout, so only the views and posts are odd.
void showOddGraphs(Gallery& gallery) {
    for (const auto& [name, values] : kOddHistories) {
        const GraphRanges graph{
            .data = sampleSeries({{kChannelViews, values}, {kPosts, values}, {kFollowers, {1, 5, 4}}})};
        open<overlay_graph>(gallery, {.nice_name = "Slow Sundays with a Very Long Name and More",
                                      .graphname = kChannelViews,
                                      .graph = graph});
        snapScrubbed(gallery, name);
        open<overlay_graphAnalysis>(gallery, {.nice_name = "Slow Sundays", .graph = graph});
        snapScrubbed(gallery, name + "-analysis");
    }
}

// The range is switched to "1M" before the first picture, so the page as it opens is not among
// those written.
void showAnalysis(Gallery& gallery) {
    overlay_graphAnalysis::Options options{.nice_name = "Circuit Sage", .graph = trackedRanges(gallery)};
    options.meta.title = "Value + Subs";
    options.meta.name = kValueMax;
    options.meta.icon = appImage("stat_value.png");
    options.meta.color = {0.122, 0.38, 0.078};
    open<overlay_graphAnalysis>(gallery, options);
    gallery.tap("1M");
    gallery.snap();
    snapScrubbed(gallery, "scrubbed");
}

void showLiveGraph(Gallery& gallery) {
    const double count = sampleAccount(gallery, "maxmarvelo").metrics().count(kFollowers);
    open<overlay_liveGraph>(gallery, {.username = "maxmarvelo", .nice_name = "Max Marvelo", .data = count});
    // Taken just after the 400 ms that open waits; the next picture comes at 400 + 40,300 = 40,700
    // ms.
    gallery.snap("waiting");
    gallery.wait(40'300);
    gallery.snap();
    open<overlay_liveGraph>(gallery, {.username = "nobody", .data = 12'345'678'901});
    gallery.wait(2300);
    gallery.snap("billions");
}

// Stacks one card for each mix of data the card must cope with: a tracked history, a history in
// the billions, a tracked profile without a promotion, nothing at all, and only the local flag.
void showMonthlyCards(Gallery& gallery) {
    const AccountRecord tracked;
    tracked.setTracking(true);
    const PromotionRecord huge;
    const std::vector<double>& billions = kOddHistories.at("billions");
    huge.json().set(
        "stats4", sampleSeries({{kChannelViews, billions}, {kFollowers, billions}}, 10 * kDaySeconds).json());
    auto& stack = stage().add<CardStack>({.size = metrics().screenSize()}).at(metrics().centre());
    stack.pushSpacer(20);
    stack.push<card_calender_view>(
        {.promotion = trackSample(gallery, "circuitsage", 400), .profile = tracked});
    stack.push<card_calender_view>({.promotion = huge, .profile = tracked});
    stack.push<card_calender_view>({.profile = tracked, .fromLocal = true});
    stack.push<card_calender_view>({});
    stack.push<card_calender_view>({.fromLocal = true});
    gallery.snap();
}

void showCalendar(Gallery& gallery) {
    const std::map<QString, PromotionRecord> accounts{{"year", trackSample(gallery, "djkoralis", 400)},
                                                      {"no-history", {}}};
    for (const auto& [name, promotion] : accounts) {
        auto& page = open<overlay_calender_view>(gallery, {.promotion = promotion});
        gallery.snap(name);
        gallery.tap("MAY");
        gallery.snap(name + "-month");
        // Takes this account's page away before the next opens, so that the next tap on "MAY" has
        // one calendar to find.
        page.clean();
    }
}

void showMetricSheet(Gallery& gallery) {
    open<overlay_bottom_menu>(gallery, {});
    gallery.snap();
}

// These options must stand above the exhibits: statics in one file are built from top to bottom,
// and each exhibit copies its options as it is built.
const Driver::Options kInstagram{.start = Driver::Start::EmptyStage, .edition = "brisquel"};
const Driver::Options kShortScreen{.start = Driver::Start::EmptyStage, .screen = {.size = kContentSize}};

const Exhibit graph("graph", showGraph);
// Shares showGraph with the exhibit above, so only the different name keeps the two from writing
// to the same files.
const Exhibit shortGraph("graph-short-screen", kShortScreen, showGraph, Exhibit::Schemes::DarkOnly);
const Exhibit oddGraphs("graph-odd", showOddGraphs);
const Exhibit analysis("graph-analysis", showAnalysis);
const Exhibit liveGraph("graph-live", kInstagram, showLiveGraph);
const Exhibit monthlyCards("monthly-cards", showMonthlyCards);
const Exhibit calendar("monthly-calendar", showCalendar);
const Exhibit shortCalendar("monthly-calendar-short-screen", kShortScreen, showCalendar,
                            Exhibit::Schemes::DarkOnly);
const Exhibit metricSheet("metric-sheet", showMetricSheet);
const Exhibit instagramMetricSheet("metric-sheet-instagram", kInstagram, showMetricSheet);

}  // namespace
}  // namespace vl
