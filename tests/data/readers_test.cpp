/*
 * Feeds small hand-made pages to the readers for YouTube, Instagram and TikTok and compares the
 * resulting records with expected JSON. Other tests call the helpers for counts, dates, hashtags
 * and dormancy directly. Channel and TikTok pages go through helpers that begin with a new account
 * record, whereas a video feed is read into the account that a channel page has just filled, so
 * that order matters. Ages in the expected values are counted from the fixture's virtual clock and
 * are therefore exact seconds. The YouTube video test also goes through the fake network, to show
 * which addresses are requested at all.
 */
#include "data/metric_tiles.h"
#include "data/pages/hashtags.h"
#include "data/pages/instagram.h"
#include "data/pages/page_text.h"
#include "data/pages/post_statistics.h"
#include "data/pages/tiktok.h"
#include "data/pages/youtube_channel.h"
#include "data/pages/youtube_video.h"
#include "fixture.h"
#include "samples.h"

namespace vl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Readers : public DataTest {
protected:
    // Replaces the account first, so that nothing left from an earlier page can satisfy a check.
    // The name "asked" stays in the record when a page names no channel, which the test of a
    // missing channel relies on.
    std::optional<ChannelPage> readChannel(const QByteArray& data) {
        account = blankChannel("asked");
        return readChannelPage(account, samples::youtubePage(data));
    }

    // Starts from an empty record but passes the page on unchanged, so callers must wrap it and
    // turn its apostrophes into quotes themselves. The reader's value is dropped; just its
    // presence is reported.
    bool readTikTok(const QByteArray& page) {
        account = {};
        return readTikTokProfile(account, page).has_value();
    }

    // Keeps the record's own order, so a comparison with this list shows the sorting as well as
    // which posts were left out.
    QStringList postIds() const {
        QStringList ids;
        for (const PostRecord& post : account.posts())
            ids += post.id();
        return ids;
    }

    AccountRecord account;
};

TEST_F(Readers, Counts) {
    // The same sign can group digits or begin a fraction: "1.234" is 1234 and "1.234.567" is
    // 1234567, but "4.1M" is 4100000 and "1,2 Mio." is 1200000. A bare "Like" counts as 0, whereas
    // "No subscribers", "5x" and "nan" must give no count, so that an unreadable text is not
    // mistaken for zero.
    const struct {
        std::optional<double> (*read)(const QString&);
        const char* text;
        std::optional<double> count;
    } cases[] = {{yt_subscriber_count, "1,234,567 subscribers", 1234567},
                 {yt_subscriber_count, "4.1M subscribers", 4100000},
                 {yt_subscriber_count, "1 subscriber", 1},
                 {yt_subscriber_count, "1.234 Abonnenten", 1234},
                 {yt_subscriber_count, "1,2\u00A0Mio. Abonnenten", 1200000},
                 {yt_video_views_count, "1,2 Mrd. Aufrufe", 1200000000},
                 {yt_subscriber_count, "No subscribers", {}},
                 {yt_video_views_count, "1.234.567 Aufrufe", 1234567},
                 {yt_video_views_count, "2b views", 2e9},
                 {yt_video_likes_count, "Like", 0},
                 {yt_video_dislikes_count, ".5K dislikes", 500},
                 {yt_post_count, "5x", {}},
                 {yt_post_count, "nan", {}}};
    for (const auto& each : cases)
        EXPECT_EQ(each.read(each.text), each.count) << each.text;
    // The last argument is what an empty text yields: "" gives 3. It plays no part once a number
    // is found, so "1.5k posts" gives 1500 and not 0.
    EXPECT_EQ(parse_count("1.5k posts", "post", 0), 1500);
    EXPECT_EQ(parse_count("", "post", 3), 3);
}

TEST_F(Readers, Times) {
    zone = QTimeZone("Europe/Berlin");
    start("lumetta");
    // Offsets are taken off to reach UTC: midnight at -03:30 is 03:30 UTC, and 3.5 * 3600 is 12600
    // seconds. A day that the calendar lacks, such as 30 February, gives nothing instead of
    // rolling over into March, and a date without a time is refused too.
    const std::pair<const char*, std::optional<double>> cases[] = {{"1970-01-01T01:00:00+01:00", 0},
                                                                   {"1970-01-01T00:00:00-03:30", 12600},
                                                                   {"1970-01-02T00:00:00Z", 86400},
                                                                   {"2024-02-30T00:00:00Z", {}},
                                                                   {"2024-02-03", {}}};
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(universalTimeParse(text), seconds) << text;
    // A bare date becomes midnight at +01:00, Berlin's standard offset, although Berlin's clocks
    // are at +02:00 in June. Using the summer offset would move the result by an hour.
    EXPECT_EQ(YTTimeParse("2024-06-10"), *universalTimeParse("2024-06-10T00:00:00+01:00"));
    EXPECT_FALSE(YTTimeParse("yesterday"));
}

TEST_F(Readers, TagsAreCutCountedAndLimited) {
    // A tag ends at punctuation, at an underscore or at the next #, so "#foo_bar" gives "foo" and
    // "#a#Ünï😀" gives two tags. An emoji stays in the tag, a space straight after # is skipped,
    // and "#!" gives no tag.
    EXPECT_THAT(extract_hashtags("Hello #World! #foo_bar #x•y # spaced #! #a#Ünï😀 #b+c"),
                ElementsAre("World", "foo", "x", "spaced", "a", "Ünï😀", "b"));
    QString text;
    // Sixty different tags exceed the limit of 50. The extra "#T59" makes t59 the one tag with two
    // uses, provided that case is ignored.
    for (int tag = 0; tag < 60; ++tag)
        text += QString("#t%1 ").arg(tag);
    const Json tags = topTags(compile_post_top_tags({PostRecord(Json::object({{"text", text + "#T59"}}))}));
    EXPECT_EQ(tags.size(), 50);
    // t59 leads with two uses. The 49 places left go to the tags used once, in order of
    // appearance, t0 to t48, so t48 is at index 49.
    EXPECT_EQ(tags.at(0).text(), "t59");
    EXPECT_EQ(tags.at(49).text(), "t48");
}

TEST_F(Readers, AccountIsDormantAfterExactlyAYear) {
    // Builds an account from a single post made that many seconds ago, so the post's age alone
    // decides the level.
    const auto dormancy = [](double age) {
        return account_metrics({PostRecord(Json::object({{"timestamp", double(now()) - age}}))}).dead_lvl();
    };
    // 365 * 86400 is 31536000 seconds. The limit itself still counts as active; one second more
    // makes the account dormant.
    EXPECT_EQ(dormancy(31536000), 0);
    EXPECT_EQ(dormancy(31536001), 1);
}

TEST_F(Readers, ChannelAndFeed) {
    ASSERT_TRUE(readChannel(samples::kChannel));
    // Must follow the channel page: the feed adds posts, tags and a creation time to the same
    // account, while the followers and total views below come from the channel.
    ASSERT_TRUE(readVideoFeed(account, samples::kFeed));
    // The feed has three entries and the posts metric says 3, though the entry dated "soon" gets
    // no record. The clock stands at noon UTC on 12 June 2024, so the two dated videos are 178200
    // and 824400 seconds old, and their median is (178200 + 824400) / 2 = 501300.
    expectMembers(account.json(), json(R"({
        'username': 'UCowl', 'nice_name': 'Night Owl', 'bio': 'Hoots', 'is_verified': true, 'is_artist': true,
        'profile_picture': 'https://pictures.test/owl.png', 'followers_hidden': false, 'timestamp': 1577836800,
        'metrics': {'followers': 4100000, 'views': 5000000000, 'posts': 3}, 'tags': ['owls', 'night', 'dawn'],
        'insight': {'views': 15300, 'ratings': 200, 'rating_average': 4.5, 'engagement': 15345, 'comments': 0,
                    'newest': 178200, 'oldest': 824400, 'age_median': 501300, 'dead_lvl': 0}})"));
    EXPECT_THAT(postIds(), ElementsAre("one", "bare"));
    expectMembers(account.posts()[0].json(), json(R"({
        'text': 'Mice & #Owls', 'link': 'https://www.youtube.com/watch?v=one',
        'image_url': 'https://pictures.test/one.jpg', 'metrics': {'likes': 180, 'engagement': 15345}})"));
    // Counts that the feed does not give stay missing, so that no tile shows them as 0.
    EXPECT_FALSE(account.posts()[0].metrics().comments());
    EXPECT_FALSE(account.posts()[1].metrics().views());
    EXPECT_FALSE(account.posts()[1].metrics().comments());
    QStringList tiles;
    // The feed gives 200 ratings with an average of 4.5 out of 5, so likes are estimated as 200 *
    // 4.5 / 5 = 180 and dislikes as the other 20. The ~ marks such estimates; the views are given
    // and carry none.
    for (const MetricTile& tile : configureMetricsForPlatform(account.posts()[0].metrics()))
        tiles += tile.title + ' ' + tile.subtitle;
    EXPECT_THAT(tiles, ElementsAre("Views 15.3K", "Likes ~180", "Dislikes ~20"));
    // Day 0 is Monday and hours are in UTC here: the first video, published at 12:30+02:00 on a
    // Monday, falls into hour 10. The other was published on a Sunday at 23:00, which is day 6.
    EXPECT_EQ(account.schedule()->count(0, 10), 1);
    EXPECT_EQ(account.schedule()->count(6, 23), 1);
    EXPECT_FALSE(account.schedule()->hasDay(1));
    // 15345 over two posts is 7672.5, which is rounded up.
    EXPECT_EQ(account.sentiments()->averageEngagement(), 7673);
    EXPECT_EQ(account.sentiments()->rating_average()->sentiment, Sentiment::neutral);
}

TEST_F(Readers, EmptyFeedAndOtherDocuments) {
    readChannel(samples::kChannel);
    // Well-formed XML with another root is accepted without setting a post count, so a stray page
    // is not shown as a channel with 0 posts. Only text that is not XML makes the reader fail, as
    // the last check shows.
    ASSERT_TRUE(readVideoFeed(account, "<html><p/></html>"));
    EXPECT_FALSE(account.metrics().posts());
    ASSERT_TRUE(readVideoFeed(account, "<feed/>"));
    // A feed without a date of its own leaves the account dated at the current time, and an
    // account without posts is still fit to show.
    EXPECT_EQ(account.timestamp(), now());
    EXPECT_TRUE(account.isFitToShow());
    EXPECT_FALSE(account.hasBucket());
    EXPECT_FALSE(readVideoFeed(account, "no XML"));
}

TEST_F(Readers, ChannelVariants) {
    // Edits a copy, so the shared sample stays whole for the next variant. Every occurrence of the
    // text is replaced, not just the first.
    const auto changed = [](const char* from, const char* to) {
        return QByteArray(samples::kChannel).replace(from, to);
    };
    // A /user/ address supplies the name to show, and the page's own title is kept apart in
    // "title". With /c/owl, as in the test above, the title itself is the name.
    readChannel(changed("/c/owl", "/user/OldOwl"));
    expectMembers(account.json(),
                  json("{'nice_name': 'OldOwl', 'canonical_name': 'OldOwl', 'title': 'Night Owl'}"));

    // A missing subscriber text means that the count is hidden; the followers then stay absent
    // instead of becoming 0.
    readChannel(changed("subscriberCountText", "other"));
    EXPECT_TRUE(account.followers_hidden());
    EXPECT_FALSE(account.metrics().followers());

    // 0xFF cannot occur in UTF-8, so it turns into the replacement character and the rest of the
    // page is still read.
    readChannel(changed("Hoots", "Ho\xFFts"));
    EXPECT_EQ(account.bio(), "Ho\uFFFDts");

    // Once the page's feed link has a different host or scheme, the address is built from the
    // channel id instead. In the second case the real host is what follows the @. The id is
    // escaped, so the & in "U&C" becomes %26 and cannot start another query parameter.
    for (const char* host :
         {"https://www.youtube.com.evil.test", "https://www.youtube.com@evil.test", "file://"})
        EXPECT_EQ(readChannel(changed("https://www.youtube.com", host).replace("UCowl", "U&C"))->feedAddress,
                  "https://www.youtube.com/feeds/videos.xml?channel_id=U%26C");

    // Without any one of these keys the page is no channel page, and the reader must return
    // nothing rather than a half-filled record.
    for (const char* required : {"c4TabbedHeaderRenderer", "channelId", "avatar", "title", "twoColumn"})
        EXPECT_FALSE(readChannel(changed(required, "other"))) << required;

    // The same data can also come as a JSON string inside JSON.parse, so it is encoded a second
    // time here and has to be decoded twice.
    const QByteArray asString = Json(QString(quoted(samples::kChannel))).encode();
    EXPECT_TRUE(readChannelPage(account, R"(window["ytInitialData"] = JSON.parse()" + asString + ");"));
}

TEST_F(Readers, ChannelsWithoutAFeed) {
    const auto alerted = [](const QByteArray& text) {
        return "{'alerts': [{'alertRenderer': {'type': 'ERROR', 'text': {'simpleText': '" + text + "'}}}]}";
    };
    // These pages are read successfully but lead to no feed. The reason is kept in the record: a
    // missing channel keeps the asked name, a terminated one shows the alert as its bio, and an
    // age gate joins its text runs, where the empty run adds nothing. A topic channel still gives
    // its id and followers, "2K" being 2000.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {alerted("This channel does not exist."), "{'exists': false, 'parsed': true, 'username': 'asked'}"},
        {alerted("It has been terminated."),
         "{'is_private': true, 'is_terminated': true, 'bio': 'It has been terminated.'}"},
        {R"({'contents': {'twoColumnBrowseResultsRenderer': {'tabs': [{'tabRenderer': {'content': {
            'sectionListRenderer': {'contents': [{'channelAgeGateRenderer': {'channelTitle': 'Malt',
            'mainText': {'runs': [{'text': 'Adults '}, {}, {'text': 'only'}]}}}]}}}}]}}})",
         "{'is_private': true, 'is_restricted': true, 'nice_name': 'Malt', 'bio': 'Adults only'}"},
        {R"({'header': {'carouselHeaderRenderer': {'channelDetails': {'topicChannelDetailsRenderer': {
            'subscribeButton': {'subscribeButtonRenderer': {'channelId': 'UCt',
            'subscriberCountText': {'simpleText': '2K'}}}}}}}, 'microformat': {'microformatDataRenderer': {
            'title': 'Music', 'description': '', 'thumbnail': {'thumbnails': [{'url': 'p'}]}}}})",
         "{'is_yt_special': true, 'is_private': true, 'username': 'UCt', 'metrics': {'followers': 2000}}"}};
    for (const auto& [page, expected] : cases) {
        const auto result = readChannel(page);
        ASSERT_TRUE(result) << page.data();
        EXPECT_FALSE(result->feedAddress);
        expectMembers(account.json(), json(expected));
    }
}

TEST_F(Readers, WatchPage) {
    // The marker appended after the scripts is what makes the video restricted. The title contains
    // "};", so the embedded JSON must not be cut at the first such pair. Ratings are likes and
    // dislikes together, 1200 + 30, and 1717977600 is midnight UTC on the publishing date.
    const PostRecord video =
        readWatchPage("https://youtu.be/one", samples::watchPage() + "og:restrictions:age");
    expectMembers(video.json(), json(R"({
        'exists': true, 'restricted': true, 'id': 'one', 'link': 'https://www.youtube.com/watch?v=one',
        'text': 'Mice };', 'duration': 5, 'timestamp': 1717977600, 'unlisted': true, 'members_only': false,
        'metrics': {'views': 1234, 'likes': 1200, 'dislikes': 30, 'ratings': 1230}})"));

    const QByteArray unavailable =
        samples::watchPage("{'playabilityStatus': {'reason': 'Video unavailable'}}");
    // This player data has no id, so "two" comes from the address, without the parameter after it.
    // The page still carries the sample's view and like counts, which must not reach a video that
    // is gone.
    const PostRecord gone = readWatchPage("/watch?v=two&t=1", unavailable);
    EXPECT_FALSE(gone.exists());
    EXPECT_EQ(gone.id(), "two");
    EXPECT_TRUE(gone.metrics().isEmpty());
}

TEST_F(Readers, VideoIsFetchedOnlyFromYoutube) {
    std::vector<VideoAnswer> answers;
    const auto read = [&](const QString& address) {
        yt::video(screen, address, [&](const VideoAnswer& answer) { answers.push_back(answer); });
    };
    // The host decides, not the text: youtube.com in the path of another host is refused, and so
    // is a file address.
    read("https://evil.test/youtube.com/watch?v=one");
    read("file:///watch?v=one");
    core->wait(40);
    EXPECT_THAT(net->sent(""), IsEmpty());
    for (const HttpResponse& response : {HttpResponse{500}, {404}, {.transportError = "lost"}}) {
        read("https://m.youtube.com/watch?v=one");
        net->answer("https://m.youtube.com/watch?v=one", response);
    }
    ASSERT_EQ(answers.size(), 5);
    // The two refused addresses and the status 500 give an answer with neither video nor error. A
    // 404 is an answer about the video, namely that it does not exist, and a lost connection is a
    // network error.
    for (size_t index = 0; index < 3; ++index)
        EXPECT_FALSE(answers[index].video || answers[index].error);
    EXPECT_FALSE(answers[3].video->exists());
    EXPECT_EQ(answers[4].error, ApiError::network());
}

TEST_F(Readers, InstagramProfile) {
    start("brisquel");
    ASSERT_TRUE(readInstagramProfile(account, quoted(samples::kInstagramProfile)));
    // The likes are 100 + 11 and the recent engagement is the mean of both posts, 1042 / 2 = 521.
    // The older post is 172800 seconds, or two days, old. The entry without a time has no part in
    // these values or in the list of posts.
    expectMembers(account.json(), json(R"({
        'username': 'fern', 'ig_id': '17', 'is_verified': true, 'tags': ['moss', 'bark'],
        'metrics': {'followers': 900, 'following': 12, 'posts': 40,
                    'recent': {'count': 2, 'engagement': 521, 'engagement_low': 11, 'oldest': 172800}},
        'insight': {'likes': 111, 'organic_likes': 90, 'views': 1000, 'engagement': 1042}})"));
    EXPECT_THAT(postIds(), ElementsAre("a1", "a2"));
    // The text is the first caption alone, yet "bark" from the second caption still counts among
    // the account's tags.
    expectMembers(account.posts()[0].json(),
                  json("{'link': '/p/a1/', 'text': 'Hi #Moss', 'location': 'Woods'}"));
    EXPECT_EQ(account.posts()[1].text(), "");
    EXPECT_FALSE(account.posts()[1].metrics().views());

    // Both pages fail to give a profile, but only the restricted one raises an alert, as the
    // single message below shows.
    EXPECT_FALSE(readInstagramProfile(account, "<html>Login</html>"));
    EXPECT_FALSE(readInstagramProfile(account, "<h2>Restricted profile</h2>"));
    EXPECT_THAT(alertMessages(),
                ElementsAre("This account can't be retrieved because it is age restricted."));
}

TEST_F(Readers, InstagramHashtag) {
    HashtagAnswer hashtag;
    ig::hashtagsig(screen, "old oak", [&](const HashtagAnswer& result) { hashtag = result; });
    answer("/explore/tags/old%20oak/?__a=1", quoted(R"({'graphql': {'hashtag': {'is_top_media_only': true,
        'edge_hashtag_to_media': {'count': 0}, 'edge_hashtag_to_top_posts': {'edges': [{'node': {
        'taken_at_timestamp': 1, 'edge_media_to_caption': {'edges': [{'node': {'text': '#Oak'}}]}}}]}}}})"));
    // The answer has one top post and no list of recent ones, so the recent part is absent, not a
    // summary of zero posts.
    ASSERT_TRUE(hashtag.summary);
    EXPECT_TRUE(hashtag.summary->restricted);
    EXPECT_EQ(hashtag.summary->hashtags, json("['oak']"));
    EXPECT_EQ(hashtag.summary->top["count"].number(), 1);
    EXPECT_TRUE(hashtag.summary->recent.isAbsent());
}

TEST_F(Readers, TikTokModules) {
    start("cantrel");
    // The extra attribute and the space in the closing tag check that the data is found in a
    // script tag written slightly differently.
    ASSERT_TRUE(readTikTok(R"(<script id="SIGI_STATE" x>)" + quoted(samples::kTikTokModules) + "</script >"));
    expectMembers(account.json(),
                  json("{'username': 'kit', 'timestamp': 5, 'tags': ['spin'], 'metrics': {'followers': "
                       "300, 'likes': 8}, 'insight': {'shares': 3, 'engagement': 603, 'newest': 0}}"));
    // Newest first. Post 3 has no time and counts as made now, hence the newest age of 0 above.
    EXPECT_THAT(postIds(), ElementsAre("3", "2", "1"));
    expectMembers(
        account.posts()[2].json(),
        json(
            "{'image_url': 'a/b', 'link': 'https://www.tiktok.com/@kit/video/1/', 'timestamp': 1718000000}"));

    const Json listed = json(samples::kTikTokModules);
    // With a list, its order replaces the order by time. The id without an item and the repeated
    // one are left out.
    listed.set("ItemList", json("{'user-post': {'list': ['1', 'gone', '2', '1']}}"));
    const QByteArray page = "state=" + listed.encode() + ";end";
    EXPECT_FALSE(readTikTok(page));
    // The end marker includes the last brace of the JSON, so the reader has to treat that brace as
    // part of the data.
    saveFile().setSettings(json("{'scrapeMatch1': 'state=', 'scrapeMatch2': '};end'}"));
    ASSERT_TRUE(readTikTok(page));
    EXPECT_THAT(postIds(), ElementsAre("1", "2"));
}

TEST_F(Readers, TikTokOlderLayouts) {
    start("cantrel");
    const QByteArray items = "'items': [{'id': 'a', 'createTime': 9}, {'id': 'timeless'}]";
    // The two layouts name the picture and the followers differently but must give the same
    // record. Here an item without a time is dropped, unlike in the module layout, where it counts
    // as made now.
    for (const QByteArray& data :
         {QByteArray(
              "{'props': {'pageProps': {'userData': {'uniqueId': 'kit', 'nickName': 'Kit', 'covers': ['p'], "
              "'fans': 3}, " +
              items + "}}}"),
          QByteArray(
              "{'/@:uniqueId': {'userInfo': {'user': {'uniqueId': 'kit', 'nickname': 'Kit', 'avatarLarger': "
              "'p'}, 'stats': {'followerCount': 3}}, " +
              items + "}}")}) {
        ASSERT_TRUE(readTikTok(samples::tikTokPage(data)));
        expectMembers(account.json(),
                      json("{'nice_name': 'Kit', 'profile_picture': 'p', 'metrics': {'followers': 3}}"));
        EXPECT_THAT(postIds(), ElementsAre("a"));
    }
    EXPECT_FALSE(readTikTok(samples::tikTokPage("{'props': {'pageProps': {}}}")));
}

}  // namespace
}  // namespace vl
