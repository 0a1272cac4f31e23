/*
 * Runs the press shared by the buttons built on it. A subclass builds its parts and then calls
 * listenOn(), which stores the hit area and bounds and attaches the listeners. From there a press
 * goes through beginPress() to either a callback and clean-up or a clean-up alone, and the
 * subclass draws both states in showPressed(). Buttons set to touchDown skip all this and call
 * back on landing.
 */
#include "kit/buttons/button.h"

#include "core/metrics.h"
#include "core/text_fitting.h"
#include "engine/display/stage.h"
#include "kit/base/screen_cover.h"

namespace vl {
namespace {

// A screen 1280 wide gives a cutoff of 30.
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

// Has to come before active() or readd_touch(), which use the hit area without checking for null.
void Button::listenOn(Rect& hitArea, const Node& boundsShape) {
    hitArea_ = &hitArea;
    boundsShape_ = &boundsShape;
    readd_touch();
}

void Button::readd_touch() {
    if (hasEnded())
        return;
    // Cancelling first keeps a repeated call from leaving two sets of listeners, which would call
    // back twice.
    touchListener_.cancel();
    tapListener_.cancel();
    if (!isActive_)
        return;
    if (!behaviour_.touchDown) {
        touchListener_ = touchHandlerV2(*hitArea_, pressReactions());
    } else {
        touchListener_ = hitArea_->onTouch([this](const Touch& touch) {
            if (touch.phase == Phase::Began)
                behaviour_.callBack.run(behaviour_.identifier);
            return true;
        });
    }
    tapListener_ = hitArea_->onTap([] {});
}

void Button::active(bool isActive) {
    if (std::exchange(isActive_, isActive) == isActive)
        return;
    // Ends a press under way without calling back, and does nothing if there is none.
    endTouchCleanUp();
    readd_touch();
}

void Button::animate() {
    cancel(kBounceTag);
    // A bounce that restarts keeps the cover of the one it cut short; the new bounce removes it at
    // its end.
    if (!animationCover_)
        animationCover_ = coverScreen(*this);
    // The steps start at 0, 100 and 200 ms, as each takes the old delay and adds its own time. The
    // sum, 250, is when the cover goes.
    double delay = 0;
    for (const BounceStep& step : kBounce)
        animate(*this, {.scale = step.scale,
                        .time = step.ms,
                        .delay = std::exchange(delay, delay + step.ms),
                        .tag = kBounceTag});
    animate({.time = delay, .tag = kBounceTag, .onComplete = [this] { animationCover_.clean(); }});
}

/// Unlike other press areas, a button measures a drag from where the finger landed, and inside a list it
/// stays pressed wherever the finger goes until a drag hands it over.
PressReactions Button::pressReactions() {
    const auto end = [this](const Touch&) { endTouchCleanUp(); };
    return {.touchStart = [this](const Touch&) { beginPress(); },
            .touchEnd =
                [this, end](const Touch& touch) {
                    behaviour_.callBack.run(behaviour_.identifier);
                    end(touch);
                },
            .touchCancel = end,
            .cutoff = {dragCutoff_, dragCutoff_},
            .measuresFromLanding = true,
            .boundsShape = boundsShape_,
            .staysInList = true};
}

// The cover is made before the pressed look is shown, and the flag set here is what lets
// endTouchCleanUp() do its work.
void Button::beginPress() {
    if (behaviour_.exclusiveTouch && !pressCover_)
        pressCover_ = coverScreen(*this);
    showPressed(true);
    isPressed_ = true;
}

// Clearing the flag first makes this run once per press, so a second call returns at once.
void Button::endTouchCleanUp() {
    // The callback may have cleaned the button, and with it the focus and the cover.
    if (!std::exchange(isPressed_, false) || hasEnded())
        return;
    stage().input().releaseFocus(*hitArea_);
    showPressed(false);
    pressCover_.clean();
}

// Dropping the earlier swell lets a quick release spring back from the size reached so far,
// without two animations pulling at the scale.
void Button::swell(Node& part, bool isPressed) {
    cancel(kSwellTag);
    if (isPressed)
        animate(part, {.scale = kSwollenScale, .time = 2000, .easing = Ease::OutExpo, .tag = kSwellTag});
    else
        animate(part, {.scale = 1, .time = 500, .easing = Ease::OutElastic, .tag = kSwellTag});
}

TextStyle fittedToFace(const QString& text, const TextStyle& style, QSizeF box) {
    // A box of 100 by 50 limits the text by width on one line, while one of 40 by 60 passes on its
    // height too. A square counts as upright.
    TextFrame frame{.width = box.width()};
    if (box.width() <= box.height())
        frame.height = box.height();
    return style.sized(calculate_fontsize(text, style, frame));
}

}  // namespace vl
