/*
 * Reads texts, thumbnails and badges out of YouTube's JSON, where Qt gives undefined for a missing
 * key, so long lookups need no checks between their steps.
 */
#include "data/pages/youtube_data.h"

#include "data/pages/page_data.h"

namespace vl {

std::optional<QString> youtubeText(const QJsonValue& text) {
    return textOf(text["simpleText"].isString() ? text["simpleText"] : text["runs"][0]["text"]).text();
}

std::optional<QString> youtubePicture(const QJsonValue& picture) {
    const auto address = textOf(picture["thumbnails"][0]["url"]).text();
    return address && address->startsWith("//") ? "https:" + *address : address;
}

void readBadges(const QJsonValue& badges, const Json& record) {
    for (const QJsonValue badge : badges.toArray()) {
        const QString style = badge["metadataBadgeRenderer"]["style"].toString();
        const bool isArtist = style == "BADGE_STYLE_TYPE_VERIFIED_ARTIST";
        // An artist badge sets both flags. The first badge of either style ends the search, so an
        // artist badge after a plain one is not read.
        if (isArtist)
            record.set("is_artist", true);
        if (isArtist || style == "BADGE_STYLE_TYPE_VERIFIED") {
            record.set("is_verified", true);
            return;
        }
    }
}

}  // namespace vl
