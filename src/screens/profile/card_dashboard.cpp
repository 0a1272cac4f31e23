/*
 * Draws two rows of statistic icons under a title, with the age of the data beside the title and a
 * badge on an icon whose metric has changed. The constructor and update() store their input in
 * options_ and then call rebuild(); createContent() passes the rows through addRow() to addIcon(),
 * which also wires the tap that hands on the metric's key and the record.
 */
#include "screens/profile/card_dashboard.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "core/translator.h"
#include "data/insights.h"
#include "screens/common/change_badge.h"
#include "screens/profile/edition_wording.h"

namespace vl {
namespace {

using Stat = card_dashboard::Stat;

constexpr int kColumns = 4;
constexpr double kIconSide = 71;
constexpr double kTitleGap = 30;
constexpr double kRowGap = 60;
constexpr double kLabelGap = 7.5;
constexpr double kBadgeWidth = 80;
constexpr double kBadgeOverlap = 15;
constexpr double kFootInset = 22.5;

std::vector<Stat> countStats() {
    const Stat followers{metric::kFollowers, "stat_followers.png", setup().FOLLOWERS};
    const Stat value{metric::kValueMax, "stat_value.png", wording().valueLabel};
    // Three statistics still go into a grid of four columns, so the last slot of this row stays
    // empty.
    if (setup().isYoutube())
        return {followers, {metric::kChannelViews, "stat_views.png", "Views"}, value};
    return {{metric::kPosts, "stat_posts.png", setup().POSTS},
            followers,
            {metric::kFollowing, "stat_following.png", "Following"},
            value};
}

std::vector<Stat> derivedStats() {
    return {{metric::kPerYear, "stat_frequency.png", "Frequency"},
            {metric::kEngagement, "stat_engagement.png", "Engagement"},
            {metric::kInterest, "stat_interest.png", "Interest"},
            {metric::kStrength, "stat_score.png", wording().scoreLabel}};
}

}  // namespace

card_dashboard::card_dashboard(Options options) : Card("card_dashboard"), options_(std::move(options)) {
    rebuild();
}

void card_dashboard::update(const std::optional<PromotionRecord>& promotion) {
    options_.promotion = promotion.value_or(options_.promotion);
    options_.fromLocal = false;
    rebuild();
}

void card_dashboard::createContent() {
    const auto& background = addBackground({options_.width, options_.height});
    const auto& title = addTitle(background, translate("dashboard"), options_.width / 2);
    if (options_.promotion.created_time()) {
        addDataAge(trackingAge(options_.promotion),
                   {title.bounds().topRight(), QPointF(background.right() - kCardPadding, title.bottom())});
    }
    addRow(countStats(), title.bottom() + kTitleGap);
    // One icon and a gap of 60 below the first row's top, 131 in all; the first row's labels have
    // to fit into that gap.
    addRow(derivedStats(), title.bottom() + kTitleGap + kIconSide + kRowGap);
    addText(translate("24hr_change"), regular(18), oneLine(options_.width - 2 * kCardPadding))
        .inside(background, anchor::bottom, kFootInset);
    if (options_.fromLocal)
        addWaitingSpinner(background);
}

void card_dashboard::addDataAge(const SimpleTime& age, const QRectF& room) {
    // The caption comes first because the number is set to the left of it. It may take two thirds
    // of the room, which leaves the rest for the number.
    const auto& caption = addText(fillIn(translate("time_of_data"), {translate(age.unit)}), regular(14),
                                  oneLine(room.width() * 2 / 3))
                              .inside(room, anchor::right);
    addText(fixedText(age.value, 0), bold(30)).leftOf(caption, kLabelGap);
}

void card_dashboard::addRow(const std::vector<Stat>& stats, double top) {
    // Four icons and five equal gaps fill the width, with x = 0 in the middle of the card. At 475
    // the gap is 38.2, the first centre is at -163.8 and the fourth, three steps of 109.2 on, at
    // 163.8.
    const double gap = (options_.width - kColumns * kIconSide) / (kColumns + 1);
    QPointF centre(-options_.width / 2 + gap + kIconSide / 2, top + kIconSide / 2);
    for (const Stat& stat : stats) {
        addIcon(stat, centre, kIconSide + gap);
        centre.rx() += kIconSide + gap;
    }
}

void card_dashboard::addIcon(const Stat& stat, QPointF centre, double slotWidth) {
    auto& icon = add<Image>(appImage(stat.picture), kIconSide).at(centre);
    addText(translate(stat.label), light(20), oneLine(slotWidth - kLabelGap)).below(icon, kLabelGap);
    // Rounding comes before the test, so a change of 0.004 counts as none and gets no badge.
    if (const double change = round_decimal(changeOver(options_.promotion.stats(), stat.key), 2);
        change != 0) {
        addChangeBadge(*this, {.change = change, .width = kBadgeWidth})
            .leftAt(icon.right() - kBadgeOverlap)
            .atY(icon.top());
    }
    // The key is copied because the Stat belongs to a temporary vector.
    onPress(icon, [this, key = stat.key] { call(options_.callBack, key, options_.promotion); });
}

}  // namespace vl
