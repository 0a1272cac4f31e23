/*
 * Slides a content group under a fixed window by a single offset, which is written in setOffset
 * alone. A touch begins a drag whose speed is sampled by frames; its end starts a coast, which
 * friction slows until settle chooses a resting place. Sampling, coasting and animated scrolling
 * share one task, so each has to cancel what ran before. Wheel steps and settling both go through
 * scrollTo. The scrolled range is measured when it is asked for, not when nodes are added.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace vl {
namespace {

constexpr double kFrictionMs = 325;     // A flick loses 63 % of its speed in this time.
constexpr double kEdgeFrictionMs = 30;  // Likewise beyond an edge.
constexpr double kRestingSpeed = 0.03;  // Units per millisecond.
constexpr double kCoastingSpeed = 0.3;
constexpr double kFastestFlick = 8;
constexpr double kVelocitySmoothing = 0.6;
constexpr double kEdgeResistance = 0.4;
constexpr double kSettleMs = 300;
constexpr double kWheelMs = 130;

double length(QPointF vector) {
    return std::hypot(vector.x(), vector.y());
}

bool runs(Axis axis, QPointF travel) {
    // A tie, such as a travel of (5, 5), counts as vertical.
    return axis == Axis::Both || (axis == Axis::Horizontal) == (std::abs(travel.x()) > std::abs(travel.y()));
}

ScrollEvent::Direction directionOf(QPointF offsetChange) {
    using enum ScrollEvent::Direction;
    if (offsetChange.isNull())
        return None;
    // The content moves against the offset: when x grows, it slides to the left.
    if (runs(Axis::Horizontal, offsetChange))
        return offsetChange.x() > 0 ? Left : Right;
    return offsetChange.y() > 0 ? Up : Down;
}

}  // namespace

ScrollView::ScrollView(Options options) : Container(options.size), options_(options) {
    background_ = &add<Rect>(options_.size, options_.background);
    content_ = &add<Group>();
    setOffset({});
    onTouch([this](const Touch& touch) { return follow(touch); });
}

void ScrollView::adopt(std::unique_ptr<Node> node) {
    // The background and the content group arrive while content_ is still null, and so become
    // children of the view itself.
    if (!content_ || hasEnded())
        return Container::adopt(std::move(node));
    content_->adopt(std::move(node));
    mayHaveGrown_ = true;  // Measured when it is next needed: the caller has yet to place the node.
}

void ScrollView::setSize(QSizeF size) {
    Container::setSize(size);
    background_->setSize(size);
    // Needed even if the offset stays the same, because the content is placed from the view's top
    // left corner, which moves with the size.
    setOffset(clamped(offset_));
}

QSizeF ScrollView::scrollSize() const {
    // Reading clears the flag. Measuring can only enlarge the size; the two setters are what make
    // it smaller.
    if (std::exchange(mayHaveGrown_, false)) {
        const QRectF held = content_->localBounds();
        scrollSize_ = scrollSize_.expandedTo({held.right(), held.bottom()});
    }
    return scrollSize_;
}

QPointF ScrollView::largestOffset() const {
    // Content 1000 high with padding of 20 at both ends, in a view of 400, gives 640. Content that
    // fits gives 0.
    const QSizeF excess = (scrollSize().grownBy(options_.padding) - size()).expandedTo({0, 0});
    return alongAxis({excess.width(), excess.height()});
}

QPointF ScrollView::restingOffset() const {
    // The motion may also have been cancelled with the rest of this view's work.
    return motionTarget_ && motion_.isActive() ? clamped(*motionTarget_) : offset_;
}

void ScrollView::setScrollHeight(double height) {
    // Asking for scrollSize() also settles any pending measurement, which could otherwise raise
    // the new height afterwards.
    scrollSize_ = {scrollSize().width(), height};
    // A drag, coast or scroll under way reads the new range by itself, so only a view at rest has
    // to be brought back.
    if (!drag_ && !motion_.isActive() && clamped(offset_) != offset_)
        settle();
}

void ScrollView::setScrollWidth(double width) {
    scrollSize_ = {width, scrollSize().height()};
    // Goes through the other setter for its check that the offset is still within the range.
    setScrollHeight(scrollSize_.height());
}

void ScrollView::scrollTo(QPointF offset, double ms, Callback onComplete) {
    motion_.cancel();
    velocity_ = {};
    wheelTarget_.reset();
    motionTarget_.reset();
    if (ms <= 0) {
        setOffset(clamped(offset));
        return call(onComplete);
    }
    // The range is read at each step, since the content may change on the way.
    const auto step = [this, from = offset_, offset](double progress) {
        // Clamping at each step also keeps an infinite target finite: from 100 towards a far end
        // of 500, half the progress gives 300.
        setOffset(from + (clamped(offset) - from) * progress);
    };
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        motionTarget_.reset();
        call(onComplete);
    };
    motionTarget_ = offset;
    motion_ = animate({.time = ms, .easing = Ease::OutQuad, .onStep = step, .onComplete = arrive});
}

void ScrollView::reveal(const QRectF& box) {
    const QRectF wanted(contentToLocal(box.topLeft()), contentToLocal(box.bottomRight()));
    const QRectF view = localBounds();
    const auto shift = [](double low, double high, double viewLow, double viewHigh) {
        // The upper bound keeps the near edge of a large box in sight. In a view from 0 to 400, a
        // box from 350 to 450 shifts by 50, but one from 100 to 700 by 100 and not 300.
        return low < viewLow ? low - viewLow : std::clamp(high - viewHigh, 0.0, low - viewLow);
    };
    scrollTo(offset_ + QPointF(shift(wanted.left(), wanted.right(), view.left(), view.right()),
                               shift(wanted.top(), wanted.bottom(), view.top(), view.bottom())));
}

bool ScrollView::isCoasting() const {
    return !drag_ && length(velocity_) > kCoastingSpeed;
}

void ScrollView::takeFocus(const Touch& touch) {
    if (!touch.isOver() && !passAcross(touch))
        beginDrag(touch);
}

bool ScrollView::passAcross(const Touch& touch) {
    if (length(touch.travel()) <= Input::kTapSlop || runs(options_.axis, touch.travel()))
        return false;
    // The nearest enclosing view that runs the way of the travel takes the drag. If there is none,
    // this view keeps it.
    for (auto* outer = enclosing<ScrollView>(); outer; outer = outer->enclosing<ScrollView>()) {
        if (runs(outer->axis(), touch.travel())) {
            outer->beginDrag(touch);
            return true;
        }
    }
    return false;
}

// Once the drag has been handed on or cancelled, the rest of the touch is declined.
bool ScrollView::follow(const Touch& touch) {
    if (touch.phase == Phase::Began)
        beginDrag(touch);
    else if (!drag_)
        return false;
    else if (touch.isOver())
        endDrag(touch);
    else
        moveDrag(touch);
    return true;
}

void ScrollView::beginDrag(const Touch& touch) {
    stage().input().setFocus(*this);
    // A touch that is already past the tap slop has been tested for its direction, so moveDrag
    // won't try to pass it on again.
    drag_ = Drag{contentToLocal(touch.position), offset_, length(touch.travel()) > Input::kTapSlop};
    velocity_ = {};
    wheelTarget_.reset();
    motionTarget_.reset();
    motion_.cancel();
    // The speed is sampled by frames, so that a finger that rests before it lifts throws nothing.
    motion_ = onFrame([this, last = offset_, lastMs = loop().elapsedMs()]() mutable {
        // At least 1, so that two frames at the same time don't divide by zero.
        const double passed = std::max(loop().elapsedMs() - std::exchange(lastMs, loop().elapsedMs()), 1.0);
        // Each frame closes 60 % of the gap to the newest speed: under a resting finger, 1 falls
        // to 0.4 and then 0.16.
        velocity_ += ((offset_ - std::exchange(last, offset_)) / passed - velocity_) * kVelocitySmoothing;
        if (stage().input().focus() != this)
            endDrag({.phase = Phase::Cancelled});
    });
    report(ScrollEvent::Kind::Began, {}, touch);
}

void ScrollView::moveDrag(const Touch& touch) {
    if (!drag_->hasDirection && length(touch.travel()) > Input::kTapSlop) {
        drag_->hasDirection = true;
        if (passAcross(touch))
            return endDrag({Phase::Cancelled, touch.position, touch.start});
    }
    const QPointF before = offset_;
    // A locked view still reports the finger's moves, but with no direction.
    if (!locked_) {
        const QPointF free =
            drag_->offsetAtStart - alongAxis(contentToLocal(touch.position) - drag_->fingerAtStart);
        // Beyond an edge the content follows at 40 %: a free offset of -50 becomes -20, or 0
        // without bouncing.
        setOffset(clamped(free) + (free - clamped(free)) * (options_.bounces ? kEdgeResistance : 0));
    }
    report(ScrollEvent::Kind::Moved, offset_ - before, touch);
}

void ScrollView::endDrag(const Touch& touch) {
    drag_.reset();
    motion_.cancel();
    stage().input().releaseFocus(*this);
    // With no speed left, the coast below settles in its first frame.
    if (touch.phase == Phase::Cancelled || clamped(offset_) != offset_ || length(velocity_) < kRestingSpeed)
        velocity_ = {};
    if (length(velocity_) > kFastestFlick)
        velocity_ *= kFastestFlick / length(velocity_);
    motion_ = onFrame([this, lastMs = loop().elapsedMs()]() mutable {
        coast(loop().elapsedMs() - std::exchange(lastMs, loop().elapsedMs()));
    });
    // The speed is passed only for its direction, which is None when nothing was thrown.
    report(ScrollEvent::Kind::Ended, velocity_, touch);
}

void ScrollView::coast(double passedMs) {
    const bool isBeyondEdge = clamped(offset_) != offset_;
    const double frictionMs = isBeyondEdge ? kEdgeFrictionMs : kFrictionMs;
    const double kept = std::exp(-passedMs / frictionMs);
    // The exact distance under exponential friction, so it doesn't depend on the frame rate. A
    // speed of 1 would carry 325 units in all if it weren't stopped early.
    setOffset(offset_ + velocity_ * frictionMs * (1 - kept));
    velocity_ *= kept;
    const double slowest = options_.snap > 0 ? kCoastingSpeed : kRestingSpeed;
    if (length(velocity_) < slowest || (!options_.bounces && clamped(offset_) != offset_))
        settle();
}

void ScrollView::settle() {
    // Taken before scrollTo, which may change the offset at once and so erase the overshoot
    // reported below.
    const QPointF overshoot = offset_ - clamped(offset_);
    const QPointF place = restingPlace(offset_);
    const bool atOnce = place == offset_ || (!options_.bounces && !overshoot.isNull());
    scrollTo(place, atOnce ? 0 : kSettleMs, [this] { report(ScrollEvent::Kind::Stopped, {}); });
    if (!overshoot.isNull())
        report(ScrollEvent::Kind::Limit, overshoot);
}

bool ScrollView::scrollByWheel(QPointF distance) {
    // A plain wheel also moves a sideways view, unless an enclosing view wants it.
    if (options_.axis == Axis::Horizontal && distance.x() == 0 && !enclosing<ScrollView>())
        distance = {distance.y(), 0};
    distance = alongAxis(distance);
    if (locked_ || drag_ || distance.isNull())
        return false;
    // A step of any size becomes one whole snap: 15 turns into 64 when the snap is 64. The null
    // test above keeps the length from being zero.
    if (options_.snap > 0)
        distance *= options_.snap / length(distance);
    // Counted from the target of a step still under way, so that quick steps add up.
    const QPointF target = restingPlace(wheelTarget_.value_or(offset_) + distance);
    scrollTo(target, kWheelMs, [this] {
        wheelTarget_.reset();
        report(ScrollEvent::Kind::Stopped, {});
    });
    // Set after scrollTo, which resets it.
    wheelTarget_ = target;
    return true;
}

void ScrollView::setOffset(QPointF offset) {
    const bool changed = std::exchange(offset_, offset) != offset;
    const QPointF padding(options_.padding.left(), options_.padding.top());
    content_->setPosition(localBounds().topLeft() + padding - offset_);
    // Sent last, so that listeners find the offset and the content's position in agreement.
    if (changed)
        moved.dispatch();
}

QPointF ScrollView::alongAxis(QPointF vector) const {
    return {options_.axis == Axis::Vertical ? 0 : vector.x(),
            options_.axis == Axis::Horizontal ? 0 : vector.y()};
}

QPointF ScrollView::clamped(QPointF offset) const {
    const QPointF largest = largestOffset();
    return {std::clamp(offset.x(), 0.0, largest.x()), std::clamp(offset.y(), 0.0, largest.y())};
}

QPointF ScrollView::restingPlace(QPointF offset) const {
    const double snap = options_.snap;
    if (snap > 0)
        offset = {std::round(offset.x() / snap) * snap, std::round(offset.y() / snap) * snap};
    // Rounding can lead past the far end, so the clamp has to come after it.
    return clamped(offset);
}

void ScrollView::report(ScrollEvent::Kind kind, QPointF offsetChange, const Touch& touch) {
    scrolled.dispatch({kind, directionOf(offsetChange), touch});
}

}  // namespace vl
