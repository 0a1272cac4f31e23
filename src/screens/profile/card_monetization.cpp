/*
 * Turns an account's statistics into two overlaid bars, for the highest and the lowest value of a
 * post, and a yearly estimate. createContent() computes the figures and lets addBar() record each
 * bar with its label in bars_; show() then animates what bars_ holds, so the content has to be
 * built first.
 */
#include "screens/profile/card_monetization.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "core/translator.h"
#include "data/insights.h"
#include "screens/profile/edition_wording.h"

namespace vl {
namespace {

constexpr PostValue kUnknownValue{0, 10};
constexpr double kBarHeight = 30;
constexpr double kLabelInset = 5;
constexpr double kYearlyGap = 52.5;
constexpr double kGrowMs = 600;
constexpr double kUngrown = 0.1;

}  // namespace

card_monetization::card_monetization(Options options)
    : Card("card_monetization", Origin::Top), options_(std::move(options)) {
    rebuild();
    // Named with its class, since a virtual call in a constructor cannot reach a derived class's
    // override.
    if (!options_.shareUI)
        card_monetization::show();
}

void card_monetization::update(const std::optional<Sentiments>& statistics) {
    if (statistics)
        options_.stats_and_sentiment = statistics;
    options_.fromLocal = false;
    rebuild();
}

void card_monetization::show() {
    for (const auto& [shape, label] : bars_) {
        // The bar is anchored at its left end, so scaling it from 0.1 to 1 moves only the right
        // end.
        shape->setScale(kUngrown, 1);
        animate(*shape, {.xScale = 1, .time = kGrowMs, .easing = Ease::InOutBack});
        // Worked out from the bar, not from the label's own position, so that a second call in
        // mid-motion ends at the same place. A bar at x = -200 with a width of 300 gives 95, and
        // the label sets out from -55.
        const double rest = shape->x() + shape->width() - kLabelInset;
        label->setAlpha(kUngrown);
        label->setX(rest - shape->width() / 2);
        animate(*label, {.x = rest, .alpha = 1, .time = kGrowMs, .easing = Ease::InOutBack});
    }
}

void card_monetization::createContent() {
    const EditionWording words = wording();
    const Sentiments statistics = options_.stats_and_sentiment.value_or(Sentiments());
    const PostValue value = statistics.value().value_or(kUnknownValue);
    // With 100 posts a year, a maximum of 20 and a share of 0.5 this is 1000; without a posting
    // rate it is 0.
    const double yearly = statistics.peryear().value_or(0) * value.max * words.earningShare;

    const auto& background = addBackground({options_.width, options_.height});
    const auto& title = addTitle(background, translate(words.valueTitle));
    const QRectF track(title.left(), title.bottom() + kCardPadding, options_.width - 2 * kCardPadding,
                       kBarHeight);
    const PostValue lengths = valueBars(value);
    // These pointers are to nodes of the former build, which show() must not touch.
    bars_.clear();
    // The maximum goes first, so that the bar of the minimum lies on top of it from the same left
    // end.
    addBar(track, lengths.max, value.max, setup().COLOR_ACCENT2);
    addBar(track, lengths.min, value.min, setup().COLOR_ACCENT);

    const auto& estimate = addText("Up to " + moneyText(yearly) + " per year*", titleFont(26))
                               .leftAt(track.left())
                               .topAt(track.bottom() + (options_.shareUI ? kCardPadding : kYearlyGap));
    if (!options_.shareUI) {
        addSmallPrint(fillIn(translate(words.valueRange), {moneyAmount(value.min), moneyAmount(value.max)}))
            .topAt(track.bottom() + kCardPadding);
        addSmallPrint(words.earningNote).topAt(estimate.bottom() + kCardPadding / 2);
    }
    if (options_.fromLocal)
        addWaitingSpinner(background);
}

void card_monetization::addBar(const QRectF& track, double share, double amount, Color color) {
    auto& shape = add<RoundedRect>(track.width() * share, kBarHeight, kBarHeight / 2, color)
                      .anchored(anchor::left)
                      .inside(track, anchor::left);
    auto& label = addText(moneyText(amount), titleFont(20), oneLine(shape.width() - 2 * kLabelInset))
                      .anchored(anchor::right)
                      .inside(shape, anchor::right, kLabelInset);
    bars_.push_back({&shape, &label});
}

Placed<QV_Text>& card_monetization::addSmallPrint(const QString& text) {
    return addText(text, regular(18).in(setup().COLOR_SUBTEXT), oneLine(options_.width - 2 * kCardPadding))
        .rightAt(options_.width / 2 - kCardPadding);
}

}  // namespace vl
