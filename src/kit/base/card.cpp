#include "kit/base/card.h"

#include "core/metrics.h"
#include "core/setup.h"
#include "engine/widgets/indicators.h"
#include "kit/base/card_stack.h"

namespace vl {
namespace {

constexpr double kTitleSize = 28;
constexpr double kSpinnerSide = 50;
constexpr double kUnshownScale = 0.1;

}  // namespace

void Card::show() {
    setScale(kUnshownScale);
    animate(*this, {.scale = 1, .easing = Ease::OutBack});
}

void Card::hide() {
    animate(*this,
            {.x = -2 * metrics().ScreenWidth, .easing = Ease::InSine, .onComplete = [this] { clean(); }});
}

void Card::cleanContent() {
    cancelWork();
    clear();
}

void Card::rebuild() {
    if (hasEnded())
        return;
    cleanContent();
    createContent();
}

Placed<RoundedRect>& Card::addBackground(QSizeF size) {
    return add<RoundedRect>(size, kCardRadius, setup().COLOR_SECONDARY)
        .anchored(topAnchored() ? anchor::top : anchor::centre);
}

Placed<QV_Text>& Card::addTitle(const Node& background, const QString& text, std::optional<double> width) {
    return addText(text, titleFont(kTitleSize),
                   oneLine(width.value_or(background.width() - 2 * kCardPadding)))
        .inside(background, anchor::topLeft, kCardPadding);
}

void Card::addWaitingSpinner(const Node& background) {
    add<Spinner>(kSpinnerSide, setup().COLOR_SUBTEXT).inside(background, anchor::top, kCardPadding);
}

void Card::resize(double height) {
    auto* stack = enclosing<CardStack>();
    if (const auto slot = stack ? stack->slotOf(*this) : std::nullopt)
        stack->customResize(*slot, height);
}

}  // namespace vl
