/*
 * Checks what is worked out from a post: its address, caption, metric tiles and bars, earlier
 * metrics, and the times an account posts at. Much of it depends on the service, which some
 * functions take as an argument and others read from the running core, so tests of the latter set
 * up a core for the edition first. Tiles and bars are turned into short strings, so one comparison
 * covers their order, values and changes.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "core/setup.h"
#include "data/metric_tiles.h"
#include "data/posts/post_facts.h"
#include "data/posts/schedule_analysis.h"
#include "support/printers.h"
#include "support/test_core.h"

namespace vl {
namespace {

using testing::ElementsAre;

// Puts a record type over JSON written in place. The text needs real double quotes, as nothing is
// replaced here.
template <class T>
T parsed(const char* json) {
    return T(Json::parse(json));
}

// A path is completed with exactly one slash after the host. Without it, a link that starts with a
// dot would become part of the host name, and one with two slashes would name a host of its own.
// On the edition that doesn't complete paths, anything but a web address gives none.
TEST(PostAddress, CompletesPathsAndOpensOnlyTheWeb) {
    const struct {
        const char* edition;
        const char* link;
        /// "@" stands for the service's host, and nothing for no address.
        QString address;
    } cases[] = {
        {"lumetta", "https://video.example/watch?v=1", "https://video.example/watch?v=1"},
        {"lumetta", "file:///etc/passwd", ""},
        {"lumetta", "mailto:a@b.example", ""},
        {"lumetta", "/watch", ""},
        {"brisquel", "/p/abc/", "@/p/abc/"},
        {"brisquel", ".evil.example/", "@/.evil.example/"},
        {"brisquel", "https://elsewhere.example/p", "https://elsewhere.example/p"},
        {"brisquel", "", ""},
        {"fessaly", "ada/status/1", "@/ada/status/1"},
        {"fessaly", "//ada/status/1", "@/ada/status/1"},
    };
    // Taken by value, because replace() below changes the address in place.
    for (auto [edition, link, address] : cases) {
        // The edition decides the network and its host, so each case has a core of its own that
        // lasts until the comparison is done.
        const TestCore app({.settings = testSettings(edition)});
        EXPECT_EQ(postAddress(PostRecord(Json::object({{"link", link}}))).value_or(""),
                  address.replace('@', setup().webHost(setup().network)))
            << link;
    }
}

TEST(PostCaption, IsCutOnYoutubeOnlyAndFallsBackOnTheLink) {
    // Each of these characters takes two UTF-16 units. The text is 101 characters but 202 units
    // long, so a cut that counts units would stop at half the length.
    const PostRecord post(Json::object({{"text", QString("🎬").repeated(101)}}));
    {
        const TestCore app({.settings = testSettings("brisquel")});
        EXPECT_EQ(captionOf(post), post.text());
    }
    // The core before this one ended with its block, so the two editions never overlap.
    const TestCore app;
    EXPECT_EQ(captionOf(post), QString("🎬").repeated(100) + "...");
    EXPECT_EQ(captionOf(parsed<PostRecord>(R"({"link": "/p"})")), "/p");
    EXPECT_EQ(captionOf({}), "~no data~");
}

QStringList tilesOf(const char* present, const char* earlier, Network network) {
    QStringList lines;
    for (const ChangingTile& tile :
         changingTiles(parsed<Metrics>(present), parsed<Metrics>(earlier), network))
        lines += QString("%1 %2 %3").arg(tile.title, tile.subtitle).arg(tile.change);
    return lines;
}

TEST(ChangingTiles, TellTheChangeOfWhatTheyShow) {
    // With ratings, likes are an estimate: 100 x 4.8 / 5 is 96, marked with ~. Their change is
    // that of the ratings, 100 - 60 = 40, and the earlier likes of 1 are not used. Engagement has
    // no tile here.
    EXPECT_THAT(tilesOf(R"({"views": 1500, "ratings": 100, "rating_average": 4.8, "engagement": 9})",
                        R"({"views": 1600, "ratings": 60, "likes": 1})", Network::Youtube),
                ElementsAre("Views 1.5K -100", "Likes ~96 40", "Dislikes ~5 0"));
    // The third tile shows likes less organic_likes: 100 - 70 = 30 now and 80 - 65 = 15 before, so
    // the change is 15 and not the 5 of the raw field.
    EXPECT_THAT(tilesOf(R"({"likes": 100, "organic_likes": 70})", R"({"likes": 80, "organic_likes": 65})",
                        Network::Instagram),
                ElementsAre("Likes 100 20", "Comments 0 0", "Organic_likes 30 15"));
    // A metric that is absent counts as 0, both for its value and for its change.
    EXPECT_THAT(tilesOf(R"({"comments": 0})", R"({"comments": 2})", Network::Twitter),
                ElementsAre("Likes 0 0", "Comments 0 -2", "Retweets 0 0"));
}

TEST(PostSnapshots, PreferTheBackendThenRecentThenTopPosts) {
    const TestCore app;
    // Post 7 is in both saved lists with different views, and post 8 only among the top posts, so
    // the number found tells which list it came from. The entry is found by its username.
    saveFile().json().set("history", Json::parse(R"({"1": {"username": "ada",
        "old_posts": {"7": {"metrics": {"views": 1}}},
        "old_top_posts": {"7": {"metrics": {"views": 2}}, "8": {"metrics": {"views": 3}}}}})"));
    // A post that isn't found and a snapshot without views both give no value.
    const auto viewsOf = [](const AccountRecord& account, const QString& name, int id) {
        return PostSnapshots(account, name)
            .of(PostRecord(Json::object({{"id", id}})))
            .value_or(Metrics())
            .views();
    };
    EXPECT_EQ(viewsOf({}, "ada", 7), 1);
    EXPECT_EQ(viewsOf({}, "ada", 8), 3);
    EXPECT_EQ(viewsOf({}, "bob", 7), std::nullopt);
    EXPECT_EQ(
        viewsOf(parsed<AccountRecord>(R"({"old": {"posts": {"7": {"metrics": {"views": 4}}}}})"), "ada", 7),
        4);
    // An empty posts list from the backend still takes the place of the saved recent posts, so
    // post 7 is found among the top posts with 2 views.
    EXPECT_EQ(viewsOf(parsed<AccountRecord>(R"({"old": {"posts": []}})"), "ada", 7), 2);
}

TEST(MetricBars, FollowTheService) {
    const auto post =
        parsed<PostRecord>(R"({"is_video": true, "metrics": {"likes": 30, "views": 60, "retweets": 6,
        "ratings": 10, "rating_average": 4.5}})");
    const auto linesOn = [&](Network network) {
        QStringList lines;
        for (const MetricBar& bar : metricBarsOf(post, network))
            lines += QString("%1 %2 %3").arg(bar.label).arg(bar.value).arg(bar.share);
        return lines;
    };
    // On YouTube the likes come from the ratings, 10 x 4.5 / 5 = 9, and not from the field of 30.
    // The share is 9 of 60, or 0.15.
    EXPECT_THAT(linesOn(Network::Youtube), ElementsAre("Likes 9 0.15", "Views 60 1"));
    EXPECT_THAT(linesOn(Network::Twitter), ElementsAre("Likes 30 0.5", "Retweets 6 0.1", "Views 60 1"));
    // linesOn refers to this same post, so the changes show in the next call. They have to come
    // after the two checks above.
    post.json().remove("is_video");
    post.metrics().set(metric::kComments, 10);
    EXPECT_THAT(linesOn(Network::Soundcloud), ElementsAre("Plays 0 0", "Likes 30 0.5", "Comments 10 0.5"));
}

TEST(ScheduleAnalysis, RanksDaysByTheirHoursWithPosts) {
    // Day 2 has 4 posts in three different hours and day 5 has 22 in one. Day 9 is no day of the
    // week and is left out, which makes 26 posts in all.
    const ScheduleAnalysis analysis(
        parsed<ScheduleTable>(R"({"2": [1, 2, 1], "5": [0, 0, 0, 22], "9": [99]})"));
    // Days are numbered from Monday as 0. Wednesday wins with three hours against one, although
    // day 5 has more posts. The hour is chosen over the whole week, so it is hour 3 with its 22
    // posts, not Wednesday's own peak.
    EXPECT_EQ(analysis.description("It posts"),
              "It posts the most often on WEDNESDAY and the most common time is between 3AM and 4AM");
    EXPECT_EQ(analysis.daypopularity[2].hour, 1);
    EXPECT_THAT((std::array{analysis.grade(0), analysis.grade(2), analysis.grade(5)}), ElementsAre(1, 7, 2));
    EXPECT_EQ(analysis.totalPosts, 26);
    // The level changes just above 25 posts: 26 give 2, and 25 alone still give 1.
    EXPECT_EQ(analysis.accuracy(), 2);
    EXPECT_EQ(ScheduleAnalysis(parsed<ScheduleTable>(R"({"0": [25]})")).accuracy(), 1);
    EXPECT_EQ(ScheduleAnalysis(parsed<ScheduleTable>(R"({"0": [76]})")).accuracy(), 3);
    EXPECT_EQ(ScheduleAnalysis(ScheduleTable(Json("no table"))).description("It posts"),
              "No posts to analyze");
}

TEST(ScheduleAnalysis, WritesHoursOnTheTwelveHourClock) {
    // AM or PM is written once when both ends share it and twice where it changes, as from 11AM to
    // 12PM. Hours 0 and 12 both read 12, and the last hour of the day is called Midnight.
    const std::map<int, QString> texts{{0, "12-1AM between 12AM and 1AM"},
                                       {11, "11AM-12PM between 11AM and 12PM"},
                                       {12, "12-1PM between 12PM and 1PM"},
                                       {22, "10-11PM between 10PM and 11PM"},
                                       {23, "Midnight around Midnight"}};
    for (const auto& [hour, text] : texts)
        EXPECT_EQ(shortHourText(hour) + ' ' + longHourText(hour), text);
}

}  // namespace
}  // namespace vl
