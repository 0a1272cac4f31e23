/*
 * Shows where predict() expects a metric to be in three months, six months and a year, or an
 * invitation to track the account when it gives no trend. Either way a footnote says what the
 * prediction rests on or needs. The constructor and update() fill options_ before rebuild(), as
 * createContent() takes its record from there.
 */
#include "screens/profile/card_prediction.h"

#include "core/colors.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "data/insights.h"
#include "screens/common/track_invitation.h"

namespace vl {
namespace {

constexpr QSizeF kBoxSize{180, 40};
constexpr double kBoxRadius = 10;
constexpr double kBoxTextWidth = 150;

}  // namespace

card_prediction::card_prediction(Options options)
    : Card("card_prediction", Origin::Top), options_(std::move(options)) {
    rebuild();
}

void card_prediction::update(const std::optional<PromotionRecord>& promotion) {
    if (promotion)
        options_.promotion = promotion;
    options_.fromLocal = false;
    rebuild();
}

void card_prediction::createContent() {
    const auto& background = addBackground({options_.width, options_.height});
    const auto& title = addTitle(background, "PREDICTION");
    // A missing record goes in as an empty one. predict() must give no trend for that, because the
    // branch below dereferences options_.promotion.
    if (const auto trend = predict(options_.promotion.value_or(PromotionRecord()), options_.predictKey)) {
        // Three boxes of 180 need a row of at least 540 to lie side by side without overlapping.
        const QRectF row(title.left(), title.bottom() + kCardPadding, options_.width - 2 * kCardPadding,
                         kBoxSize.height());
        addValueBox(trend->month3, "3 mths", row, anchor::left);
        addValueBox(trend->month6, "6 mths", row, anchor::centre);
        addValueBox(trend->year, "1 year", row, anchor::right);
        addCardFootnote(
            *this, background,
            "Follower prediction is based on " + trackingAge(*options_.promotion).translated() + " of data.");
    } else {
        addTrackInvitation(*this, title, options_.trackAccount);
        addCardFootnote(*this, background, "Track this account to collect predictive trend lines.");
    }
    if (options_.fromLocal)
        addWaitingSpinner(background);
}

void card_prediction::addValueBox(double value, const QString& when, const QRectF& row, QPointF place) {
    const auto& box =
        add<RoundedRect>(kBoxSize, kBoxRadius, darkenColor(setup().COLOR_SECONDARY)).inside(row, place);
    // Rounded up before it is formatted, so 1200.2 counts as 1201.
    addText(pretty_number(std::ceil(value)) + " in " + when, titleFont(18).in(setup().COLOR_ACCENT),
            oneLine(kBoxTextWidth))
        .inside(box);
}

}  // namespace vl
