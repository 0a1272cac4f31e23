/*
 * Turns a channel's XML video feed into posts and figures on the channel's record. Each entry is
 * first flattened into one JSON object and then made into a `PostRecord`; the posts in turn supply
 * the account's metrics, tags and sentiments. The record is written only after the feed has been
 * read without an XML error, so one that breaks off halfway changes nothing in it.
 */
#include <QXmlStreamReader>

#include "core/numbers.h"
#include "data/pages/hashtags.h"
#include "data/pages/page_text.h"
#include "data/pages/post_statistics.h"
#include "data/pages/youtube_channel.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

/// What the feed says, with each entry flattened into one object by `readEntry`.
struct Feed {
    QString published;
    std::vector<Json> entries;
};

/// Keeps the first text of each element under its name and each attribute under "element@attribute".
void readEntry(QXmlStreamReader& xml, const Json& entry) {
    const auto keep = [&](const QString& key, const QString& value) {
        if (!entry.contains(key))
            entry.set(key, value);
    };
    // `depth` counts the open elements whose children are being read, beginning with the entry
    // itself. A group raises it instead of being read as text, and its end tag lowers it again, so
    // the loop stops right after the entry's own end tag. `atEnd` stops it when the input breaks
    // off.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        if (!xml.readNextStartElement()) {
            --depth;
            continue;
        }
        const QString name = xml.qualifiedName().toString();
        // Attributes have to be taken first, since reading the text moves the reader on to the
        // element's end tag.
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            keep(name + '@' + attribute.qualifiedName().toString(), attribute.value().toString());
        if (name == "media:group" || name == "media:community")
            ++depth;
        else
            keep(name, xml.readElementText(QXmlStreamReader::SkipChildElements));
    }
}

Feed readFeed(QXmlStreamReader& xml) {
    Feed feed;
    while (xml.readNextStartElement()) {
        if (xml.qualifiedName() == u"entry")
            readEntry(xml, feed.entries.emplace_back(Json::object()));
        else if (xml.qualifiedName() == u"published")
            feed.published = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else
            xml.skipCurrentElement();
    }
    return feed;
}

std::vector<PostRecord> postsOf(const Feed& feed) {
    std::vector<PostRecord> posts;
    for (const Json& entry : feed.entries) {
        // An entry without a readable time gives no post, though `storeFeed` still counts it among
        // the channel's posts.
        const auto time = universalTimeParse(entry["published"].text().value_or(QString()).trimmed());
        if (!time)
            continue;
        // A count that the entry lacks stays missing rather than reading as 0.
        const auto count = [&](const QString& key) { return entry[key].asNumber(); };
        const Json metrics = Json::object({{metric::kViews, count("media:statistics@views")},
                                           {metric::kRatings, count("media:starRating@count")},
                                           {metric::kRatingAverage, count("media:starRating@average")}});
        posts.emplace_back(Json::object({{"id", entry["yt:videoId"]},
                                         {"link", entry["link@href"]},
                                         {"text", entry["title"]},
                                         {"description", entry["media:description"]},
                                         {"timestamp", time},
                                         {"popular", false},
                                         {"image_url", entry["media:thumbnail@url"]},
                                         {"is_video", true},
                                         {"metrics", metrics}}));
    }
    return posts;
}

void storeFeed(const AccountRecord& channel, const Feed& feed) {
    const std::vector<PostRecord> posts = postsOf(feed);
    const auto newest = posts.empty() ? std::nullopt : posts.front().timestamp();
    // Falls back from the feed's own date to that of the first post, and then to the present.
    channel.setTimestamp(universalTimeParse(feed.published.trimmed()).value_or(newest.value_or(now())));
    channel.metrics().set(metric::kPosts, feed.entries.size());
    storePosts(channel, posts, {metric::kViews, metric::kComments, metric::kRatings, metric::kRatingAverage});

    const Metrics insight = channel.insight();
    const auto rated =
        std::ranges::count_if(posts, [](const auto& post) { return post.metrics().ratings() > 0; });
    // Only rated posts count in the divisor: a figure of 14 with 3 rated posts becomes 4.67. With
    // none rated the step is skipped, as it would divide by 0.
    if (rated > 0)
        insight.set(metric::kRatingAverage,
                    round_decimal(insight.count(metric::kRatingAverage) / double(rated), 2));
    insight.merge(account_metrics(posts));
    channel.json().set("tags", topTags(compile_post_top_tags(posts)));
    storeSentiments(channel);
}

}  // namespace

bool readVideoFeed(const AccountRecord& channel, const QByteArray& text) {
    QXmlStreamReader xml(text);
    // Prefixes such as `media:` are matched as plain parts of the names, so an undeclared one is
    // no error.
    xml.setNamespaceProcessing(false);
    std::optional<Feed> feed;
    if (xml.readNextStartElement() && xml.qualifiedName() == u"feed")
        feed = readFeed(xml);
    else
        xml.skipCurrentElement();
    // A well-formed document with another root gets past this check: it counts as read but stores
    // nothing.
    if (xml.hasError())
        return false;
    if (feed)
        storeFeed(channel, *feed);
    return true;
}

}  // namespace vl
