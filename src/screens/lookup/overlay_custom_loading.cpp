/*
 * Runs a full-screen wait from its first moment to its last callback. The constructor takes
 * touches at once but keeps all that can be seen in a hidden group, which show reveals after 100
 * ms. The methods animate, complete, completeBack and cancel steer one bar through moveBar, where
 * a new motion replaces the old one. complete and completeBack share one ending: the bar moves for
 * 200 ms, the view is hidden, and onComplete follows 50 ms later. Once that ending starts,
 * isEnding_ holds off further motions and a second ending.
 */
#include "screens/lookup/overlay_custom_loading.h"

#include "core/globals.h"
#include "core/metrics.h"
#include "core/number_text.h"
#include "core/setup.h"
#include "kit/buttons/QV_BackButton.h"
#include "kit/texts/QV_Label.h"

namespace vl {
namespace {

constexpr double kAppearMs = 100;
constexpr double kGrowMs = 60000;
constexpr double kBarMs = 200;
constexpr double kVanishMs = 50;
constexpr double kBarHeight = 50;
// The bar is built 1 unit wide, so its horizontal scale is also its length: a scale of 640 makes
// it 640 long.
constexpr double kStartLength = 1;
constexpr double kNoLength = 0.01;
constexpr QSizeF kLogoSize{259, 234};
constexpr double kTipGap = 50;
constexpr double kGap = 10;
constexpr double kFontSize = 26;
constexpr double kArrowAreaWidth = 45;

struct Tip {
    const char* picture;
    const char* youtubePicture;
    QSizeF size;
};

constexpr Tip kTips[] = {
    {"tip_1.png", "tip_1_yt.png", {586, 287}}, {"tip_2.png", "tip_2.png", {592, 446}},
    {"tip_3.png", "tip_3.png", {585, 452}},    {"tip_4.png", "tip_4.png", {585, 379}},
    {"tip_5.png", "tip_5.png", {586, 379}},    {"tip_6.png", "tip_6_yt.png", {588, 354}},
};

/// Moves the stored number on. After the last tip, and after a number that names none, comes the first.
const Tip& nextTip() {
    const double shown = saveFile().tip();
    // With six tips, a stored 5 gives the last one and stores 6; the next screen finds 6 out of
    // range, takes the first and stores 1. A fraction such as 2.5 also leads back to the first.
    const bool hasNext = shown >= 0 && shown < std::ssize(kTips) && shown == toWhole(shown);
    const int index = hasNext ? int(shown) : 0;
    saveFile().setTip(index + 1);
    return kTips[index];
}

}  // namespace

overlay_custom_loading::overlay_custom_loading(Options options)
    : View("overlay_custom_loading", identityFor(options.unique_object)), options_(std::move(options)) {
    setPosition(metrics().centre());
    add<Rect>(metrics().screenSize(), kClear).swallowTouches();
    face_ = &add<Group>().hidden();
    const QRectF box = face_->add<Rect>(metrics().screenSize(), options_.background_color).bounds();
    addCancel(box);
    addBar(box);
    // Must come after addBar: the room for the tip is measured from bar_, which is null until
    // then.
    addLogoAndTip(box);
}

void overlay_custom_loading::addCancel(const QRectF& box) {
    const auto giveUp = [this] { completeBack(); };
    const Node& arrow =
        face_->add<QV_BackButton>({.width = kArrowAreaWidth, .iconLeftOriented = false, .callBack = giveUp})
            .leftAt(box.left())
            .topAt(box.top() + metrics().topInset + kGap);
    face_
        ->add<QV_Label>({.text = "cancel",
                         .fontSize = kFontSize,
                         .color = kWhite,
                         .callBack = giveUp,
                         .underline = false})
        .rightOf(arrow, kGap);
}

void overlay_custom_loading::addBar(const QRectF& box) {
    bar_ = &face_->add<Rect>(kStartLength, kBarHeight, setup().COLOR_GREEN)
                .anchored(anchor::bottomLeft)
                .at(box.bottomLeft());
    face_->add<QV_Text>("loading...", regular(kFontSize).in(kWhite)).bottomAt(bar_->top() - kGap);
}

void overlay_custom_loading::addLogoAndTip(const QRectF& box) {
    const Node& logo = face_->add<Image>(appImage("small_logo.png"), kLogoSize).atY(-box.height() / 4);
    const Tip& tip = nextTip();
    // The tallest tips shrink a little on a short screen, to stay clear of "loading...".
    const double room = bar_->top() - kTipGap - (logo.bottom() + kTipGap);
    // Scales both sides by one factor, never above 1. A room of 333 shrinks the tip of 592 by 446
    // to about 442 by 333, while the one 287 high keeps its size.
    const QSizeF size = tip.size * std::min(1.0, room / tip.size.height());
    face_->add<Image>(appImage(setup().isYoutube() ? tip.youtubePicture : tip.picture), size)
        .below(logo, kTipGap);
}

void overlay_custom_loading::show() {
    after(kAppearMs, [this] { face_->setVisible(true); });
}

void overlay_custom_loading::animate() {
    moveBar({.xScale = metrics().ScreenWidth, .time = kGrowMs, .easing = Ease::OutCirc});
}

void overlay_custom_loading::complete() {
    if (!isEnding_)
        endWithBarAt(metrics().ScreenWidth);
}

void overlay_custom_loading::completeBack() {
    if (isEnding_)
        return;
    endWithBarAt(kNoLength);
    call(options_.onCancel);
}

void overlay_custom_loading::cancel(Callback callback) {
    moveBar({.xScale = kStartLength, .time = kBarMs, .onComplete = std::move(callback)});
}

void overlay_custom_loading::moveBar(Motion motion) {
    // Once the ending has begun, a motion is dropped together with its onComplete, so cancel does
    // not call back then.
    if (isEnding_)
        return;
    barMotion_.cancel();
    barMotion_ = animate(*bar_, std::move(motion));
}

void overlay_custom_loading::endWithBarAt(double length) {
    moveBar({.xScale = length, .time = kBarMs});
    // Set after moveBar, which would otherwise refuse this last motion.
    isEnding_ = true;
    after(kBarMs, [this] { hide(options_.onComplete); });
}

void overlay_custom_loading::hide(Callback callback) {
    setVisible(false);
    after(kVanishMs, [callback = std::move(callback)] { call(callback); });
}

}  // namespace vl
