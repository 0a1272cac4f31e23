/*
 * Checks the account search of the editions and what becomes of a text or link typed into the
 * search field. Searches go out through the fake network, get a prepared answer and must turn it
 * into rows, into nothing found or into an error. Typed text ends as a term with a mark that says
 * whether to search for it or use it directly. Many links are settled from their text alone, and
 * others need a request first. The edition that is running decides which service is asked and
 * which links are understood, so the tests restart it between cases.
 */
#include "data/parse_utils.h"
#include "fixture.h"
#include "samples.h"

namespace vl {
namespace {

using testing::IsEmpty;

class Search : public DataTest {
protected:
    // Sends one request and answers it at once, so the result must have arrived by the return; if
    // it has not, value() throws and the test fails. The query contains a space to show that it is
    // escaped, as a%20b, in the addresses.
    SearchAnswer search(const HttpResponse& response, const QString& address = {}) {
        std::optional<SearchAnswer> answer;
        client->get_search(screen, "a b", [&](const SearchAnswer& result) { answer = result; });
        net->answer(address, response);
        return answer.value();
    }

    // Clears the last result first, so an old one cannot pass for the new. For a link that has to
    // be followed, the result stays empty until the test answers the request.
    void parse(const QString& text) {
        parsed.reset();
        parseUserIDorURL(screen, text, [this](const ParsedText& result) { parsed = result; });
    }

    std::optional<ParsedText> parsed;
};

TEST_F(Search, YoutubeRowsInBothLayouts) {
    const auto rows = search({200, samples::youtubePage(samples::kYoutubeSearch)},
                             "https://www.youtube.com/results/?search_query=a%20b&sp=EgIQAg%253D%253D")
                          .rows.value();
    ASSERT_EQ(rows.size(), 3);
    // The counts stay text with the commas removed. The artist badge comes after the plain
    // verified one and does not make this row an artist.
    expectMembers(rows[0].json(), json(R"({'id': 'UCa', 'nice_name': 'Old layout', 'bio': 'About',
        'profile_picture': 'https://pictures.test/a', 'is_verified': true, 'is_artist': false,
        'followers_hidden': false, 'metrics': {'followers': '1234', 'posts': '2001'}})"));
    EXPECT_EQ(rows[1].profile_picture(), "http://pictures.test/b");
    // The subscriber field holds the handle "@bee", so the count comes from the video field, and
    // the number of posts is then unknown instead of 234K.
    EXPECT_EQ(rows[1].followers(), TextOrNumber("234K"));
    EXPECT_FALSE(rows[1].posts());
    // With a handle and no count anywhere, the followers are marked as hidden and given as 0.
    EXPECT_TRUE(rows[2].followers_hidden());
    EXPECT_EQ(rows[2].followers(), TextOrNumber(0.0));
}

TEST_F(Search, YoutubeTellsNothingFromUnreadable) {
    // Code 0 stands for no error: a page without data, or with an estimate of 0, just means that
    // nothing was found. An estimate of 5 without a single row shows that the page was not
    // understood, hence 400, the same as for broken data. A lost connection gives 500.
    const std::pair<HttpResponse, int> cases[] = {
        {{200, "<html>"}, 0},
        {{200, samples::youtubePage("{'estimatedResults': '0'}")}, 0},
        {{200, samples::youtubePage("{'estimatedResults': '5'}")}, 400},
        {{200, samples::youtubePage("{broken}")}, 400},
        {{.transportError = "lost"}, 500}};
    for (const auto& [response, code] : cases) {
        const SearchAnswer answer = search(response);
        EXPECT_FALSE(answer.rows);
        EXPECT_EQ(answer.error.value_or(ApiError()).code, code) << response.body.data();
    }

    // The end marker begins with two braces that still belong to the JSON; cutting the data before
    // them would make it unreadable.
    saveFile().setSettings(json("{'searchMatch1': 'found=', 'searchMatch2': '}}!'}"));
    EXPECT_TRUE(search({200, "found=" + quoted(samples::kYoutubeSearch) + "!"}).rows);
}

TEST_F(Search, EveryOtherEdition) {
    const QByteArray instagram = quoted(
        "{'status': 'ok', 'users': [{'position': 2, 'user': {'username': 'fern', "
        "'is_private': true, 'follower_count': 9}}]}");
    // Two editions use the same address, answer and row, so these are written once and shared by
    // the last two cases.
    const char* instagramAddress =
        "instagram.com/web/search/topsearch/?query=a%20b&context=blended&include_reel=true";
    const char* instagramRow =
        "{'id': 'fern', 'nice_name': 'fern', 'is_private': true, 'metrics': {'followers': 9}}";
    const struct {
        const char* edition;
        const char* address;
        QByteArray answer;
        const char* row;
    } cases[] = {
        {"fessaly", "twitter.com/i/search/typeahead.json?q=a%20b&count=10&result_type=users&src=SEARCH_BOX",
         quoted("{'num_results': 1, 'users': [{'screen_name': 'jay', 'name': 'Jay', 'is_protected': true}]}"),
         "{'id': 'jay', 'nice_name': 'Jay', 'is_private': true}"},
        {"cantrel", "tiktok.com/search?q=a%20b",
         samples::tikTokPage(
             "{'query': {'user_list': [{}, {'user_info': {'unique_id': 'kit', 'custom_verify': "
             "'star', 'avatar_thumb': {'url_list': ['p']}, 'follower_count': 3}}]}}"),
         "{'id': 'kit', 'is_verified': true, 'profile_picture': 'p', 'metrics': {'followers': 3}}"},
        {"hubreth", "api.test/apis/search/",
         quoted(
             "{'data': {'data': [{'permalink': 'dj', 'username': 'DJ', 'plan': 'Free', 'track_count': 4}]}}"),
         "{'id': 'dj', 'nice_name': 'DJ', 'is_verified': false, 'metrics': {'posts': 4}}"},
        {"brisquel", instagramAddress, instagram, instagramRow},
        {"pavilun", instagramAddress, instagram, instagramRow}};
    // The empty user in the TikTok answer must be dropped, or there would be two rows. Where an
    // answer gives no full name, the username serves as the name too.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.edition);
        start(each.edition);
        const auto rows = search({200, each.answer}, each.address).rows.value();
        ASSERT_EQ(rows.size(), 1);
        expectMembers(rows[0].json(), json(each.row));
        // A refused search ends with neither rows nor error, so it looks like one that found
        // nothing.
        const SearchAnswer refused = search({404, "Not found"});
        EXPECT_FALSE(refused.rows || refused.error);
    }
}

TEST_F(Search, LinksThatNeedNoNetwork) {
    // A direct term is an id or name that can be used as it is; a search term first has to be
    // looked up. A channel id is direct, while the old name in a /user/ link is not.
    constexpr bool kSearch = true;
    constexpr bool kDirect = false;
    const struct {
        const char* edition;
        const char* text;
        /// Null for the text itself.
        const char* term;
        bool isSearch;
    } cases[] = {{"lumetta", "https://www.youtube.com/channel/UCa/videos", "UCa", kDirect},
                 {"lumetta", "m.youtube.com/channel/UCa?x=1", "UCa", kDirect},
                 {"lumetta", "https://youtube.com/channel/", "", kDirect},
                 {"lumetta", "https://youtube.com/user/owl/", "owl", kSearch},
                 {"lumetta", "@owl", nullptr, kSearch},
                 {"lumetta", "http://other.test/?youtube.com/", nullptr, kSearch},
                 {"lumetta", "https://notyoutube.com/watch?v=a", nullptr, kSearch},
                 {"lumetta", "https://www.youtube.com@evil.test/youtube.com/", nullptr, kSearch},
                 {"lumetta", "file:///youtube.com/x", nullptr, kSearch},
                 {"gorlane", "https://facebook.com/profile.php?id=12&x", "12&x", kSearch},
                 {"gorlane", "https://facebook.com/owl", "owl", kSearch},
                 {"gorlane", "https://facebook.com/owl/posts/1", nullptr, kSearch},
                 {"fessaly", "https://twitter.com/jay?s=1", "jay", kDirect},
                 {"fessaly", "https://twitter.com/jay/status/1", nullptr, kSearch},
                 {"hubreth", "https://soundcloud.com/dj/track", "dj", kDirect},
                 {"cantrel", "https://tiktok.com/@kit/video/1", "kit", kDirect},
                 {"pavilun", "https://vimeo.com/studio", "studio", kSearch},
                 {"pavilun", "https://vimeo.com/123", nullptr, kSearch},
                 {"pavilun", "https://vimeo.com/studio/film", nullptr, kSearch},
                 {"kovaris", "https://www.dailymotion.com/news", "news", kSearch},
                 {"kovaris", "https://www.dailymotion.com/video/x1", nullptr, kSearch},
                 {"brisquel", "https://instagram.com/@fern/", "fern", kDirect},
                 {"brisquel", "https://instagram.com/p/a1/", nullptr, kSearch},
                 {"brisquel", "@fern", "fern", kSearch},
                 {"marqueth", "https://pinterest.com/board", nullptr, kSearch},
                 {"nestrow", "https://www.youtube.com/channel/UCa", nullptr, kSearch}};
    for (const auto& each : cases) {
        start(each.edition);
        parse(each.text);
        EXPECT_EQ(parsed, (ParsedText{each.term ? each.term : each.text, each.isSearch})) << each.text;
        // None of these cases may send a request, not even when the link is not understood.
        EXPECT_THAT(net->sent(""), IsEmpty());
    }
}

TEST_F(Search, LinksThatAreFollowed) {
    const QString link = "https://youtu.be/one";
    // A watch page that names its channel gives the id. A page without one gives the link itself
    // as a direct term, whereas a lost connection gives the link as a term to search for.
    const std::pair<HttpResponse, ParsedText> cases[] = {
        {{200, R"(<meta itemprop="channelId" content="UCowl">)"}, {"UCowl", false}},
        {{200, "<html>"}, {link, false}},
        {{.transportError = "lost"}, {link, true}}};
    for (const auto& [response, expected] : cases) {
        parse(link);
        net->answer(link, response);
        EXPECT_EQ(parsed, expected);
    }

    // A replaced YouTube host must hold for the short link and the mobile link too: the three
    // forms below ask for the same watch address there.
    start("lumetta", [](auto& options) { options.settings.web_hosts["Youtube"] = "http://127.0.0.1:9"; });
    for (const char* text :
         {"https://youtu.be/one", "https://m.youtube.com/watch?v=one", "http://127.0.0.1:9/watch?v=one"}) {
        parse(text);
        fail("http://127.0.0.1:9/watch?v=one");
    }

    start("marqueth");
    // The short link is sent to the backend to be resolved. If that fails, the link as typed is
    // the result, so the input is not lost.
    parse("https://pin.it/x");
    answer("unshorten", quoted("{'data': {'url': 'long'}}"));
    EXPECT_EQ(parsed, ParsedText{"long"});
    parse("https://pin.it/x");
    fail("unshorten");
    EXPECT_EQ(parsed, ParsedText{"https://pin.it/x"});
}

}  // namespace
}  // namespace vl
