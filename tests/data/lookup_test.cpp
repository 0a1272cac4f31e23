/*
 * Follows an account lookup through its requests, answering each by hand to see what the client
 * does next. The lookup asks the backend's cache and reads the service's page at the same time;
 * what the page yields then goes to the backend, which gives the final reply. Records found on the
 * way arrive in local and backend replies in replies, so the order within each list is part of
 * what is checked. The tests cover the full road, its failures, cancelling, reuse of an earlier
 * result, and an edition that reads no page.
 */
#include "data/pages/scrapy.h"
#include "fixture.h"
#include "samples.h"

namespace vl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Lookup : public DataTest {
protected:
    Task lookUp(const QString& name) {
        return client->info(screen, {.username = name,
                                     .search = true,
                                     .localFinish = [this](const auto& record) { local.push_back(record); },
                                     .onFinish = collect().onFinish});
    }

    // Paths leave out host and query, so the tests compare only which requests are waiting and in
    // what order.
    QStringList pendingPaths() const {
        QStringList paths;
        for (const QString& address : net->pending())
            paths += QUrl(address).path();
        return paths;
    }

    void answerPage() { answer("/about", samples::youtubePage(samples::kChannel)); }

    std::vector<std::optional<AccountRecord>> local;
};

TEST_F(Lookup, GoesFromThePageThroughTheFeedToTheBackend) {
    const Task task = lookUp("UCowl");
    EXPECT_THAT(pendingPaths(), ElementsAre("/channel/UCowl/about", "/apis/info/cache/"));
    // The cache request runs beside the page, and its error is reported as a reply of its own
    // without stopping the lookup.
    answer("cache", quoted("{'error': {'code': 404, 'message': 'none'}}"));
    EXPECT_EQ(replies.at(0).apiName(), "get_info_cache");

    answerPage();
    EXPECT_THAT(local, IsEmpty());
    answer("videos.xml?own=1", samples::kFeed);
    // The feed brings a first local call without a record. The record comes with the second, once
    // the stored profile has arrived.
    EXPECT_FALSE(local.at(0));

    answer("profile", quoted("{'data': {'nice_name': 'Stored', 'head_icon': 'head'}}"));
    // The profile and the page are merged: the stored name stays beside the title read from the
    // page.
    expectMembers(local.at(1)->json(),
                  json("{'nice_name': 'Stored', 'title': 'Night Owl', 'scrape_count': 2}"));
    const Json sent = Json::parse(lastRequest().body);
    // The backend gets the page text unchanged. As the page was read, search is sent as false
    // although the caller asked for true.
    EXPECT_EQ(sent["scrape_data"].text(), samples::youtubePage(samples::kChannel));
    EXPECT_EQ(sent["search"].boolean(), false);

    answer("apis/info/", signedReply("{'username': 'UCowl'}"));
    EXPECT_EQ(replies.at(1).apiName(), "get_info");
    EXPECT_EQ(replies.at(1).account()->username(), "UCowl");
    EXPECT_FALSE(task.isActive());
    EXPECT_EQ(QVG().busyCount, 0);

    lookUp("UCowl");
    EXPECT_EQ(replies.size(), 2) << "YouTube never answers from the reader's cache";
}

TEST_F(Lookup, FailsOverUnverifiedWheneverTheReaderGivesUp) {
    // Each entry stops the reader at a later point: a refused page, a page without data, a failed
    // feed, a feed cut off in the middle, and a backend that rejects what was read.
    const Callback failures[] = {[&] { answer("/about", "", 429); },
                                 [&] { answer("/about", "<html>consent</html>"); },
                                 [&] { answerPage(), answer("videos.xml", "", 500); },
                                 [&] { answerPage(), answer("videos.xml", samples::kFeed.left(400)); },
                                 [&] {
                                     answerPage();
                                     fail("videos.xml");
                                     fail("profile");
                                     EXPECT_TRUE(local.back()->isFitToShow());
                                     answer("apis/info/", quoted("{'error': {'code': 400}}"));
                                 }};
    for (const Callback& failure : failures) {
        // A new client and network for each failure keep results and requests of the round before
        // out of this one.
        start("lumetta");
        local.clear();
        lookUp("UCowl");
        // The cache address also contains apis/info/. Ending that request first leaves the part to
        // the backend request alone.
        fail("cache");
        failure();
        EXPECT_FALSE(local.at(local.size() - 1));
        // Giving up means asking once more without the page: search is true and no scrape_data is
        // sent.
        const Json sent = Json::parse(lastRequest().body);
        EXPECT_EQ(sent["search"].boolean(), true);
        EXPECT_FALSE(sent.contains("scrape_data"));
        answer("apis/info/", quoted("{'data': {'username': 'unsigned'}}"));
        EXPECT_EQ(replies.back().account()->username(), "unsigned");
    }
}

TEST_F(Lookup, MissingPageAndLostPageEndWithoutTheBackend) {
    lookUp("..");
    // A name of two dots would be resolved as a step up in the path. Its dots are escaped, and the
    // percent signs again, so it remains a segment.
    EXPECT_THAT(QUrl(net->sent("about")[0].url).toEncoded().toStdString(),
                HasSubstr("/channel/%252E%252E/about"));
    answer("/about", "", 404);
    EXPECT_TRUE(replies.at(0).account()->isMissing());

    lookUp("UCowl");
    fail("/about");
    // A lost connection is reported as a page error, apart from the backend's error, and leaves no
    // entry in the reader's cache.
    EXPECT_EQ(replies.at(1).pageError(), ApiError::network());
    EXPECT_FALSE(replies.at(1).error());
    EXPECT_FALSE(client->reader().cached("UCowl"));
    // Just the two cache requests remain, one for each lookup, so neither went on to the backend's
    // info call.
    EXPECT_THAT(pendingPaths(), ElementsAre("/apis/info/cache/", "/apis/info/cache/"));
}

TEST_F(Lookup, CancellingEndsItAtAnyStep) {
    const Task task = lookUp("UCowl");
    answerPage();
    task.cancel();
    // A cache reply that comes after cancelling must not reach the caller, and no request may be
    // left waiting.
    answer("cache", quoted("{'data': {'username': 'UCowl'}}"));
    EXPECT_THAT(net->pending(), IsEmpty());
    EXPECT_THAT(replies, IsEmpty());

    auto caller = std::make_unique<Owner>();
    // The callback destroys the owner of the very call that is running it. The lookup must then
    // stop without sending its next request.
    client->info(*caller, {.username = "UCowl", .localFinish = [&](const auto&) { caller.reset(); }});
    answerPage();
    answer("videos.xml", samples::kFeed);
    EXPECT_THAT(pendingPaths(), ElementsAre("/apis/info/cache/"));
}

TEST_F(Lookup, InstagramAnswersFromItsFirstEntryForFiveMinutes) {
    start("brisquel");
    const auto runRoad = [&](const QByteArray& bio) {
        lookUp("fern");
        fail("cache");
        answer("/fern/?__a=1", quoted(samples::kInstagramProfile));
        answer("profile", "{}");
        // Here the page is sent as a JSON table, not as text as on YouTube.
        EXPECT_TRUE(Json::parse(lastRequest().body)["scrape_data"].contains("graphql"));
        answer("apis/info/", signedReply("{'bio': '" + bio + "'}"));
    };
    runRoad("first");
    // This changes the record in the reply, while the next line changes the cached one. Only the
    // second may show in the later lookup, which proves that the two are separate.
    replies.back().account()->setTracking(true);
    client->reader().cached("fern")->setEvents(json("{'current': [1]}"));

    // 299 seconds are within the five minutes and one more second ends them: at 300 the whole road
    // is taken again.
    loop().skipCalendar(299);
    replies.clear();
    lookUp("fern");
    EXPECT_EQ(replies.at(0).account()->events(), json("{'current': [1]}"));
    EXPECT_FALSE(replies.at(0).account()->tracking());
    fail("cache");

    loop().skipCalendar(1);
    runRoad("second");
    EXPECT_EQ(replies.back().account()->bio(), "second");
    // The second run gives its caller the new bio, but the entry made by the first run stays in
    // place.
    EXPECT_EQ(client->reader().cached("fern")->bio(), "first");
}

TEST_F(Lookup, OtherEditionsAskOnlyTheBackend) {
    start("fessaly");
    lookUp("jay");
    EXPECT_THAT(pendingPaths(), ElementsAre("/apis/info/", "/apis/info/cache/"));
    answer("apis/info/", quoted("{'data': {'username': 'jay'}}"));
    answer("cache", quoted("{'data': {'username': 'jay'}}"));
    // Neither reply carries a signature: the info call turns that into a 403, while the cache call
    // accepts its data.
    EXPECT_EQ(replies.at(0).error()->code, 403);
    EXPECT_TRUE(replies.at(1).hasData());
    EXPECT_THAT(local, IsEmpty());
}

}  // namespace
}  // namespace vl
