/*
 * Wraps an icon button whose picture switches between plus and minus. The switch is hidden inside
 * a shrink and a regrowth of the whole group, and starts from the plus.
 */
#include "screens/common/expander.h"

#include "core/setup.h"
#include "kit/buttons/QV_BackButton.h"

namespace vl {
namespace {

constexpr double kIconSide = 42;
constexpr double kGoneScale = 0.01;
constexpr double kShrinkMs = 400;
constexpr double kGrowMs = 200;

QString glass(bool isExpanded) {
    return appImage(isExpanded ? "magnifying_minus.png" : "magnifying_plus.png");
}

}  // namespace

Expander::Expander(Options options) {
    auto look = QV_BackButton::iconOptions(glass(false), setup().COLOR_SUBTEXT, options.onToggle);
    look.width = options.touchSize.width();
    look.height = options.touchSize.height();
    look.iconSizeSquare = kIconSide;
    // The touch area's right edge lies half an icon, 21, to the right of the origin, and the rest
    // of it extends to the left.
    icon_ = &add<QV_BackButton>(std::move(look)).rightAt(kIconSide / 2).icon();
}

void Expander::showExpanded(bool isExpanded) {
    const auto comeBack = [this, isExpanded] {
        // Swapped while the group is at a hundredth of its size, so the change of picture is not
        // seen.
        icon_->setPicture(glass(isExpanded));
        animate(*this, {.scale = 1, .time = kGrowMs, .easing = Ease::OutBack});
    };
    // Drops a toggle still under way, whose completion would otherwise bring back the picture of
    // the earlier state.
    cancelWork();
    animate(*this, {.scale = kGoneScale, .time = kShrinkMs, .easing = Ease::OutBack, .onComplete = comeBack});
}

}  // namespace vl
