/*
 * Shows one of three faces, chosen from the profile and the promotion: an invitation to track, a
 * pill with the number of deleted posts, or a line saying that none were detected. The constructor
 * draws what it is given, with a spinner over it while fromLocal is set. A later update() stores
 * the answer, clears that flag and builds the whole card again.
 */
#include "screens/tracking/card_deleted_posts.h"

#include "core/colors.h"
#include "core/setup.h"
#include "core/translator.h"
#include "screens/common/track_invitation.h"
#include "screens/tracking/tracked_figures.h"

namespace vl {
namespace {

constexpr QSizeF kPillSize{240, 40};
constexpr double kBodyGap = 30;

/// How long a post must have been up for the backend to have seen it.
QString detectionWindow() {
    switch (setup().network) {
    case Network::TikTok: return "100 min";
    case Network::Twitter: return "20 min";
    case Network::Soundcloud: return "1 hr";
    default: return "40 min";
    }
}

}  // namespace

card_deleted_posts::card_deleted_posts(Options options)
    : Card("card_deleted_posts", Origin::Top), options_(std::move(options)) {
    rebuild();
}

void card_deleted_posts::update(std::optional<PromotionRecord> promotion) {
    if (promotion)
        options_.promotion = std::move(promotion);
    options_.fromLocal = false;
    rebuild();
}

void card_deleted_posts::createContent() {
    const QString& posts = setup().POSTS;
    const auto& background = addBackground({options_.width, options_.height});
    const auto& title = addTitle(background, "DELETED " + posts.toUpper());

    const auto deleted = options_.profile.deleted_posts();
    // Tracking is tested first, so an untracked account gets the invitation whatever its profile
    // holds. The count needs a promotion as well as a non-empty list, because addCount() takes the
    // age in its footnote from the promotion.
    if (!options_.profile.tracking()) {
        addTrackInvitation(*this, title, options_.trackAccount);
        addCardFootnote(*this, background, "Track this account to watch for deleted " + posts + ' ');
    } else if (options_.promotion && deleted && !deleted->empty()) {
        addCount(background, deleted->size());
    } else {
        addText("NO DELETED " + posts.toUpper() + " DETECTED SO FAR", titleFont(22).in(setup().COLOR_ACCENT),
                oneLine(options_.width - 2 * kCardPadding))
            .below(title, kBodyGap)
            .leftAt(title.left());
        addCardFootnote(*this, background, "Deleted " + posts + " will show up here when they happen");
    }
    if (options_.fromLocal)
        addWaitingSpinner(background);
}

// Call it only while options_.promotion is set, as it is dereferenced here.
void card_deleted_posts::addCount(const Node& background, size_t count) {
    auto& pill = add<Group>();
    // A radius of half the height, 20 of 40, makes the ends full half circles.
    pill.add<RoundedRect>(kPillSize, kPillSize.height() / 2, darkenColor(setup().COLOR_SECONDARY));
    pill.add<Text>(QString::number(count) + (count == 1 ? " post" : " posts"),
                   bold(24).in(setup().COLOR_ACCENT));
    onPress(pill.inside(background, anchor::left, kCardPadding).shifted(0, 5), options_.callBack);

    // Without an age the sentence would have a gap, so the pill then stands alone.
    if (const QString age = trackingAgeText(*options_.promotion); !age.isEmpty()) {
        addCardFootnote(*this, background,
                        fillIn("Deleted %s from the last %s that were posted for at least %s",
                               {setup().POSTS, age, detectionWindow()}));
    }
}

}  // namespace vl
