/*
 * Gives the account cards their texts and earning assumptions by network. A case names only what
 * differs; whatever it leaves out keeps the default written in EditionWording, so changing a
 * default also changes the networks that do not name it.
 */
#include "screens/profile/edition_wording.h"

#include "core/setup.h"

namespace vl {

EditionWording wordingOf(Network network) {
    switch (network) {
    case Network::Youtube:
        return {.gainMetric = metric::kViews,
                .gainPost = "video",
                .valueRange = "post_value_subtitle_yt",
                .scoreLabel = "Strength",
                .scoreCaption = "strength",
                .earningShare = 0.9,
                .earningNote = "*assuming 90% of videos are monetized",
                .hasLiveCount = false};
    case Network::TikTok:
        return {.gainMetric = metric::kViews,
                .gainPost = "video",
                .earningShare = 0.1,
                .earningNote = "*assuming 10% of videos are sponsored",
                .hasLiveCount = false};
    case Network::Twitter:
        // Likes and "post" stay as they are by default. The share and its footnote go together:
        // 0.1 here, 10% in the text.
        return {.earningShare = 0.1,
                .earningNote = "*assuming 10% of tweets are sponsored",
                .hasLiveCount = false};
    case Network::Soundcloud:
        return {.gainMetric = metric::kPlays,
                .gainPost = "song",
                .valueLabel = "Track Value",
                .valueTitle = "post_value_title_sc",
                .valueRange = "post_value_subtitle_sc",
                .earningShare = 1,
                .earningNote = "*assuming typical streaming earning rates"};
    // A network without a case gets likes, "post" and a share of 0.25.
    default: return {};
    }
}

EditionWording wording() {
    return wordingOf(setup().network);
}

}  // namespace vl
