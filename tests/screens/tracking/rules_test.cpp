/*
 * Checks the rules behind the tracking screens without putting up any screen: what an event draft
 * shows and sends, which presets are offered, how goal progress is projected, when milestones are
 * reached and how the small graph sizes its bars. Most tests build records from short JSON texts
 * and compare the results with tables of expected values. Where settings or the save file matter,
 * a TestCore must be alive first, and it has to outlive the calls that use it.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "data/events/event_draft.h"
#include "data/events/goal_progress.h"
#include "data/events/milestones.h"
#include "screens/tracking/tracked_figures.h"
#include "support/printers.h"
#include "support/test_core.h"

namespace vl {
namespace {

// The text is pasted in unparsed, so it must be a complete JSON object, braces included.
AccountRecord accountWith(const QByteArray& metrics) {
    return AccountRecord(Json::parse(R"({"username": "Ada", "tracking": true, "metrics": )" + metrics + '}'));
}

EventRecord eventOf(const QByteArray& json) {
    return EventRecord(Json::parse(json));
}

/// What a new event on followers sends, with these members laid over it.
Json sentWith(const QByteArray& members) {
    // These are the members shared by the expected requests. The given ones are merged over them,
    // so a case can replace "this" or "action"; they must come without outer braces.
    const Json fields = Json::parse(
        R"({"edit": false, "username": "Ada", "sub_key": "metrics", "this": "followers", "action": ">="})");
    fields.merge(Json::parse('{' + members + '}'));
    return fields;
}

// Keeps the order in which the presets are offered, which one test compares in full.
QStringList titlesOf(EventKind kind, const AccountRecord& account) {
    QStringList titles;
    for (const PresetOffer& offer : presetOffers(kind, account))
        titles += offer.title;
    return titles;
}

TEST(EventDraft, PresetsFillTheFieldAndDecideWhatIsSent) {
    const TestCore app;
    // An empty preset stands for a draft left as it was created. With 123 followers, 10% CLIMB
    // gives 123 * 1.1 = 135.3, rounded up to 136, and EXPLODE!! doubles 123 to 246. RAPID CLIMB
    // shows 10 but sends the fraction 0.1 with a threshold of 0, since it is relative to a span of
    // one day (86400 seconds).
    const struct {
        EventKind kind;
        QString preset, field;
        QByteArray sent;
    } cases[]{
        {EventKind::Alert, "", "123", R"("threshold": 123, "repeat": false, "style": 1)"},
        {EventKind::Alert, "10% CLIMB", "136", R"("threshold": 136, "repeat": false, "style": 1)"},
        {EventKind::Alert, "MONETIZATION", "1000", R"("threshold": 1000, "repeat": false, "style": 1)"},
        {EventKind::Alert, "RAPID CLIMB", "10",
         R"("threshold": 0, "threshold_x": 0.1, "time_span": 86400, "repeat": true, "style": 1)"},
        {EventKind::Alert, "POPULAR POST ALERT", "1",
         R"("this": "posts", "action": "!!", "threshold": 1, "repeat": true, "style": 2)"},
        {EventKind::Goal, "", "123",
         R"("threshold": 123, "time_span": 2419200, "is_goal": true, "style": 3)"},
        {EventKind::Goal, "EXPLODE!!", "246",
         R"("threshold": 246, "time_span": 2419200, "monetizable": false, "is_goal": true, "style": 3)"},
        {EventKind::Goal, "MONETIZATION", "1000",
         R"("threshold": 1000, "time_span": 14515200, "monetizable": true, "is_goal": true, "style": 3)"},
    };
    const AccountRecord account = accountWith(R"({"followers": 123})");
    for (const auto& test : cases) {
        EventDraft draft(test.kind, account);
        // Whatever was picked before must leave no trace.
        for (const PresetOffer& offer : presetOffers(test.kind, account)) {
            // Runs through all offers before the wanted one, so that a span, repeat or style left
            // over from an earlier preset would show up in the sent fields.
            if (!test.preset.isEmpty())
                draft.apply(offer.preset);
        }
        for (const PresetOffer& offer : presetOffers(test.kind, account)) {
            if (offer.title == test.preset)
                draft.apply(offer.preset);
        }
        EXPECT_EQ(draft.numberField(), test.field);
        EXPECT_EQ(draft.fields(), sentWith(test.sent)) << qPrintable(test.preset);
    }
}

TEST(EventDraft, AStoredEventSavedUnchangedKeepsItsMeaning) {
    const TestCore app;
    // Each row gives the account's metrics, the stored event, the number the editor shows and what
    // saving it unchanged sends. In the older form, 500 of 10000 followers within a span becomes 5
    // percent, sent as threshold_x 0.05. Without a follower count there is nothing to divide by,
    // so 500 stays an absolute number. Post alerts keep their threshold even with a span, and a
    // goal drops threshold_x and monetizable.
    const struct {
        EventKind kind;
        QByteArray metrics, stored;
        QString field;
        QByteArray sent;
    } cases[]{
        {EventKind::Alert, "{}", R"("threshold": 0, "threshold_x": 0.07, "time_span": 90000, "repeat": true)",
         "7", R"("threshold": 0, "threshold_x": 0.07, "time_span": 90000, "repeat": true, "style": 1)"},
        // The older form of a percentage alert, and the same where there is nothing to divide by.
        {EventKind::Alert, R"({"followers": 10000})", R"("threshold": 500, "time_span": 604800)", "5",
         R"("threshold": 0, "threshold_x": 0.05, "time_span": 604800, "repeat": false, "style": 1)"},
        {EventKind::Alert, "{}", R"("threshold": 500, "time_span": 604800)", "500",
         R"("threshold": 500, "time_span": 604800, "repeat": false, "style": 1)"},
        {EventKind::Alert, R"({"posts": 50})",
         R"("style": 2, "this": "posts", "threshold": 1, "time_span": 86400)", "1",
         R"("this": "posts", "threshold": 1, "time_span": 86400, "repeat": false, "style": 2)"},
        {EventKind::Alert, R"({"posts": 50})",
         R"("style": 2, "this": "posts", "threshold": 0, "repeat": true)", "0",
         R"("this": "posts", "threshold": 0, "repeat": true, "style": 2)"},
        {EventKind::Goal, "{}",
         R"("style": 3, "threshold": 900, "threshold_x": 0.1, "time_span": 86400, "monetizable": true)",
         "900", R"("threshold": 900, "time_span": 86400, "is_goal": true, "style": 3)"},
    };
    for (const auto& test : cases) {
        // The id is put before the stored members; it makes the draft an edit, which is why the
        // expected fields carry event_id and "edit": true.
        const EventDraft draft(test.kind, accountWith(test.metrics),
                               eventOf(R"({"id": "7", )" + test.stored + '}'));
        EXPECT_EQ(draft.numberField(), test.field);
        EXPECT_EQ(draft.fields(), sentWith(R"("event_id": "7", "edit": true, )" + test.sent))
            << test.stored.data();
    }
}

TEST(EventDraft, SendsNothingWithoutANumberOrASpan) {
    const TestCore app;
    EventDraft draft(EventKind::Goal, accountWith("{}"));
    // Qt's own conversion accepts "nan" and "inf" as numbers, so the draft has to refuse them
    // itself.
    for (const char* text : {"", "12k", "nan", "inf"}) {
        draft.editNumber(text);
        EXPECT_FALSE(draft.fields()) << text;
    }
    draft.editNumber("12");
    EXPECT_TRUE(draft.fields());
    // A valid number is not enough for a goal: once its span is emptied, nothing can be sent.
    draft.setSpan({});
    EXPECT_FALSE(draft.fields());
}

TEST(EventDraft, TheMetricRefillsOnlyAnUntouchedNumberWithoutASpan) {
    const TestCore app;
    const AccountRecord account = accountWith(R"({"followers": 30, "views": 5000000000})");
    EventDraft alert(EventKind::Alert, account), goal(EventKind::Goal, account);
    // Ten percent over 30 followers gives 33. The next metric then fills in the plain view count,
    // without the percentage.
    alert.apply({.percent = 0.1});
    EXPECT_EQ(alert.numberField(), "33");
    alert.nextMetric();
    goal.nextMetric();
    EXPECT_EQ(alert.metricName(), "Channel Views");
    // Five billion exceeds 32 bits and must still appear in full, not shortened or in exponent
    // form.
    EXPECT_EQ(alert.numberField(), "5000000000");
    // A new goal comes with a span, so changing its metric leaves the number alone.
    EXPECT_EQ(goal.numberField(), "30");
    alert.editNumber("4");
    alert.nextMetric();
    // Once typed, a number belongs to the user and survives a change of metric.
    EXPECT_EQ(alert.numberField(), "4");
    // 4032 hours are 168 days, which with months of 30 days split into 150 + 14 + 4.
    EXPECT_EQ(EventSpan::of(4032 * 3600).text(), "5months 2weeks 4days ");
}

TEST(EventPresets, DependOnTheEditionAndOnTheFollowers) {
    {
        // The block ends this TestCore before another one with different settings is created.
        const TestCore app;
        // The goal preset aims at 1000 followers, so it is offered at 999 and gone at 1000.
        EXPECT_TRUE(titlesOf(EventKind::Goal, accountWith(R"({"followers": 999})")).contains("MONETIZATION"));
        EXPECT_FALSE(
            titlesOf(EventKind::Goal, accountWith(R"({"followers": 1000})")).contains("MONETIZATION"));
        // Without any follower count the alert version is not offered either.
        EXPECT_FALSE(titlesOf(EventKind::Alert, accountWith("{}")).contains("MONETIZATION"));
    }
    const TestCore app({.settings = testSettings("brisquel")});
    EXPECT_EQ(
        titlesOf(EventKind::Alert, accountWith(R"({"followers": 5})")),
        QStringList({"10% CLIMB", "RAPID CLIMB", "UNFOLLOW ALERT", "POST ALERT", "POPULAR POST ALERT"}));
}

TEST(GoalProgress, ProjectsTheGainSoFarToTheDeadline) {
    // The gain so far divided by the elapsed share of time gives the projection: 40 after half the
    // time leads to 1080. That is shown as 1.1K yet is not on track for 1100, so the verdict uses
    // the unrounded value. At 1000 seconds the share is 0.036, as if an hour had passed, giving
    // 1000 + 9 / 0.036 = 1250. Past the deadline the share stops at 1 and the percentage at 100,
    // while the count goes on. With "<" the target lies below the start, and falling counts as
    // progress.
    const struct {
        QByteArray members;
        double now;
        QString texts;
        double timeFraction;
        bool isOnTrack;
    } cases[]{
        {R"("last_val": 1050)", 50000, "50 of 100 subs|50%|trending to 1.1K", 0.5, true},
        {R"("last_val": 1040)", 50000, "40 of 100 subs|40%|trending to 1.1K", 0.5, false},
        {R"("last_val": 999.9)", 50000, "0 of 100 subs|0%|trending to 999.8", 0.5, false},
        {R"("last_val": 1009)", 1000, "9 of 100 subs|9%|trending to 1.3K", 0.036, true},
        {R"("last_val": 1120)", 900000, "120 of 100 subs|100%|trending to 1.1K", 1, true},
        {R"("last_val": 940, "threshold": 900, "action": "<")", 50000, "-60 of -100 subs|60%|trending to 880",
         0.5, true},
        {R"("last_val": 990, "threshold": 900, "action": "<")", 50000, "-10 of -100 subs|10%|trending to 980",
         0.5, false},
        {R"("last_val": 980, "start_time": 100000)", 50000, "-20 of 100 subs|-20%|trending to 960", 1, false},
    };
    for (const auto& test : cases) {
        const EventRecord goal = eventOf(
            R"({"initial_val": 1000, "threshold": 1100, "start_time": 0, "deadline": 100000, "time_span": 100000})");
        // Merging replaces the common members, which is how a case turns the goal downward or
        // moves its start.
        goal.merge(eventOf('{' + test.members + '}'));
        const GoalProgress progress = GoalProgress::of(goal, test.now).value();
        EXPECT_EQ(progress.countText("subs") + '|' + progress.percentText() + '|' + progress.projectionText(),
                  test.texts);
        EXPECT_DOUBLE_EQ(progress.timeFraction, test.timeFraction) << test.members.data();
        EXPECT_EQ(progress.isOnTrack, test.isOnTrack) << test.members.data();
    }
    // With neither a starting nor a latest value there is no progress to report.
    EXPECT_FALSE(GoalProgress::of(eventOf(R"({"threshold": 5, "start_time": 0, "time_span": 9})"), 0));
}

TEST(Milestones, ComeOneAtATimeAndTakeTheSmallerOnesAlong) {
    const TestCore app;
    const AccountRecord account = accountWith(R"({"followers": 1200, "views": 20000})");
    // One post has text in place of a view count; it must be passed over without hiding the post
    // that reached 1000.
    account.json().set("user_posts",
                       Json::parse(R"([{"metrics": {"views": "many"}}, {"metrics": {"views": 1000}}])"));
    account.setTracking(false);
    // An untracked account earns nothing, and the check leaves the save file as it was.
    EXPECT_FALSE(checkForAchievements(account));
    EXPECT_EQ(saveFile().achievements().size(), 0);

    account.setTracking(true);
    saveFile().setAchievements(Json::parse(R"({"Ada": {"FOLLOWERS_100": 5}})"));
    QStringList keys;
    // The check returns one key at a time and would return it again until it is recorded. The
    // limit of nine ends the loop should recording ever fail to move it on.
    while (const auto key = keys.size() < 9 ? checkForAchievements(account) : std::nullopt) {
        keys += *key;
        recordAchievement("Ada", *key);
    }
    EXPECT_EQ(keys, QStringList({"FOLLOWERS_1000", "VIEWS_10000", "POST_VIEWS_1000"}));
    // FOLLOWERS_100 keeps its earlier value when FOLLOWERS_1000 is recorded. VIEWS_500 was never
    // returned, but is stored along with VIEWS_10000.
    EXPECT_EQ(saveFile().achievements()["Ada"]["FOLLOWERS_100"].number(), 5);
    EXPECT_TRUE(saveFile().achievements()["Ada"].contains("VIEWS_500"));
}

TEST(MiniGraph, AveragesRunsWithTheNewestOnTheRight) {
    std::vector<StatPoint> points(50, {.y = 10});
    // Equal points leave no range to scale by, so the bars stand at half height.
    EXPECT_EQ(miniGraphBars(points)[7], 0.5);
    // Points run from newest to oldest. Fifty points over 24 bars make pairs, with the last two
    // unused. The newest pair averages (30 + 10) / 2 = 20 and fills bar 23; the next averages 16,
    // which is 0.6 of the way from the lowest average, 10, to the highest.
    points[0].y = 30;
    points[2].y = 22;
    points[49].y = 1000;  // Left over.
    const BarSizes bars = miniGraphBars(points);
    EXPECT_EQ(bars[23], 1);
    EXPECT_DOUBLE_EQ(bars[22], 0.6);
    EXPECT_EQ(bars[0], kLowestBar);
    // With fewer points than bars there is not one point for each, so all bars stay at the lowest
    // size.
    points.resize(23);
    EXPECT_EQ(std::ranges::max(miniGraphBars(points)), kLowestBar);
}

}  // namespace
}  // namespace vl
