#include "kit/buttons/button.h"

#include "core/metrics.h"
#include "core/text_fitting.h"
#include "engine/display/stage.h"
#include "kit/base/screen_cover.h"
#include "kit/base/scroll_host.h"

namespace vl {
namespace {

constexpr double kDragCutoffShare = 15.0 / 640;
constexpr char kBounceTag[] = "bounce";
constexpr char kSwellTag[] = "swell";
constexpr double kSwollenScale = 1.3;

struct BounceStep {
    double scale;
    double ms;
};
constexpr BounceStep kBounce[] = {{0.7, 100}, {1.1, 100}, {1, 50}};

}  // namespace

Button::Button(const QString& className, Behaviour behaviour)
    : View(className),
      behaviour_(std::move(behaviour)),
      dragCutoff_(kDragCutoffShare * metrics().ScreenWidth) {}

void Button::listenOn(Rect& hitArea, const Node& boundsShape) {
    hitArea_ = &hitArea;
    boundsShape_ = &boundsShape;
    readd_touch();
}

void Button::readd_touch() {
    if (hasEnded())
        return;
    touchListener_.cancel();
    tapListener_.cancel();
    if (!isActive_)
        return;
    touchListener_ = hitArea_->onTouch([this](const Touch& touch) { return handle(touch); });
    tapListener_ = hitArea_->onTap([] {});
}

void Button::active(bool isActive) {
    if (std::exchange(isActive_, isActive) == isActive)
        return;
    endTouchCleanUp();
    readd_touch();
}

void Button::animate() {
    cancel(kBounceTag);
    if (!animationCover_)
        animationCover_ = coverScreen(*this);
    double delay = 0;
    for (const BounceStep& step : kBounce)
        animate(*this, {.scale = step.scale,
                        .time = step.ms,
                        .delay = std::exchange(delay, delay + step.ms),
                        .tag = kBounceTag});
    animate({.time = delay, .tag = kBounceTag, .onComplete = [this] { animationCover_.clean(); }});
}

bool Button::handle(const Touch& touch) {
    if (touch.phase != Phase::Began)
        followPress(touch);
    else if (behaviour_.touchDown)
        behaviour_.callBack.run(behaviour_.identifier);
    else if (const ScrollHost list(*this); list.isMoving())
        list.catchWith(touch);
    else
        beginPress(touch);
    return true;
}

void Button::beginPress(const Touch& touch) {
    if (behaviour_.exclusiveTouch && !pressCover_)
        pressCover_ = coverScreen(*this);
    showPressed(true);
    pressStart_ = touch.position;
    stage().input().setFocus(*hitArea_);
}

void Button::followPress(const Touch& touch) {
    if (!pressStart_)
        return;
    const ScrollHost list(*this);
    const QPointF drag = touch.position - *pressStart_;
    if (list && std::max(std::abs(drag.x()), std::abs(drag.y())) > dragCutoff_) {
        endTouchCleanUp();
        return list.take(touch);
    }
    const bool hasLeft =
        !list && !boundsShape_->localBounds().contains(boundsShape_->contentToLocal(touch.position));
    if (!hasLeft && touch.phase == Phase::Ended)
        behaviour_.callBack.run(behaviour_.identifier);
    if (hasLeft || touch.isOver())
        endTouchCleanUp();
}

void Button::endTouchCleanUp() {
    // The callback may have cleaned the button, and with it the focus and the cover.
    if (!std::exchange(pressStart_, std::nullopt) || hasEnded())
        return;
    stage().input().releaseFocus(*hitArea_);
    showPressed(false);
    pressCover_.clean();
}

void Button::swell(Node& part, bool isPressed) {
    cancel(kSwellTag);
    if (isPressed)
        animate(part, {.scale = kSwollenScale, .time = 2000, .easing = Ease::OutExpo, .tag = kSwellTag});
    else
        animate(part, {.scale = 1, .time = 500, .easing = Ease::OutElastic, .tag = kSwellTag});
}

TextStyle fittedToFace(const QString& text, const TextStyle& style, QSizeF box) {
    TextFrame frame{.width = box.width()};
    if (box.width() <= box.height())
        frame.height = box.height();
    return style.sized(calculate_fontsize(text, style, frame));
}

}  // namespace vl
