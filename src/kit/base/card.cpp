/*
 * Lets a card appear, leave, rebuild its content and change its height. The panel is added first,
 * and title and spinner are then placed relative to it, which is why they take the background as
 * an argument. A change of height goes both to the panel and, if the card has a slot in a
 * CardStack, to that stack.
 */
#include "kit/base/card.h"

#include "core/metrics.h"
#include "core/setup.h"
#include "engine/widgets/indicators.h"
#include "kit/base/card_stack.h"

namespace vl {
namespace {

constexpr double kTitleSize = 28;
constexpr double kSpinnerSide = 50;
constexpr double kSpinnerInset = 10;
constexpr double kUnshownScale = 0.1;

/// The shortest sideways move that takes the box off a card's own texts and pictures; 0 if none does.
double stepAside(const QRectF& box, const Group& card, const QRectF& panel) {
    std::vector<QRectF> taken;
    // The step 0 makes a box that is already free stay where it is.
    std::vector<double> steps{0};
    // Only texts and pictures count as obstacles; a background counted as one would leave no free
    // place on the panel.
    for (const Node* child : card.children()) {
        if (!dynamic_cast<const Text*>(child) && !dynamic_cast<const Image*>(child))
            continue;
        taken.push_back(child->bounds());
        // Each obstacle offers two moves, to just left and just right of it. With a padding of 10,
        // an obstacle from 100 to 200 and a box from 150 to 200, they are -110 and 60.
        steps.push_back(child->left() - kCardPadding - box.right());
        steps.push_back(child->right() + kCardPadding - box.left());
    }
    // Sorted by distance, the first step that fits is the shortest. Each one is checked against
    // all obstacles, because a move away from one can end on another.
    std::ranges::sort(steps, {}, [](double step) { return std::abs(step); });
    const auto free = std::ranges::find_if(steps, [&](double step) {
        const QRectF moved = box.translated(step, 0);
        return panel.contains(moved) &&
               std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(moved); });
    });
    return free == steps.end() ? 0 : *free;
}

}  // namespace

void Card::show() {
    // The small scale must be set before the animation, which starts from the current one; OutBack
    // then overshoots full size slightly before it settles.
    setScale(kUnshownScale);
    animate(*this, {.scale = 1, .easing = Ease::OutBack});
}

// The card slides out to the left, and clean() waits until the slide is complete.
void Card::hide() {
    animate(*this,
            {.x = -2 * metrics().ScreenWidth, .easing = Ease::InSine, .onComplete = [this] { clean(); }});
}

void Card::cleanContent() {
    cancelWork();
    clear();
}

void Card::rebuild() {
    // A late call on a card that has ended must not fill it again.
    if (hasEnded())
        return;
    cleanContent();
    createContent();
}

Placed<RoundedRect>& Card::addBackground(QSizeF size) {
    return add<RoundedRect>(size, kCardRadius, setup().COLOR_SECONDARY)
        .anchored(topAnchored() ? anchor::top : anchor::centre);
}

// By default the title leaves the padding free on both sides, and a long one shrinks to stay on
// one line.
Placed<QV_Text>& Card::addTitle(const Node& background, const QString& text, std::optional<double> width) {
    return addText(text, titleFont(kTitleSize),
                   oneLine(width.value_or(background.width() - 2 * kCardPadding)))
        .inside(background, anchor::topLeft, kCardPadding);
}

// Call this after the card's texts and pictures are added, since the spinner only avoids children
// that exist by then.
void Card::addWaitingSpinner(const Node& background) {
    const QRectF box(background.bounds().center().x() - kSpinnerSide / 2, background.top() + kSpinnerInset,
                     kSpinnerSide, kSpinnerSide);
    const double step = stepAside(box, *this, background.bounds());
    add<Spinner>(kSpinnerSide, setup().COLOR_SUBTEXT).inside(box).shifted(step, 0);
}

// Does nothing for a card outside a stack or without a slot in it.
void Card::resize(double height) {
    auto* stack = enclosing<CardStack>();
    if (const auto slot = stack ? stack->slotOf(*this) : std::nullopt)
        stack->customResize(*slot, height);
}

void Card::stretchPanel(Node& background, double height) {
    resize(height);
    animate(background, {.height = height, .easing = Ease::OutBack});
}

void Card::shrinkPanel(Node& background) {
    // The stack is given 0 here, not baseHeight(), to which the panel itself returns.
    resize(0);
    animate(background, {.height = baseHeight(), .easing = Ease::OutBack});
}

}  // namespace vl
