/*
 * Finds the function that answers a path and calls it. One table, kPages, holds a name, a pattern
 * and a function per row; match returns the first row that fits, together with the captured
 * subject. servePage runs that row's function, whereas pageName and hasPage use the table just for
 * its names.
 */
#include "sandbox/pages.h"

#include <QRegularExpression>

#include "sandbox/other_pages.h"
#include "sandbox/pictures.h"
#include "sandbox/showcase.h"
#include "sandbox/youtube_pages.h"

namespace vl::sandbox {
namespace {

Response avatar(const World& world, const Request&, const QString& id) {
    const Channel* channel = world.find(id);
    return channel ? Response{200, "image/jpeg", avatarPicture(*channel)} : Response::notFound();
}

Response thumbnail(const World& world, const Request&, const QString& id) {
    const auto upload = world.findVideo(id);
    return upload ? Response{200, "image/jpeg", thumbnailPicture(*upload->channel, upload->video)}
                  : Response::notFound();
}

Response otherApps(const World& world, const Request&, const QString&) {
    return Response::json(crossPromotions(world.address()));
}

// Works from the whole path, which is why its patterns capture nothing.
Response showcase(const World&, const Request& request, const QString&) {
    return showcaseFile(request.path);
}

struct Page {
    const char* name;

    /// Its group, if any, captures the subject that is handed to `serve`.
    const char* pattern;

    Response (*serve)(const World&, const Request&, const QString& subject);
};

// The first fitting row wins, so the order matters. "/search" also fits the last pattern, and a
// picture under "/showcase/" also fits the row after it; narrow patterns must stay above wide
// ones.
constexpr Page kPages[] = {
    {"picture", R"(/pictures/avatar/(.+)\.jpg)", avatar},
    {"picture", R"(/pictures/video/(.+)\.jpg)", thumbnail},
    {"picture", R"(/showcase/.+\.jpg)", showcase},
    {"showcase", "/showcase/.+", showcase},
    {"cross_promotions", "/ternix/", otherApps},
    {"search_page", "/results/?", youtubeSearchPage},
    {"account_page", "/channel/(.*?)(?:/about|/videos)?/?", youtubeChannelPage},
    {"feed", R"(/feeds/videos\.xml)", youtubeFeed},
    {"watch_page", "/watch", youtubeWatchPage},
    {"search_page", R"(/i/search/typeahead\.json)", twitterSearchPage},
    {"search_page", "/search", tiktokSearchPage},
    {"search_page", "/web/search/topsearch/", instagramSearchPage},
    {"account_page", "/@([^/]+)(?:/video/[^/]+)?/?", tiktokAccountPage},
    {"account_page", "/([^/]+)/?", plainAccountPage},
};

std::pair<const Page*, QString> match(const QString& path) {
    for (const Page& page : kPages) {
        // Anchoring makes the pattern cover the whole path: "/watch" does not accept "/watch/1".
        const auto found = QRegularExpression(QRegularExpression::anchoredPattern(page.pattern)).match(path);
        // Without a group in the pattern, captured(1) is an empty string.
        if (found.hasMatch())
            return {&page, found.captured(1)};
    }
    return {};
}

}  // namespace

QString pageName(const QString& path) {
    const Page* page = match(path).first;
    return page ? page->name : QString();
}

bool hasPage(const QString& name) {
    return std::ranges::any_of(kPages, [&](const Page& page) { return name == page.name; });
}

Response servePage(const World& world, const Request& request) {
    const auto [page, subject] = match(request.path);
    // A known path asked for with another method than GET is answered as not found too.
    return page && request.method == "GET" ? page->serve(world, request, subject) : Response::notFound();
}

}  // namespace vl::sandbox
