/*
 * Checks the cards of the account screen one at a time, first as plain calculations and then as
 * drawn cards. The plain tests call helpers such as predict() and StrengthReport directly, some
 * with a TestCore alive to supply an edition's settings. The Cards tests put a card on an empty
 * stage through show(), feed it records written as JSON, and read back the visible texts, the
 * callbacks that ran and the requests that reached the sandbox. Several then push a second state
 * through update(), since a card has to take new data while it is on the stage.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "data/insights.h"
#include "drive/driver.h"
#include "engine/base/loop.h"
#include "kit/base/card_stack.h"
#include "screens/common/change_badge.h"
#include "screens/profile/card_analysis.h"
#include "screens/profile/card_dashboard.h"
#include "screens/profile/card_featured_card.h"
#include "screens/profile/card_monetization.h"
#include "screens/profile/card_prediction.h"
#include "screens/profile/card_profile.h"
#include "screens/profile/card_social_strength.h"
#include "support/printers.h"
#include "support/test_core.h"

namespace vl {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Lets records be written with single quotes. Every apostrophe becomes a double quote, so a value
// cannot contain one itself.
Json json(QByteArray text) {
    return Json::parse(text.replace('\'', '"'));
}

/// Points a day apart, from values that are given oldest first.
Json daily(const std::vector<double>& values) {
    Json::Items points;
    // Walks backwards so that the newest point comes first. The number of points already stored is
    // the age in days: daily({1, 2, 3}) puts 3 at now, 2 a day earlier and 1 two days earlier.
    for (auto value = values.rbegin(); value != values.rend(); ++value)
        points.push_back(Json::object({{"x", now() - qint64(points.size()) * kDaySeconds}, {"y", *value}}));
    return Json::array(points);
}

class Cards : public testing::Test {
protected:
    // Cleans the last card away first, so that what the driver finds comes from the new card
    // alone. A reference from an earlier call must not be used after the next one.
    template <class T>
    T& show(typename T::Options options) {
        shown_.clean();
        auto& card = stage().add<T>(std::move(options)).at(320, 300);
        shown_ = card;
        driver.wait(700);
        return card;
    }

    card_profile& showHeader(const QByteArray& record) {
        return show<card_profile>({.profile = AccountRecord(json(record))});
    }

    Driver driver{{.start = Driver::Start::EmptyStage}};

private:
    Weak<Node> shown_;
};

TEST(ChangeText, IsSignedRoundedAndShortenedByItsForm) {
    EXPECT_EQ(changeText(0.456), "+0.46");
    EXPECT_EQ(changeText(-1500), "-1.5K");
    EXPECT_EQ(changeText(25'000, ChangeForm::Grouped), "+25,000");
    // 10,000 is still written in full, while a size of 10,001 is already shortened to one decimal.
    EXPECT_EQ(changeText(10'000, ChangeForm::GroupedWhileSmall), "+10,000");
    EXPECT_EQ(changeText(-10'001, ChangeForm::GroupedWhileSmall), "-10.0K");
}

TEST(PostValueBars, FollowARoundedScale) {
    // The expected upper bar is 0.25 + 0.75 * max / scaleEnd, and the lower one is the smaller of
    // the same sum for min and half the upper bar. For {22.5, 37.5} on a scale to 50 the upper bar
    // is 0.25 + 0.5625 = 0.8125; min would give 0.5875, so half the upper bar, 0.40625, is used.
    // The scale ends above the maximum, which is why 10,000 moves on to 20,000.
    const struct {
        PostValue value;
        double scaleEnd, low, high;
    } cases[] = {{{0, 10}, 50, 0.2, 0.4},
                 {{0, 0.5}, 1, 0.25, 0.625},
                 {{22.5, 37.5}, 50, 0.40625, 0.8125},
                 {{6000, 9000}, 10'000, 0.4625, 0.925},
                 {{6000, 10'000}, 20'000, 0.3125, 0.625}};
    for (const auto& [value, scaleEnd, low, high] : cases) {
        SCOPED_TRACE(value.max);
        EXPECT_EQ(valueScale(value).max, scaleEnd);
        EXPECT_DOUBLE_EQ(valueBars(value).min, low);
        EXPECT_DOUBLE_EQ(valueBars(value).max, high);
    }
}

TEST(Prediction, FitsTheHistoryThatSuitsTheTrackingAge) {
    const TestCore app;
    const Json record = Json::object();
    // Each range gets a flat history at its own level, 1 to 4. A flat line predicts its own level
    // for next year, so the result tells which range was used.
    double level = 0;
    for (const char* range : {"stats", "stats2", "stats3", "stats4"})
        record.set(range, Json::object({{"followers", daily(std::vector(4, ++level))}}));
    const auto predicted = [&] { return predict(PromotionRecord(record), "followers").value().year; };

    EXPECT_NEAR(predicted(), 1, 1e-6) << "without a starting time";
    for (const auto& [days, expected] : {std::pair(3, 1), {20, 2}, {60, 3}, {80, 4}, {400, 4}}) {
        record.set("created_time", now() - days * kDaySeconds);
        EXPECT_NEAR(predicted(), expected, 1e-6) << days << " days";
    }
    // At 400 days stats4 is the range in use, and three points there are too few. The other ranges
    // still hold four points each but are not used instead.
    record["stats4"].set("followers", daily({1, 2, 3}));
    EXPECT_FALSE(predict(PromotionRecord(record), "followers"));
}

TEST(StrengthLines, DescribeThePostsInTheEditionsWords) {
    // Two videos out of three still count as a mix, one out of one as mostly videos and one out of
    // four as mostly photos. Blank genres are left out of the count, although they outnumber Pop
    // and Jazz in their case.
    const struct {
        const char* edition;
        QByteArray posts;
        QString detail;
    } cases[] = {
        {"brisquel", "[{'is_video': true}, {'is_video': true}, {}]", "posts a mix of pics and videos"},
        {"brisquel", "[{'is_video': true}]", "posts mostly videos"},
        {"brisquel", "[{'is_video': true}, {}, {}, {}]", "posts mostly photos"},
        {"brisquel", "[]", "has not posted"},
        {"fessaly", "[{'image_url': 'x'}]", "tweets mostly media"},
        {"fessaly", "[{'is_video': true}]", "tweets mostly text"},
        {"hubreth", "[{'genre': 'Pop'}, {'genre': 'Jazz'}, {'genre': ''}, {'genre': ''}]", "is mostly Jazz"},
        {"hubreth", "[{}]", "is mostly unkown"}};
    for (const auto& [edition, posts, detail] : cases) {
        // The edition's settings must be in place before the report is built, because they choose
        // the wording.
        const TestCore app({.settings = testSettings(edition)});
        EXPECT_EQ(StrengthReport({PostRecord::listFrom(json(posts))}).lines.at(3)->detail,
                  "this account " + detail);
    }
    // This edition has no such line at all, so the entry itself is empty.
    const TestCore app({.settings = testSettings("cantrel")});
    EXPECT_FALSE(StrengthReport({}).lines.at(3));
}

TEST(StrengthLines, TellSponsoredLikesAndFillInWhatIsMissing) {
    const TestCore app({.settings = testSettings("brisquel")});
    const auto sponsored = [](const QByteArray& insight) {
        return StrengthReport({.insight = Metrics(json(insight))}).lines.at(4)->detail;
    };
    // 876 of 1000 is 87.6%, which is cut to 87. The purchased share is the remainder, 100 - 87 =
    // 13, so the two always add up to 100.
    EXPECT_EQ(sponsored("{'organic_likes': 876, 'likes': 1000}"),
              "87% of the likes are organic and 13% are purchased via post ads");
    EXPECT_EQ(sponsored("{'organic_likes': 0, 'likes': 0}"), "this account does not use sponsored posts");

    // The interest is a string here and keeps its final zero. With no posting figures, the first
    // line falls back to a vague phrase.
    const StrengthReport partial({.stats_and_sentiment = Sentiments(json("{'fans': {'interest': '3.40'}}"))});
    EXPECT_EQ(partial.lines[0]->detail, "post about so often");
    EXPECT_EQ(partial.lines[2]->title, "3.40 fan interest");
}

TEST_F(Cards, HeaderShowsTheCountsAndTheirExactFigures) {
    showHeader("{'nice_name': 'Ada', 'metrics': {'posts': 120, 'followers': 1234567, 'views': 98765432}}");
    EXPECT_THAT(driver.texts(), IsSupersetOf({"ADA", "120 videos", "1.2M subs", "98.8M views"}));
    driver.tap("1.2M subs");
    driver.waitFor("1,234,567");
    driver.wait(400);
    driver.tap("OK");

    // Hiding the followers takes the video count off the header as well, even though the record
    // has one.
    showHeader("{'followers_hidden': true, 'metrics': {'posts': 15}}");
    EXPECT_TRUE(driver.sees("subs hidden"));
    EXPECT_FALSE(driver.sees("15 videos"));

    // Counts that the record lacks are shown as zero, and a famous entry brings in the personal
    // details.
    showHeader("{'famous': {'age': 26}}");
    EXPECT_THAT(driver.texts(), IsSupersetOf({"0 videos", "0 subs", "26", "Birthplace"}));
}

TEST_F(Cards, HeaderComparesWithTheRecordsSnapshotBeforeTheHistorys) {
    // The saved history serves as the earlier state while the record has no snapshot of its own.
    // Only post 7 is in both lists, so the change in views is 1000 - 1250 = -250; posts 8 and 9
    // have no partner and are left out. Followers rise by 1900 - 500 = 1,400, and posts get no
    // badge because the history has no old count.
    saveFile().setHistory(
        json("{'1': {'username': 'ada', 'old_metrics': {'followers': 500},"
             "'old_posts': {'7': {'metrics': {'views': 1250}}, '9': {'metrics': {'views': 5}}}}}"));
    const AccountRecord ada(
        json("{'username': 'ada', 'metrics': {'followers': 1900, 'posts': 3},"
             "'posts': [{'id': 7, 'metrics': {'views': 1000}}, {'id': 8, 'metrics': {'views': 40}}]}"));
    auto& card = show<card_profile>({.profile = ada});
    EXPECT_THAT(driver.texts(), IsSupersetOf({"-250 views today", "+1,400"}));
    EXPECT_THAT(driver.texts(), Not(Contains("+3")));

    // The record's own snapshot replaces the history as a whole. Views become 1000 - 400 = +600,
    // and the follower change disappears because this snapshot has no followers.
    ada.setOld(AccountSnapshot(json("{'posts': {'7': {'metrics': {'views': 400}}}}")));
    ada.setTracking(true);
    card.update(ada);
    EXPECT_FALSE(driver.sees("+1,400"));
    driver.tap("+600 views today");
    driver.waitFor("Your most recent videos gained 600 views so far today!");
}

TEST_F(Cards, FighterHeadAndPictureTakeTurns) {
    showHeader("{'username': 'ada', 'head_icon': 'none'}");
    const QPointF place(90, 390);
    // Each pass looks first and taps afterwards, so the three passes see the head, the picture and
    // the head again.
    for (const bool showsHead : {true, false, true}) {
        EXPECT_EQ(driver.sees("aura_indicator.png"), showsHead);
        EXPECT_NE(driver.sees("emptycircle.png"), showsHead);
        driver.tap(place);
    }
}

TEST_F(Cards, SuggestingAnAccountCountsOncePerPerson) {
    const QString name = driver.sandbox().channel("circuitsage").id();
    show<card_profile>({.profile = AccountRecord(Json::object({{"username", name}}))});
    // The second suggestion is refused, yet both answers end with the same request for others.
    // Each dialog has to be closed before the button behind it can be tapped again.
    for (const QString outcome : {"Your suggestion has been added", "Only one suggestion per person"}) {
        driver.tap("Suggest making this account famous");
        driver.waitFor(outcome + ". Get 9 others to suggest this account too.");
        driver.wait(400);
        driver.tap("Ok");
        driver.wait(400);
    }
    // The counter stays at 1 after two attempts.
    EXPECT_THAT(driver.texts(), Contains("1"));
    const auto request = driver.sandbox().requests("send_message").back();
    EXPECT_EQ(Json::parse(request.text("body").toUtf8()), Json::object({{"id", name}}));
    EXPECT_EQ(request.text("msg_type"), "3");
}

TEST_F(Cards, AnEditSurvivesAnUpdateAndARefusalIsNotCalledASuccess) {
    const AccountRecord star(json("{'username': 'lunavesper', 'famous': {'age': 26}}"));
    auto& card = show<card_profile>({.profile = star});
    // The request still reaches the sandbox; only its answer is changed into a refusal, whose
    // message must be shown as it came.
    driver.sandbox().inject("send_message", Fault::edit([](const Json& data) {
                                data.merge(json("{'message_sent': false, 'message': 'Try tomorrow.'}"));
                            }));
    driver.tap("Suggest making an edit");
    driver.wait(500);
    driver.type("She is 27");
    // The update arrives while the edit is still open. The typed text must be sent unchanged
    // afterwards.
    card.update(star);
    driver.tap("Send");
    driver.waitFor("Try tomorrow.");
    EXPECT_EQ(Json::parse(driver.sandbox().requests("send_message").back().text("body").toUtf8()),
              json("{'id': 'lunavesper', 'body': 'She is 27', 'edit': true}"));
}

TEST_F(Cards, DashboardBadgesTheDaysChangesAndKeepsItsRecord) {
    // A badge compares the ends of a series, not its last two days: followers go from 112 to 100,
    // hence -12, where the day before would give -50. Strength ends at 5 as it began and gets no
    // badge. Twenty days of tracking are told as 3 weeks.
    const PromotionRecord promotion(
        Json::object({{"id", "ada"},
                      {"created_time", now() - 20 * kDaySeconds},
                      {"stats", Json::object({{"followers", daily({112, 150, 100})},
                                              {"interest", daily({1, 1.456})},
                                              {"strength", daily({5, 9, 5})}})}}));
    QString opened;
    auto& card = show<card_dashboard>({.promotion = promotion,
                                       .fromLocal = true,
                                       .callBack = [&](const QString& key, const PromotionRecord& record) {
                                           opened = record.id() + ' ' + key;
                                       }});
    EXPECT_TRUE(driver.sees("spinner.png"));
    // An empty optional only ends the loading state; the record given at the start stays in use.
    card.update(std::nullopt);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"-12", "+0.46", "3", "weeks of data", "Strength"}));
    // Texts are matched by their ending, so that "+0" does not hit the valid "+0.46".
    for (const char* absent : {"spinner.png", "+0", "stat_posts.png"})
        EXPECT_THAT(
            driver.texts(),
            Not(Contains(testing::Truly([=](const QString& text) { return text.endsWith(absent); }))));
    driver.tap("stat_views.png");
    EXPECT_EQ(opened, "ada channelviews");

    // Unlike std::nullopt, an empty record does replace the old one.
    card.update(PromotionRecord());
    EXPECT_FALSE(driver.sees("of data"));
}

TEST_F(Cards, AnalysisHandsOnAPairAndLetsADragScrollTheStack) {
    auto& stack = show<CardStack>({.size = {640, 600}});
    QString opened;
    auto& card =
        stack.push<card_analysis>({.callBack = [&](const AnalysisPair& pair, const PromotionRecord& record) {
            opened = QStringList{record.id(), pair.name, pair.name2}.join(' ');
        }});
    // Makes the content taller than the 600 of the stack, without which a drag could not scroll
    // it.
    stack.pushSpacer(2000);
    card.update(PromotionRecord(json("{'id': 'ada'}")));

    // The drag starts on a tile, so it must scroll the stack without counting as a tap on that
    // tile.
    const QPointF tile = driver.see("stat_frequency.png").contentBounds().center();
    driver.drag(tile, tile - QPointF(0, 80));
    EXPECT_GT(stack.offset().y(), 30);
    EXPECT_EQ(opened, "");
    driver.tap("stat_frequency.png");
    EXPECT_EQ(opened, "ada val_max per_year");
}

TEST_F(Cards, PredictionInvitesUntilThereIsATrend) {
    int prompts = 0;
    auto& card = show<card_prediction>({.trackAccount = [&] { ++prompts; }});
    driver.tap("TRACK THIS ACCOUNT");
    EXPECT_EQ(prompts, 1);

    // Followers grow by 100 a day from 1300 now: 90 days give 10,300, 180 give 19,300 and 365 give
    // 37,800. The update with std::nullopt that follows must leave this trend standing.
    card.update(PromotionRecord(
        Json::object({{"created_time", now() - 20 * kDaySeconds},
                      {"stats2", Json::object({{"followers", daily({1000, 1100, 1200, 1300})}})}})));
    card.update(std::nullopt);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"10.3K in 3 mths", "19.3K in 6 mths", "37.8K in 1 year",
                                              "Follower prediction is based on 3 weeks of data."}));
}

TEST_F(Cards, PostValueEstimatesAYearsEarnings) {
    auto& card = show<card_monetization>({});
    EXPECT_THAT(driver.texts(), IsSupersetOf({"$0", "$10", "Up to $0 per year*"}));
    // The yearly sum is the upper value times the posts per year times 90%: 20 * 100 * 0.9 =
    // 1,800.
    card.update(Sentiments(json("{'value': {'min': 12, 'max': 20}, 'pics': {'peryear': 100}}")));
    EXPECT_THAT(driver.texts(),
                IsSupersetOf({"$12", "$20", "Up to $1.8K per year*", "Each video is worth about $12 to $20",
                              "*assuming 90% of videos are monetized"}));
    // The sum uses the unrounded value: 3.1266 * 90 gives 281.39, whereas the displayed 3.13 would
    // give 281.70.
    card.update(Sentiments(json("{'value': {'min': 2.3456, 'max': 3.1266}, 'pics': {'peryear': 100}}")));
    EXPECT_THAT(driver.texts(), IsSupersetOf({"$2.35", "$3.13", "Up to $281.39 per year*",
                                              "Each video is worth about $2.35 to $3.13"}));
}

TEST_F(Cards, StrengthExpandsInItsStackAndAnUpdateCollapsesIt) {
    auto& stack = show<CardStack>({.size = {640, 1000}});
    stack.setY(500);
    stack.pushSpacer(10);
    const Sentiments statistics(json("{'strength': {'overall': 57.35}, 'fans': {'sentiment': 'satisfied'}}"));
    auto& card = stack.push<card_social_strength>(
        {.width = 600,
         .height = 200,
         .figures = {.followers_hidden = true, .stats_and_sentiment = statistics}});
    const Node& next = stack.push<Rect>(100, 100);
    // Copied as a number, because next is the live node and moves when the card above it grows.
    const double rest = next.y();
    EXPECT_EQ(statistics.fans()->sentiment, Sentiment::very_disatisfied);
    EXPECT_FALSE(driver.sees("Can not calculate"));

    driver.tap("magnifying_plus.png");
    driver.wait(700);
    EXPECT_EQ(next.y(), rest + 600);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"57.35", "Can not calculate", "4 rating avg"}));
    driver.see("magnifying_minus.png");

    // Updating folds the card back and returns the room it took, but the overall figure from
    // before is kept.
    card.update({});
    driver.wait(700);
    EXPECT_EQ(next.y(), rest);
    EXPECT_TRUE(driver.sees("57.35") && driver.sees("magnifying_plus.png"));
    EXPECT_FALSE(driver.sees("4 rating avg"));
}

TEST_F(Cards, FeaturedCardLoadsItsCreatorAndCallsBack) {
    int views = 0;
    // No creator is passed in; the card fetches its own, and the wait in show() leaves time for
    // that.
    show<card_featured_card>({.width = 600, .height = 480, .callBack = [&] { ++views; }});
    EXPECT_THAT(driver.texts(), IsSupersetOf({"Featured Profile", "Luna Vesper", "Libra"}));
    driver.see("featuredPic.png");
    driver.tap("View");
    driver.wait(300);
    EXPECT_EQ(views, 1);
}

}  // namespace
}  // namespace vl
