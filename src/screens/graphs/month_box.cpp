/*
 * Formats monthly figures and draws the box of a single month, used by both the card and the
 * twelve-month page. The box puts the month's name on top and below it either a spinner or one
 * tile for each of the first two metric slots. A missing change passes through the same text and
 * colour functions as a known one.
 */
#include "screens/graphs/month_box.h"

#include "core/setup.h"
#include "engine/widgets/indicators.h"
#include "screens/common/change_badge.h"
#include "screens/posts/post_pieces.h"

namespace vl {
namespace {

constexpr int kShownSlots = 2;
constexpr double kPadding = 10;
constexpr double kTitleShare = 0.25;
constexpr double kSpinnerSide = 50;

Color titleColor(MonthBox::Emphasis emphasis) {
    switch (emphasis) {
    case MonthBox::Emphasis::Current: return setup().COLOR_ACCENT;
    case MonthBox::Emphasis::Faded: return setup().COLOR_SUBTEXT;
    default: return setup().COLOR_TEXT;
    }
}

}  // namespace

// Strips the plus sign that changeText may give, so totals can use the text as it is and
// monthlyChangeText can decide on the sign itself.
QString monthlyCountText(double count) {
    return changeText(count, ChangeForm::GroupedWhileSmall).remove('+');
}

QString monthlyChangeText(std::optional<double> change) {
    if (!change)
        return kNoFigure;
    // Zero gets no plus sign.
    return (*change > 0 ? "+" : "") + monthlyCountText(*change);
}

Color monthlyChangeColor(std::optional<double> change) {
    // Missing and zero both end in the subdued colour, so change is dereferenced only when it
    // holds a value.
    return change.value_or(0) == 0 ? setup().COLOR_SUBTEXT : changeColor(*change);
}

MonthBox::MonthBox(const Options& options) {
    auto& panel = add<RoundedRect>(options.size, kPadding, setup().COLOR_SECONDARY);
    panel.setStroke(hairlineColor(), 1.5);
    const QRectF inner = centred(options.size).adjusted(kPadding, kPadding / 2, -kPadding, -kPadding / 2);
    const double titleHeight = kTitleShare * inner.height();
    add<QV_Text>(monthName(options.month).toUpper(), titleFont(21).in(titleColor(options.emphasis)),
                 oneLine(inner.width()))
        .atY(inner.top() + titleHeight / 2);

    if (options.isWaiting) {
        // Half the title's height is the middle of the space below the title, as the box is
        // centred on 0. At a height of 170, inner runs from -80 to 80 and the title takes 40, so
        // the spinner sits at 20.
        add<Spinner>(kSpinnerSide, setup().COLOR_SUBTEXT).atY(titleHeight / 2);
        return;
    }

    const double rowHeight = (inner.height() - titleHeight) / kShownSlots;
    const auto metrics = metricSlots();
    for (int slot = 0; slot < kShownSlots; ++slot) {
        const auto change =
            options.change ? std::optional(options.change->changes[slot].val()) : std::nullopt;
        const bool isFaded = options.emphasis == Emphasis::Faded;
        add<IconTile>({.title = metrics[slot].label,
                       .value = monthlyChangeText(change),
                       .icon = metrics[slot].icon,
                       .size = {inner.width(), rowHeight},
                       .ground = setup().COLOR_SECONDARY,
                       .valueColor = isFaded ? setup().COLOR_SUBTEXT : monthlyChangeColor(change)})
            .atY(inner.top() + titleHeight + (slot + 0.5) * rowHeight);
    }
}

}  // namespace vl
