/*
 * Checks the figures and texts drawn from a history of samples, from the change over a range to a
 * live count that moves between readings. Series are lists of points with the newest first, and
 * both the pairing of metrics and the monthly sums rest on that order. The month tests run in a
 * core with a fixed clock and zone, while the live count is handed its time and a seeded random
 * source, so runs repeat exactly. The last two tests follow a number from a pattern to a page
 * fetched over the scripted network.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "core/setup.h"
#include "data/history/live_count.h"
#include "data/history/monthly_change.h"
#include "data/history/series_text.h"
#include "data/pages/live_page.h"
#include "engine/base/loop.h"
#include "support/printers.h"
#include "support/scripted_http.h"
#include "support/test_core.h"

namespace vl {
namespace {

using testing::ElementsAre;

TEST(RangeChangeText, TellsTheChangeAndTheStep) {
    // The percentage is taken of the first value: -20 of 200 is -10%. A start of 0 is treated as
    // 1, so a rise to 5 reads 500% instead of dividing by zero.
    EXPECT_EQ(rangeChangeText(200, 180), "DOWN 20 [-10%]");
    EXPECT_EQ(rangeChangeText(0, 5), "UP 5 [500%]");
    // The direction follows the rounded change. A fall of 0.001 shows as 0 and must read UP 0,
    // with no minus sign.
    EXPECT_EQ(rangeChangeText(5, 4.999), "UP 0 [0%]");
    // The third argument is an earlier value from which the step in round brackets is measured:
    // 8120 - 8100 gives +20. A fractional step gets two decimals, and a step of zero has no sign.
    EXPECT_EQ(rangeChangeText(8000, 8120, 8100), "UP 120 [1.5%](+20)");
    EXPECT_EQ(rangeChangeText(3, 4, 3.5), "UP 1 [33.33%](+0.50)");
    EXPECT_EQ(rangeChangeText(3, 3, 3), "UP 0 [0%](0)");
    // These values exceed 32 bits and must still be written digit by digit, without an exponent.
    EXPECT_EQ(rangeChangeText(5e9, 15e9, 16e9), "UP 10000000000 [200%](-1000000000)");
}

double correlationOf(std::vector<double> first, std::vector<double> second) {
    const auto points = [](const std::vector<double>& values) {
        std::vector<StatPoint> list;
        // x falls by one with each value, from 0 to -1 to -2, which makes the list newest first
        // like a real series.
        for (const double value : values)
            list.push_back({-double(list.size()), value});
        return list;
    };
    return correlation(points(first), points(second));
}

TEST(Correlation, PairsTheTwoMetricsFromTheNewest) {
    EXPECT_DOUBLE_EQ(correlationOf({1, 2, 3, 4}, {40, 30, 20, 10}), -1);
    // Pairing starts at the newest end, so the unmatched fourth value, -50, is left out. Counting
    // it would spoil the perfect 1.
    EXPECT_DOUBLE_EQ(correlationOf({1, 2, 3, -50}, {2, 4, 6}), 1);
    // The squares of such values are near 9e20, where a double no longer holds single units. The
    // result is right only if the large common offset doesn't swamp the differences of 1.
    EXPECT_DOUBLE_EQ(correlationOf({3e10 + 1, 3e10 + 2, 3e10 + 3}, {1, 3, 2}), 0.5);
    // A flat series has no spread to divide by and must give 0. With 0.1, rounding in the mean may
    // leave a tiny false spread, which must not count either.
    EXPECT_EQ(correlationOf({0.1, 0.1, 0.1}, {1, 2, 3}), 0);
    EXPECT_EQ(correlationOf({}, {1, 2}), 0);

    // The bounds belong to the weaker verdict: exactly 0.7 is still weak and exactly 0.4 is no
    // correlation, and the same holds below zero.
    const std::map<double, QString> verdicts{{0.71, "correlate."},
                                             {0.7, "have a weak correlation."},
                                             {0.4, "do not correlate."},
                                             {-0.4, "do not correlate."},
                                             {-0.7, "have a weak negative correlation."},
                                             {-0.71, "have a negative correlation."}};
    for (const auto& [coefficient, verdict] : verdicts)
        EXPECT_EQ(correlationVerdict(coefficient), "The trends " + verdict);
}

/// It is 31 January 2025, five hours west of Greenwich.
class Months : public testing::Test {
protected:
    // The offset is written into the text, so the result doesn't depend on the zone of the machine
    // or of the core.
    static qint64 at(const char* localTime) {
        return QDateTime::fromString(QString(localTime) + ":00-05:00", Qt::ISODate).toSecsSinceEpoch();
    }

    /// From the views, newest first; there are a tenth as many subscribers.
    static StatSeries seriesOf(std::vector<std::pair<const char*, double>> views) {
        // The series is const yet grows, because json() gives access to the data behind it and not
        // to a copy.
        const StatSeries series;
        for (const auto& [time, value] : views) {
            series.json().ensureArray("channelviews").append(Json::object({{"x", at(time)}, {"y", value}}));
            series.json().ensureArray("followers").append(Json::object({{"x", at(time)}, {"y", value / 10}}));
        }
        return series;
    }

    // Gives last month's views and subscribers, then this month's, in the order of the expected
    // lists.
    static std::array<double, 4> changesOnCard(const StatSeries& series) {
        const auto [last, present] = lastAndThisMonth(series);
        return {last.changes[0].val(), last.changes[1].val(), present.changes[0].val(),
                present.changes[1].val()};
    }

    TestCore app{{.adjust = [](Runtime::Options& runtime) {
        // In UTC this moment is already 1 February, 04:00. Code that took the month from UTC would
        // call February the present month and fail the tests below.
        runtime.loop.virtualStart = at("2025-01-31T23:00");
        runtime.loop.timeZone = QTimeZone(-5 * 3600);
    }}};
    // Two samples sit at the edges of December. 31 December 22:00 is 1 January in UTC, and 1
    // December 00:00 is the first local moment of its month.
    StatSeries recent = seriesOf({{"2025-01-20T12:00", 900},
                                  {"2025-01-03T12:00", 700},
                                  {"2024-12-31T22:00", 400},
                                  {"2024-12-01T00:00", 300},
                                  {"2024-11-10T12:00", 100}});
};

TEST_F(Months, TheCardClosesLastMonthWithThisMonthsFirstSample) {
    EXPECT_EQ(lastAndThisMonth(recent)[0].month, QDate(2024, 12, 1));
    // December runs from its first sample to January's first: 700 - 300 = 400 views. January so
    // far is 900 - 700 = 200. The subscribers are a tenth of each.
    EXPECT_THAT(changesOnCard(recent), ElementsAre(400, 40, 200, 20));
    // With no sample in January there is nothing to close December with, so it shows 0 and not 500
    // - 100.
    EXPECT_THAT(changesOnCard(seriesOf({{"2024-12-20T12:00", 500}, {"2024-12-02T12:00", 100}})),
                ElementsAre(0, 0, 0, 0));
    // Each metric is worked out by itself: with one subscriber sample left, its changes fall to 0
    // and the views stay as they were.
    recent.json()["followers"].setItems({recent.json()["followers"].at(0)});
    EXPECT_THAT(changesOnCard(recent), ElementsAre(400, 0, 200, 0));
}

TEST_F(Months, TheCalendarClosesEachWithItsOwnLastSample) {
    const PromotionRecord promotion;
    promotion.json().set("stats4", recent.json());
    // The samples in stats4 alone don't count as monthly history; stats5 has to be there too.
    EXPECT_FALSE(hasMonthlyHistory(promotion));
    promotion.json().set(
        "stats5",
        seriesOf({{"2024-10-09T12:00", 90}, {"2024-02-20T12:00", 50}, {"2024-02-02T12:00", 20}}).json());
    EXPECT_TRUE(hasMonthlyHistory(promotion));

    std::vector<double> changes;
    const std::vector<MonthlyChange> months = calendarMonths(promotion);
    for (const MonthlyChange& month : months)
        changes.push_back(month.changes[0].val());
    // The list runs from January to December, whatever the year: January is 2025 and the rest
    // 2024. January gives 900 - 700 = 200, February 50 - 20 = 30 and December 400 - 300 = 100.
    // November has only the sample of 100 inside it, but the one at midnight on 1 December closes
    // it as well: 300 - 100 = 200.
    EXPECT_THAT(changes, ElementsAre(200, 30, 0, 0, 0, 0, 0, 0, 0, 0, 200, 100));
    EXPECT_EQ(months[1].month, QDate(2024, 2, 1));
    // March has no samples, so its last value is absent although its change reads 0. October has a
    // single one, which gives a last value of 9 subscribers and no change.
    EXPECT_EQ(months[2].changes[0].last, std::nullopt);
    EXPECT_EQ(months[9].changes[1].last, 9);
    EXPECT_EQ(months[0].changes[2].val(), 0);
}

// Halves go towards the greater number: 0.25 becomes 0.3 but -0.25 becomes -0.2. A fall too small
// to show reads 0% without a sign, and a total of zero or none gives no text.
TEST(MonthlyPercent, RoundsHalvesUpAndNeedsATotal) {
    EXPECT_EQ(monthlyPercentText(100, 200), "+50%");
    EXPECT_EQ(monthlyPercentText(1, 400), "+0.3%");
    EXPECT_EQ(monthlyPercentText(-1, 400), "-0.2%");
    EXPECT_EQ(monthlyPercentText(-1, 1e6), "0%");
    EXPECT_EQ(monthlyPercentText(5, 0), std::nullopt);
    EXPECT_EQ(monthlyPercentText(5, std::nullopt), std::nullopt);
}

TEST(LiveCount, EstimatesFromReadingsThatDiffer) {
    LiveCount count(1000, 0);
    EXPECT_EQ(count.estimate(), 0);
    count.takeReading(1000, 5);
    EXPECT_EQ(count.estimate(), 1);
    count.takeReading(1000, 10);
    EXPECT_EQ(count.estimate(), 0);
    // After a standstill, a rise of 100 counts for half, so one jump isn't taken in full as the
    // pace.
    count.takeReading(1100, 15);
    EXPECT_EQ(count.estimate(), 50);
}

TEST(LiveCount, DriftsAtItsPaceDropsTheSeedOnceAndStopsAtZero) {
    Random random(1);
    LiveCount count(1000, 0);
    count.takeReading(1000, 5);
    count.takeReading(900, 10);
    count.advance(1, 11, random);
    // The first redraw after a reading shows the reading itself, at its own time of 10, with the
    // seed still at the end.
    EXPECT_THAT(count.series(), ElementsAre(StatPoint{10, 900}, StatPoint{0, 1000}));
    count.advance(1, 12, random);
    count.advance(1, 13, random);
    ASSERT_EQ(count.series().size(), 3);
    // The seed has gone and the reading of 900 is now the oldest point. The point after it lies
    // one step of about -100 further, give or take the random part.
    EXPECT_EQ(count.series().back().y, 900);
    EXPECT_NEAR(count.series()[1].y, 800, 20);
    // These are 23 more redraws. At about 100 each they would take the count far below zero, so
    // the end shows that it stops there.
    for (int time = 14; time < 60; time += 2)
        count.advance(1, time, random);
    EXPECT_EQ(count.series().front().y, 0);
}

/// How far the counter strays from what the page said last, with readings every five seconds and a redraw
/// every two, as the live screen makes them; where it ends; and when the change line stops counting from the
/// seed.
struct Replay {
    double most = 0;
    double last = 0;
    std::optional<int> seedGoneAt;
};

// Plays one tick per second, taking the reading before the redraw, so at second 10, when both fall
// due, the redraw already knows the new value. The page is a function of the second.
Replay replay(double seed, int seconds, const std::function<double(int)>& page) {
    constexpr int kTicksPerCycle = 600;
    Random random(7);
    LiveCount count(seed, 0);
    Replay replay;
    std::optional<double> read;
    for (int tick = 1; tick <= seconds; ++tick) {
        if (tick % LiveCount::kReadingSeconds == 0)
            count.takeReading(*(read = page(tick)), tick);
        if (tick % 2 != 0)
            continue;
        // The share of the cycle starts at 1/600 and reaches 1 at tick 600, after which it would
        // begin again.
        count.advance(double((tick - 1) % kTicksPerCycle + 1) / kTicksPerCycle, tick, random);
        // Time and value are compared together, since a page may confirm the seed's value and only
        // the time then tells the points apart.
        if (!replay.seedGoneAt && count.series().back() != StatPoint{0, seed})
            replay.seedGoneAt = tick;
        // Until the first reading there is no page value to stray from, so a stale seed isn't held
        // against the count.
        if (read) {
            replay.last = count.series().front().y;
            replay.most = std::max(replay.most, std::abs(replay.last - *read));
        }
    }
    return replay;
}

TEST(LiveCount, StaysWithAPageThatStandsStillAndFollowsOneThatMoves) {
    const struct {
        const char* name;
        double seed;
        int seconds;
        std::function<double(int)> page;
        // This also serves as the tolerance for the final count, so 0 demands an exact match in
        // both checks.
        double mostStraying;
        double last;
        // The redraw after the first one at which the seed's gap, taken as a pace, would move the count.
        std::optional<int> seedGoneAt;
        // A small pace moves it only by the luck of the draw for a while.
        int orLater = 0;
    } cases[] = {
        {"the page confirms the seed", 1010, 600, [](int) { return 1010; }, 0, 1010, std::nullopt},
        {"a stale seed far above the page", 4'100'000, 60, [](int) { return 1010; }, 0, 1010, 8},
        {"a stale seed below a page that stands for ten minutes", 4'100'000, 600,
         [](int) { return 4'123'456; }, 0, 4'123'456, 8},
        {"a seed just below a page that stands", 1000, 120, [](int) { return 1010; }, 0, 1010, 48, 24},
        {"a jump after 30 s, then nothing", 2000, 300, [](int t) { return t < 30 ? 2000 : 2600; }, 120, 2600,
         32},
        // 50 a reading is an estimate of 50, and within a reading period the drift is a share of it.
        {"a steady rise of 10 a second", 5000, 300, [](int t) { return 5000 + 10 * t; }, 50, 8000, 10},
    };
    for (const auto& [name, seed, seconds, page, mostStraying, last, seedGoneAt, orLater] : cases) {
        const Replay replayed = replay(seed, seconds, page);
        EXPECT_LE(replayed.most, mostStraying) << name;
        EXPECT_NEAR(replayed.last, last, mostStraying) << name;
        // Both must be present or both absent before the values are read below. With the seed
        // confirmed by the page, it never goes and both are empty.
        ASSERT_EQ(replayed.seedGoneAt.has_value(), seedGoneAt.has_value()) << name;
        if (seedGoneAt) {
            // The window includes both ends: a seed 10 below the page may go at any redraw from 48
            // to 72 s.
            EXPECT_GE(*replayed.seedGoneAt, *seedGoneAt) << name;
            EXPECT_LE(*replayed.seedGoneAt, *seedGoneAt + orLater) << name;
        }
    }
}

// The patterns follow Lua's rules: % escapes, braces and | stand for themselves, and a dot also
// matches a line break. Without a capture the whole match is the number. Commas between digits are
// dropped, but a text such as 1.2M gives nothing, and so does a malformed pattern.
TEST(NumberMatching, ReadsTheBackendsPatterns) {
    const struct {
        const char* pattern;
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {R"~(title="([^"]*)Followers")~", R"(title="1,234,567 Followers")", 1234567},
        {R"~("runs":%[{"text":"([^"]*)")~", R"("runs":[{"text":"12"})", 12},
        {R"~("runs":%[{"text":"([^"]*)")~", R"("runs":[{"text":"1.2M subscribers"})", std::nullopt},
        {"a{2}|b(%d+)", "aa b5 a{2}|b7", 7},
        {"^n.-([0-9%.]+)%S?$", "n\n 2.5x", 2.5},
        {"%d+", "is 42.", 42},
        {"fans:(%d*)", "no count", std::nullopt},
        {"(%d+", "1", std::nullopt},
        {"[%d", "1", std::nullopt},
        {"(%d)%", "1%", std::nullopt},
    };
    for (const auto& [pattern, text, number] : cases)
        EXPECT_EQ(numberMatching(pattern, text), number) << pattern;
}

TEST(LivePage, IsReadFromTheEditionsOwnHostWithTheBackendsPattern) {
    const TestCore app({.settings = testSettings("pavilun"), .adjust = ScriptedHttp::install});
    // The body further down also holds a count of 1 in another form. Getting 77 proves that this
    // pattern decides.
    saveFile().settings().set("subMatch", "fans=(%d+)");
    Owner owner;
    std::optional<double> count;
    readLiveCount(owner, "a/b", [&](std::optional<double> read) { count = read; });
    // The slash in the name is escaped, so it stays one path segment. The callback runs before
    // answer() returns, which is why the count can be checked at once.
    ScriptedHttp::current().answer(setup().webHost(Network::Vimeo) + "/a%2Fb/",
                                   {.status = 200, .body = R"("edge_followed_by":{"count":1} fans=77)"});
    EXPECT_EQ(count, 77);
}

}  // namespace
}  // namespace vl
