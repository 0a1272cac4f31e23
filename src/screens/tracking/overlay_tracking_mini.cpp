/*
 * Shows the tracked accounts as a small card of pills with a count, on a ground that opens the
 * full list when tapped. The content is derived from the stored options: update swaps the list and
 * rebuilds the card, and createContent asks subtitle and items for the new values.
 */
#include "screens/tracking/overlay_tracking_mini.h"

#include "core/globals.h"
#include "core/number_text.h"
#include "core/setup.h"

namespace vl {
namespace {

constexpr double kBottomMargin = 10;
constexpr double kArrowSide = 30;
constexpr QPointF kArrowFromCorner{35, 20};

}  // namespace

overlay_tracking_mini::overlay_tracking_mini(Options options)
    : Card("overlay_tracking_mini"), options_(std::move(options)) {
    rebuild();
}

// Once this has been called a list is known, even an empty one, so the subtitle is a count from
// then on.
void overlay_tracking_mini::update(std::vector<PromotionRecord> promotions) {
    options_.promotions = std::move(promotions);
    rebuild();
}

void overlay_tracking_mini::createContent() {
    // The pills come first because the background takes its height from them; it is then sent to
    // the back so that it does not cover them or take their taps.
    pills_ = &add<card_deltaItems>({.width = options_.width,
                                    .title = translate("tracking"),
                                    .subtitle = subtitle(),
                                    .items = items(),
                                    .callBack = options_.openProfile});
    auto& background = add<Rect>(options_.width, pills_->height() + kBottomMargin, setup().COLOR_PRIMARY);
    pills_->setY(background.top());
    background.toBack();
    background.onTap([this] { call(options_.openTracking); });
    // The negative horizontal scale mirrors the chevron.
    add<Image>(iconImage("Chevron.png"), kArrowSide)
        .tinted(setup().COLOR_ACCENT)
        .scaled(-1, 1)
        .rightAt(background.right() - kArrowFromCorner.x())
        .topAt(background.top() + kArrowFromCorner.y());
}

QString overlay_tracking_mini::subtitle() const {
    // An unknown list and an empty one differ: the first gives this text, the second a count that
    // starts with 0.
    if (!options_.promotions)
        return "Nothing tracked";
    return QString::number(options_.promotions->size()) + '/' + numberText(saveFile().accountsAllowed());
}

std::vector<card_deltaItems::Item> overlay_tracking_mini::items() const {
    std::vector<card_deltaItems::Item> items;
    // An unknown list is treated as empty and yields no pills.
    for (const PromotionRecord& promotion : options_.promotions.value_or(std::vector<PromotionRecord>())) {
        items.push_back({.tag = promotion.id(), .niceName = promotion.displayName()});
        // An account without a note still gets its pill; change and suffix then keep their
        // defaults.
        if (const auto note = promotion.changes()) {
            items.back().change = note->value;
            items.back().suffix = note->suffix;
        }
    }
    return items;
}

}  // namespace vl
