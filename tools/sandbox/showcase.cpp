/*
 * Supplies sample blog articles and app promotions, along with the pages and pictures they link
 * to. `blogEntries` and `crossPromotions` list the two tables with addresses made by `addressOf`,
 * and `showcaseFile` takes such a path apart again to find the exhibit and draw its file. The
 * address layout "/showcase/SLUG/FILE" is thus shared by both sides and must change in both
 * together.
 */
#include "sandbox/showcase.h"

#include "sandbox/pictures.h"

namespace vl::sandbox {
namespace {

constexpr QSize kCardSize(344, 399);
constexpr QSize kBannerSize(600, 300);

struct Exhibit {
    // Must be unique across both tables, since `showcaseFile` returns the first match and searches
    // the articles first.
    const char* slug;
    const char* title;
    const char* emoji;
    const char* words;
    int hue;
    // Goes into the page as HTML, like the title, so it must be written as valid markup.
    const char* text;
};

constexpr Exhibit kArticles[] = {
    {"first-thousand", "Your first 1,000 subscribers", "🚀", "First 1,000", 262,
     "Pick one subject, publish on one day of the week, and answer every comment."},
    {"thumbnails", "Thumbnails that get the click", "🎨", "Get the click", 18,
     "One face or object, three words at most, and colours that survive being shrunk."},
    {"best-time", "The best time to post", "⏰", "Perfect timing", 178,
     "Publish an hour or two before your audience usually arrives."},
    {"reading-graphs", "Reading your growth graph", "📈", "Spikes & dips", 214,
     "A spike tells you what brought people in. The week after tells you whether they stayed."},
};

constexpr Exhibit kApps[] = {
    {"tagtrove", "Tag Trove", "🏷️", "Tag Trove", 330, "Finds the hashtags that suit a post."},
    {"clipkettle", "Clip Kettle", "🎞️", "Clip Kettle", 200, "Boils a long video down to a short one."},
    {"captioncrab", "Caption Crab", "🦀", "Caption Crab", 160, "Writes subtitles while you wait."},
    {"postpigeon", "Post Pigeon", "🕊️", "Post Pigeon", 250, "Delivers your posts on schedule."},
};

// An empty `file` leaves a closing "/", which the page needs: from "/showcase/tagtrove/" its
// relative "banner.jpg" leads to "/showcase/tagtrove/banner.jpg", but without the slash it would
// lead to "/showcase/banner.jpg".
QString addressOf(const QString& address, const Exhibit& exhibit, const char* file) {
    return address + "/showcase/" + exhibit.slug + '/' + file;
}

Response fileOf(const Exhibit& exhibit, const QString& name) {
    const Poster poster{exhibit.emoji, exhibit.words, exhibit.hue};
    // Any ".jpg" name other than "card.jpg" gets the banner's size. Every other name, the empty
    // one included, gets the page.
    if (name.endsWith(".jpg"))
        return {200, "image/jpeg", posterPicture(poster, name == "card.jpg" ? kCardSize : kBannerSize)};
    return Response::html(
        QString("<!DOCTYPE html><title>%1</title><body style='font-family:sans-serif;text-align:center'>"
                "<h1>%1</h1><img src='banner.jpg'><p>%2<p><small>Sample data</small>")
            .arg(exhibit.title, exhibit.text)
            .toUtf8());
}

}  // namespace

Json blogEntries(const QString& address) {
    const auto entries = Json::array();
    for (const Exhibit& article : kArticles) {
        entries.append(Json::object({{"text", article.title},
                                     {"IMAGE_URL", addressOf(address, article, "banner.jpg")},
                                     {"URL", addressOf(address, article, "")}}));
    }
    return entries;
}

Json crossPromotions(const QString& address) {
    const auto apps = Json::array();
    for (const Exhibit& app : kApps) {
        apps.append(Json::object({{"id", app.slug},
                                  {"title", app.title},
                                  {"card", addressOf(address, app, "card.jpg")},
                                  {"card_banner", addressOf(address, app, "banner.jpg")},
                                  {"url", addressOf(address, app, "")}}));
    }
    return Json::object({{"data", Json::object({{"cross_promotions", apps}})}});
}

Response showcaseFile(const QString& path) {
    for (const auto group : {std::span<const Exhibit>(kArticles), std::span<const Exhibit>(kApps)}) {
        for (const Exhibit& exhibit : group) {
            // The path begins with "/", so section 0 is empty: "/showcase/tagtrove/card.jpg" has
            // "showcase" as 1, the slug as 2 and the file from 3 on. Section 1 is not checked
            // here.
            if (path.section('/', 2, 2) == exhibit.slug)
                return fileOf(exhibit, path.section('/', 3));
        }
    }
    return Response::notFound();
}

}  // namespace vl::sandbox
