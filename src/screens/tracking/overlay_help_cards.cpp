/*
 * Shows a stack of help pages with shown_ on top and next() beneath it. A drag moves the top page
 * and grows the one below, and release() then flips or lets both settle back. gotoNextCard flips
 * without a drag. Either way flip() sends the top page out, brings the next to full size and sets
 * shown_ when that motion is done.
 */
#include "screens/tracking/overlay_help_cards.h"

#include "core/analytics.h"
#include "core/numbers.h"
#include "core/setup.h"

namespace vl {
namespace {

constexpr QSizeF kPageInset{40, 60};
constexpr double kBubbleRadius = 30;
constexpr double kBubbleSwell = 1.25;
constexpr double kWaitingScale = 0.1;
constexpr double kPeekingScale = 0.75;
constexpr double kSmoothing = 0.25;
/// A page flips when it is let go this fast, or this far from the middle in shares of its width.
constexpr double kFlickStep = 10;
constexpr double kFlipDistance = 0.75;
constexpr double kScrollCutoff = 20;
constexpr double kFlipMs = 200;

Motion settling(Motion motion) {
    motion.time = kFlipMs;
    motion.easing = Ease::OutQuad;
    return motion;
}

}  // namespace

overlay_help_cards::overlay_help_cards(Options options)
    : Card("overlay_help_cards"), options_(std::move(options)) {
    rebuild();
}

void overlay_help_cards::createContent() {
    // Added first, so it lies beneath the panel and takes the touches that miss it.
    add<Rect>(metrics().screenSize(), kClear).swallowTouches();
    auto& panel = add<Rect>(options_.width, options_.height, setup().COLOR_PRIMARY);
    if (options_.canSwipe)
        listenForSwipes(panel);

    const QSizeF size = panel.size() - kPageInset;
    deck_ = &add<Group>();
    for (int page = 1; page <= card_help_card::kPageCount; ++page) {
        pages_.push_back(&deck_
                              ->add<card_help_card>({.data = page,
                                                     .width = size.width(),
                                                     .height = size.height(),
                                                     .callBack = options_.callBack})
                              .scaled(page == 1 ? 1 : kWaitingScale));
    }
    stackTopTwo();
    addBubble(panel);
}

void overlay_help_cards::addBubble(const Node& panel) {
    // pages_ must be filled by now: the bubble takes its height from the first page and its number
    // from their count.
    bubble_ = &add<Group>().at(panel.right() - 5 - kBubbleRadius, pages_.front()->top() + 10);
    bubble_->add<Circle>(kBubbleRadius, setup().COLOR_SUBTEXT);
    pagesLeft_ = &bubble_->add<Text>(QString::number(pages_.size()), bold(30).in(kWhite));
}

void overlay_help_cards::listenForSwipes(Node& panel) {
    // A cancelled touch ends like a lifted finger, so that no page is left halfway.
    touchHandlerV2(panel, {.touchStart =
                               [this](const Touch& touch) {
                                   fingerX_ = touch.position.x();
                                   step_ = 0;
                               },
                           .touchMove = [this](const Touch& touch) { drag(touch); },
                           .touchEnd = [this](const Touch&) { release(); },
                           .touchCancel = [this](const Touch&) { release(); },
                           .cutoff = {qInf(), kScrollCutoff}});
}

void overlay_help_cards::drag(const Touch& touch) {
    if (touch.phase != Phase::Moved)
        return;
    // Smooths the finger's steps: two moves of 8 from rest give 2 and then 3.5. The page moves by
    // this value and so lags a little, and release() reads it as the speed.
    step_ = lerp(step_, touch.position.x() - std::exchange(fingerX_, touch.position.x()), kSmoothing);
    pages_[shown_]->moveBy(step_, 0);
    pages_[next()]->setX(0);
    // The page beneath has scale 0.75 at the start of the drag and 0.875 once the finger is half
    // of options_.width away.
    pages_[next()]->setScale(lerp(kPeekingScale, 1, std::abs(touch.travel().x()) / options_.width));
    stackTopTwo();
}

void overlay_help_cards::release() {
    card_help_card& page = *pages_[shown_];
    // Speed is tested before distance, so a flick sets the direction even when the page lies on
    // the other side. A single move of 40 gives a step of exactly 10, which is not enough.
    if (std::abs(step_) > kFlickStep)
        return flip(step_ > 0 ? Side::Right : Side::Left);
    if (std::abs(page.x()) > kFlipDistance * page.width())
        return flip(page.x() > 0 ? Side::Right : Side::Left);
    animate(page, settling({.x = 0}));
    animate(*pages_[next()], settling({.x = 0, .scale = 0.01}));
}

void overlay_help_cards::gotoNextCard(const std::optional<card_help_card::Content>& edit) {
    if (edit)
        pages_[next()]->update(*edit);
    flip(Side::Left);
}

void overlay_help_cards::flip(Side side) {
    // shown_ changes when the motion completes, and next() may then name another page, so the
    // callbacks keep this copy.
    const size_t coming = next();
    stackTopTwo();
    // Takes the page just out of the panel: with a panel of 640 and a page of 600 it moves to 620,
    // where its near edge is at 320, the panel's own edge.
    animate(*pages_[shown_], settling({.x = int(side) * (options_.width + pages_[shown_]->width()) / 2}));
    animate(*pages_[coming], settling({.x = 0, .scale = 1, .onComplete = [=, this] { shown_ = coming; }}));
    animate(*bubble_, settling({.scale = kBubbleSwell, .onComplete = [=, this] {
                                    // coming counts from zero, so with five pages the bubble shows
                                    // 4 when index 1 arrives.
                                    pagesLeft_->setText(QString::number(pages_.size() - coming));
                                    animate(*bubble_, settling({.scale = 1}));
                                }}));
    logEvent("flip Help Card");
}

// The page moved last ends on top, so the shown one has to come second.
void overlay_help_cards::stackTopTwo() {
    pages_[next()]->toFront();
    pages_[shown_]->toFront();
}

}  // namespace vl
