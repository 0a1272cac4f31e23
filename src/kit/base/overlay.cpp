/*
 * Runs a modal view through its states from built to closed, with one entrance and one exit motion
 * for each kind of entrance. `show` and `close` both pass through `beginMotion`, which blocks the
 * back key and lays the cover; `opened` and the closing callback undo that. The backdrop, the back
 * layer and the content layer are stacked in that order, and nodes added later land in the content
 * layer. Swipes move the overlay or its content directly and end in `dismiss` or in a motion back
 * to rest.
 */
#include "kit/base/overlay.h"

#include "core/globals.h"
#include "core/metrics.h"
#include "core/setup.h"
#include "kit/base/screen_cover.h"

namespace vl {
namespace {

// Shared by the entrance, exit and swipe-return motions, so that starting one can cancel another
// by tag.
constexpr char kMotionTag[] = "overlay motion";
constexpr double kUnseen = 0.01;
constexpr double kBackdropFadeMs = 100;
constexpr double kZoomStartScale = 0.1;
constexpr double kGrowStartScale = 0.8;
constexpr double kGrowFadeMs = 200;
constexpr double kGrowMs = 400;
constexpr double kClosingPageSwipe = 100;
constexpr double kClosingSheetSwipe = 50;
constexpr double kSwipeReturnMs = 200;

Color backdropOf(Overlay::Entrance entrance) {
    switch (entrance) {
    case Overlay::Entrance::CardZoom: return kBlack.withAlpha(0.8);
    case Overlay::Entrance::SheetRise: return Color::grey(0.8).withAlpha(0.6);
    case Overlay::Entrance::GrowIn: return setup().COLOR_PRIMARY.withAlpha(0.5);
    default: return setup().COLOR_PRIMARY;
    }
}

}  // namespace

Overlay::Overlay(const QString& className, Manner manner)
    : View(className, manner.identity), manner_(std::move(manner)), home_(metrics().centre()) {
    setPosition(home_);
    backdrop_ = &add<Rect>(metrics().screenSize(), manner_.backdrop.value_or(backdropOf(manner_.entrance)));
    backdrop_->swallowTouches();
    // A window that grows must not lay bare what the overlay is there to block.
    listen(metrics().resized, [this, screen = metrics().screenSize()](QPointF) mutable {
        // The backdrop follows the screen only while it still has the previous screen's size; one
        // that was given a size of its own keeps it.
        if (backdrop_->size() == std::exchange(screen, metrics().screenSize()))
            backdrop_->setSize(screen);
    });
    backLayer_ = &add<Group>();
    content_ = &add<Group>();
    // A pop-up that grows in gives up the back key even if its manner asks for it.
    manner_.takesBackKey &= manner_.entrance != Entrance::GrowIn;
    if (manner_.takesBackKey)
        takeBackKey();
}

void Overlay::adopt(std::unique_ptr<Node> node) {
    Node& added = *node;
    View::adopt(std::move(node));
    // `content_` is still null while the constructor adds the backdrop and the two layers, so
    // these stay direct children. Whatever comes later is moved into the content layer.
    if (content_ && !hasEnded())
        content_->insert(added);
}

QRectF Overlay::screenBox() {
    return centred(metrics().screenSize());
}

QRectF Overlay::safeBox() {
    const QV_Defaults& screen = metrics();
    return screenBox().adjusted(screen.leftInset, screen.topInset, -screen.rightInset, -screen.bottomInset);
}

void Overlay::show() {
    if (isShowing() || hasEnded())
        return;
    // The resting place is read at the first showing only, so a position set after construction
    // counts. By a later showing, a closing motion may have carried the overlay off the screen.
    if (state_ == State::Built)
        home_ = position();
    // Closing cleans the back key's registration, so an overlay that is shown again has to
    // register anew.
    if (manner_.takesBackKey && !backAction_.isRegistered())
        takeBackKey();
    setVisible(true);
    beginMotion(State::Opening);
    enter({.time = manner_.openMs, .easing = manner_.openEase, .tag = kMotionTag, .onComplete = [this] {
               opened();
           }});
}

void Overlay::takeBackKey() {
    backAction_ = QVG().android_button_handler->register_action(*this, [this] { hide(); });
}

// Puts the moving part at its starting state and animates it to rest. The completion callback
// travels in `motion`, so each case must hand that one, and no other, to the animation that
// decides when the overlay is open.
void Overlay::enter(Motion motion) {
    switch (manner_.entrance) {
    case Entrance::SideSlide:
        // On a screen 400 wide with its centre at 200, x starts at 800, which puts the page's left
        // edge at 600, well out of sight.
        setX(2 * metrics().ScreenWidth);
        motion.x = home_.x();
        animate(*this, motion);
        break;
    case Entrance::SheetRise:
        setY(2 * metrics().ScreenHeight);
        // A swipe that closed the sheet earlier has left the content lowered.
        content_->setY(0);
        backdrop_->setAlpha(kUnseen);
        motion.y = home_.y();
        animate(*this, motion);
        break;
    case Entrance::Unfold:
        content_->setScale(1, kZoomStartScale);
        motion.yScale = 1;
        animate(*content_, motion);
        break;
    case Entrance::CardZoom:
        backdrop_->setAlpha(kUnseen);
        animate(*backdrop_, {.alpha = 1, .time = kBackdropFadeMs, .tag = kMotionTag});
        content_->setScale(kZoomStartScale);
        motion.scale = 1;
        animate(*content_, motion);
        break;
    case Entrance::GrowIn:
        backLayer_->setAlpha(kUnseen);
        animate(*backLayer_, {.alpha = 1, .time = kGrowFadeMs, .tag = kMotionTag});
        content_->setScale(kGrowStartScale);
        motion.scale = 1;
        // The pop-up replaces the manner's opening time and easing with its own; tag and callback
        // stay.
        motion.time = kGrowMs;
        motion.easing = Ease::OutBack;
        animate(*content_, motion);
        break;
    }
}

void Overlay::beginMotion(State state) {
    state_ = state;
    cancel(kMotionTag);
    backAction_.block_back_button(true);
    // Closing in the middle of the opening motion finds the cover still in place and keeps using
    // it. A pop-up gets none.
    if (!cover_ && manner_.entrance != Entrance::GrowIn)
        cover_ = coverScreen(*this);
}

void Overlay::opened() {
    state_ = State::Open;
    // This is where a rising sheet's backdrop appears, since `enter` leaves it practically
    // transparent throughout the motion.
    backdrop_->setAlpha(1);
    cover_.clean();
    backAction_.block_back_button(false);
    onShown();
}

void Overlay::close(Callback report) {
    if (state_ == State::Closing || state_ == State::Closed || hasEnded())
        return;
    beginMotion(State::Closing);
    // The order matters: the overlay is already closed and hidden when `report` runs, but not yet
    // cleaned, so the callback can still reach it.
    const auto closed = [this, report = std::move(report)] {
        state_ = State::Closed;
        cover_.clean();
        backAction_.clean();
        setVisible(false);
        call(report);
        if (manner_.cleansItself)
            clean();
    };

    Motion motion{.time = manner_.closeMs,
                  .easing = manner_.closeEase.value_or(Ease::InSine),
                  .tag = kMotionTag,
                  .onComplete = closed};
    switch (manner_.entrance) {
    case Entrance::SideSlide:
        motion.x = 2 * metrics().ScreenWidth;
        animate(*this, motion);
        break;
    // The backdrop is a child of the moving overlay and would slide down with the sheet, so it
    // vanishes first.
    case Entrance::SheetRise: backdrop_->setAlpha(kUnseen); [[fallthrough]];
    case Entrance::Unfold:
        motion.y = 2 * metrics().ScreenHeight;
        animate(*this, motion);
        break;
    case Entrance::CardZoom:
        animate(*backdrop_, {.alpha = kUnseen, .time = kBackdropFadeMs, .tag = kMotionTag});
        motion.scale = kUnseen;
        motion.easing = manner_.closeEase.value_or(Ease::OutQuad);
        animate(*content_, motion);
        break;
    // There is no motion to wait for, so the report, and the cleaning if asked for, happen before
    // `close` returns.
    case Entrance::GrowIn: closed(); break;
    }
}

void Overlay::hideOnBackdropTouch() {
    backdrop_->onTouch([this](const Touch& touch) {
        // A lift alone never closes: the finger that opened the overlay is often lifted over its backdrop.
        if (!touch.isOver())
            dismiss();
        return true;
    });
}

void Overlay::hideOnSwipe(Node& surface) {
    surface.onTouch(*this, [this, &surface](const Touch& touch) {
        // Later phases count only while the surface holds the focus, so a touch that began
        // elsewhere cannot drag the overlay.
        if (touch.phase == Phase::Began)
            stage().input().setFocus(surface);
        else if (stage().input().focus() == &surface)
            followSwipe(touch);
        return true;
    });
}

void Overlay::followSwipe(const Touch& touch) {
    // Drags are ignored while an opening or closing motion runs. An overlay whose `show` was not
    // called yet can be swiped too.
    if (state_ != State::Open && state_ != State::Built)
        return;
    // A sheet slides over its backdrop; a page takes its own along.
    const bool isSheet = manner_.entrance == Entrance::SheetRise || manner_.entrance == Entrance::Unfold;
    Node& carried = isSheet ? *content_ : static_cast<Node&>(*this);
    const QPointF rest = isSheet ? QPointF() : home_;
    // Only travel in the closing direction counts: a page dragged 30 to the left stays at distance
    // 0.
    const double distance = std::max(isSheet ? touch.travel().y() : touch.travel().x(), 0.0);
    cancel(kMotionTag);
    if (touch.phase != Phase::Cancelled)
        carried.setPosition(rest + (isSheet ? QPointF(0, distance) : QPointF(distance, 0)));
    // The limit itself is not enough: a page let go at 100 returns to rest, one at 101 closes. A
    // cancelled touch returns whatever its distance.
    if (touch.phase == Phase::Ended && distance > (isSheet ? kClosingSheetSwipe : kClosingPageSwipe))
        dismiss();
    else if (touch.isOver())
        animate(carried, {.x = rest.x(),
                          .y = rest.y(),
                          .time = kSwipeReturnMs,
                          .easing = Ease::OutQuad,
                          .tag = kMotionTag});
}

}  // namespace vl
