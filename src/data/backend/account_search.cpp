#include "core/urls.h"
#include "data/backend/api_connection.h"
#include "data/pages/page_request.h"
#include "data/pages/search_pages.h"

namespace vl {
namespace {

/// Whether the answer is read whatever its status, as a page is, or only after a success, as a feed is.
enum class Form { Page, Feed };

struct SearchPage {
    Network network;
    /// Ends where the encoded term goes; `restOfQuery` follows the term.
    const char* path;
    const char* restOfQuery;
    Agent agent;
    Form form;
    SearchAnswer (*read)(const QByteArray& page);
};

/// The first also serves the editions that have none of their own.
constexpr SearchPage kSearchPages[] = {
    {Network::Instagram, "/web/search/topsearch/?query=", "&context=blended&include_reel=true",
     Agent::SearchAndWatch, Form::Feed, readInstagramSearch},
    {Network::Youtube, "/results/?search_query=", "&sp=EgIQAg%253D%253D", Agent::SearchAndWatch, Form::Page,
     readYoutubeSearch},
    {Network::Twitter, "/i/search/typeahead.json?q=", "&count=10&result_type=users&src=SEARCH_BOX",
     Agent::TwitterApp, Form::Feed, readTwitterSearch},
    {Network::TikTok, "/search?q=", "", Agent::SearchAndWatch, Form::Page, readTikTokSearch},
};

const SearchPage& searchPageOf(Network network) {
    const auto* own = std::ranges::find(kSearchPages, network, &SearchPage::network);
    return own == std::end(kSearchPages) ? kSearchPages[0] : *own;
}

SearchAnswer answerTo(const SearchPage& page, const HttpResponse& response) {
    if (response.isTransportError())
        return {.error = ApiError::network()};
    if (page.form == Form::Feed && response.status >= kFirstUnreadableStatus)
        return {};
    return page.read(response.body);
}

}  // namespace

Task api_connection::get_search(Owner& owner, const QString& term, SearchCallback callback) {
    if (setup().is(Network::Soundcloud))
        return search(owner, term, {.onFinish = [callback](const ApiReply& reply) {
                          call(callback, readSoundcloudSearch(reply));
                      }});

    const SearchPage& page = searchPageOf(setup().network);
    const QString url = setup().webHost(page.network) + page.path + urlencode_str(term) + page.restOfQuery;
    return fetchPage(
        owner, url, page.agent, setup().social_network + ":get_search",
        [&page, callback](const HttpResponse& response) { call(callback, answerTo(page, response)); });
}

}  // namespace vl
