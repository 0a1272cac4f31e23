/*
 * Stacks objects in a frame and scrolls them by moving one content group, whose y runs from 0 at
 * the top to bottomLimit_, which is 0 or negative. handle passes finger movements to drag, and the
 * end of a touch to release, which starts a glide or settles at once. stop_scroll ends the motion
 * and sends content beyond an end back to it. drag, glide and scrollByWheel measure the limit anew
 * first, since the content's height may have changed.
 */
#include "kit/controls/overlay_object_scroller.h"

#include "core/logger.h"
#include "engine/display/stage.h"

namespace vl {
namespace {

constexpr double kGlideStepMs = 10;
constexpr double kRestingSpeed = 1;
constexpr double kSpeedKeptBeyondEnd = 0.25;
constexpr double kTopStripHeight = 100;

}  // namespace

overlay_object_scroller::overlay_object_scroller(Options options)
    : View("overlay_object_scroller", identityFor(options.unique_object)), options_(std::move(options)) {
    auto& frame = add<Container>(options_.width, options_.height);
    view_ = &frame.add<Rect>(frame.size(), kClear);
    view_->onTouch([this](const Touch& touch) {
        handle(touch);
        return true;
    });
    content_ = &frame.add<Group>();
    // The content's bounds begin at the frame's top edge, wherever the first object does.
    content_->add<Rect>(options_.width, kTopStripHeight).topAt(view_->top()).hidden();
    refresh();
    setVisible(false);
}

void overlay_object_scroller::hide() {
    setVisible(false);
    // onClose is taken out before it is called, so it runs once even if it calls hide again.
    if (const Callback onClose = std::exchange(options_.onClose, {}))
        onClose();
    else if (!hasEnded())
        debugLine("overlay_object_scroller", {"Window Closed"}, DebugFlag::On);
    clean();
}

void overlay_object_scroller::insert_object(Node& object) {
    stacked_.emplace_back(object);
    insert_direct(object);
    stack(object);
}

void overlay_object_scroller::stack(Node& object) {
    object.moveBy(0, nextTop_ - object.top());
    nextTop_ = object.bottom();
}

void overlay_object_scroller::refresh() {
    // The frame's y is counted from its middle, so a height of 370 puts its top edge at -185.
    nextTop_ = options_.object_insert_start_y - options_.height / 2;
    // Objects that have gone are dropped first, because the loop below dereferences what remains.
    std::erase_if(stacked_, [](const Weak<Node>& object) { return !object; });
    for (const Weak<Node>& object : stacked_)
        stack(*object);
}

// Never below the top: content shorter than the frame stays at its top rather than sinking into the frame.
void overlay_object_scroller::movetobottom(double amount) {
    bottomLimit_ = std::min(amount - content_->height() / 2, 0.0);
    moveTo(bottomLimit_);
}

void overlay_object_scroller::handle(const Touch& touch) {
    call(options_.onScroll, touch);
    // onScroll may have ended the scroller, and then nothing more may be touched.
    if (hasEnded())
        return;
    // fingerY_ is replaced at each touch event, so step is the distance since the previous one. At
    // the beginning of a touch step is not used.
    const double step = touch.position.y() - std::exchange(fingerY_, touch.position.y());
    if (touch.phase == Phase::Began) {
        // A spring-back still under way would pull against the finger.
        return_.cancel();
        stage().input().setFocus(*view_);
    } else if (stage().input().focus() == view_) {
        touch.isOver() ? release() : drag(step);
    }
}

void overlay_object_scroller::drag(double step) {
    glide_.cancel();
    measureBottomLimit();
    speed_ = step;
    // The product is positive only when the drag leads further out; a drag back towards the
    // content is not damped. With an elasticity of 0.01, a step of 10 at 30 units beyond the end
    // moves the content by 7. The speed is set to 0 so that a release there springs back instead
    // of gliding.
    if (const double overshoot = overshootAt(content_->y()); overshoot * step > 0) {
        step *= 1 - std::abs(overshoot) * options_.scroll_limit_elasticity;
        speed_ = 0;
    }
    content_->moveBy(0, step);
}

void overlay_object_scroller::release() {
    speed_ = std::clamp(speed_, -options_.max_velocity, options_.max_velocity);
    if (speed_ == 0)
        stop_scroll();
    else if (!glide_.isActive())
        glide_ = every(kGlideStepMs, [this] { glide(); });
}

void overlay_object_scroller::glide() {
    measureBottomLimit();
    content_->moveBy(0, speed_);
    // Beyond an end the speed dies within a few steps: 20 becomes 5 and, after friction, 4.9; then
    // about 1.2; then 0.3, which is below the resting speed and makes stop_scroll spring the
    // content back.
    if (overshootAt(content_->y()) * speed_ > 0)
        speed_ *= kSpeedKeptBeyondEnd;
    if (std::abs(speed_) < kRestingSpeed)
        stop_scroll();
    else
        speed_ = std::clamp(speed_ * options_.friction, -options_.max_velocity, options_.max_velocity);
}

void overlay_object_scroller::stop_scroll() {
    speed_ = 0;
    glide_.cancel();
    if (const double overshoot = overshootAt(content_->y()); overshoot != 0)
        moveTo(overshoot > 0 ? 0 : bottomLimit_);
}

bool overlay_object_scroller::scrollByWheel(QPointF distance) {
    measureBottomLimit();
    stop_scroll();
    return_.cancel();
    content_->setY(std::clamp(content_->y() - distance.y(), bottomLimit_, 0.0));
    return true;
}

// Held at 0 or below, so that content shorter than the frame rests at its top and both ends agree.
void overlay_object_scroller::measureBottomLimit() {
    // Content 800 high in a frame of 370 gives -430; content 300 high gives 0 rather than 70.
    bottomLimit_ = std::min(options_.height - content_->height(), 0.0);
}

void overlay_object_scroller::moveTo(double y) {
    return_.cancel();
    return_ = animate(*content_, {.y = y, .easing = Ease::OutCirc});
}

}  // namespace vl
