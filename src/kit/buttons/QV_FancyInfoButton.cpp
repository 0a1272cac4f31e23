/*
 * Toggles a panel below a pill when a finger lands on either of them. Unfolding grows three parts
 * together: the panel, its rounded bottom and the window that holds the explanation. If the open
 * panel would pass the bottom of the screen, the whole view slides up as well, and folding returns
 * it to its resting y. Both directions first cancel the work under way, so a touch in mid-movement
 * reverses it from where it stands.
 */
#include "kit/buttons/QV_FancyInfoButton.h"

#include "engine/display/stage.h"
#include "kit/buttons/QV_FancyButton.h"
#include "kit/dialogs/video_popup.h"

namespace vl {
namespace {

constexpr double kLargestCircle = 96;
constexpr double kTitleInset = 20;
constexpr double kPanelOverlap = 10;
constexpr double kFoldedHeight = 1;
constexpr double kTextInset = 8;
constexpr double kRoomBesideText = 100;
constexpr double kMargin = 10;
constexpr double kUnfoldMs = 300;
constexpr double kFoldMs = 150;

}  // namespace

QV_FancyInfoButton::QV_FancyInfoButton(Options options)
    : View("QV_FancyInfoButton"), options_(std::move(options)) {
    // The panel and the window are added before the pill, so that the pill covers their upper
    // edge.
    addPanel();
    addExplanation();
    pill_ = &add<Pill>({.size = {options_.width, options_.height},
                        .color = options_.buttonColor,
                        .circleSize = std::min(options_.height / 2, kLargestCircle)});
    const QSizeF box(options_.width - 2 * kTitleInset, options_.height);
    const TextStyle style{options_.font, options_.fontSize, options_.textColor, options_.align};
    title_ = &add<Text>(options_.text, fittedToFace(options_.text, style, box), TextFrame{box.width()});

    // Both surfaces share one handler, so a touch on the open panel folds it too. The cast gives
    // the two list entries one type.
    for (Rect* surface : {panel_, static_cast<Rect*>(&pill_->body())})
        surface->onTouch([this](const Touch& touch) { return handle(touch); });
}

void QV_FancyInfoButton::addPanel() {
    const Color color = options_.buttonColor;
    const double cornerSide = options_.height / 2;
    // Anchored at its top, the panel grows downwards from a little above the pill's lower edge.
    panel_ = &add<Rect>(options_.width, kFoldedHeight, color)
                  .anchored(anchor::top)
                  .atY(options_.height / 2 - kPanelOverlap);

    panelBottom_ = &add<Group>().atY(panel_->y());
    // At a button height of 100 the corners are 50 high and reach from 40 above the group's origin
    // to 10 below it. Folded, that origin is at y 40, so they end at 50, level with the pill's
    // lower edge.
    const QRectF edge(-options_.width / 2, -0.8 * cornerSide, options_.width, cornerSide);
    for (const QPointF side : {anchor::left, anchor::right})
        panelBottom_->add<Image>(kitImage("corner.png"), cornerSide).tinted(color).inside(edge, side);
    panelBottom_->add<Rect>(options_.width - cornerSide, cornerSide, color).inside(edge);
}

void QV_FancyInfoButton::addExplanation() {
    window_ = &add<Container>(options_.width, kFoldedHeight).anchored(anchor::top).atY(options_.height / 2);
    const TextStyle style{options_.font, options_.textfontSize, options_.textColor, options_.longTextAlign};
    const TextFrame box{options_.width - 2 * kTextInset, options_.openHeight - kRoomBesideText};
    longText_ = &window_->add<Text>(options_.longText, style, box)
                     .atX(options_.longTextAlign == Align::Right ? -kTextInset : kTextInset)
                     .hidden();
    if (options_.linkVideo.isEmpty())
        return;
    // The busy indicator stands under the button's name until the video has loaded.
    const auto playVideo = [this] {
        keep(stage().add<VideoPopup>(options_.linkVideo, "QV_FancyInfoButton"));
    };
    window_
        ->add<QV_FancyButton>({.text = options_.linkText,
                               .width = options_.width - 114,
                               .height = 70,
                               .font = metrics().FONT_BOLD,
                               .fontSize = 32,
                               .buttonColor = metrics().COLOR_SECONDARY,
                               .callBack = playVideo})
        .bottomAt(options_.openHeight / 2 - kPanelOverlap - kMargin);
}

void QV_FancyInfoButton::set_fill(Color textColor, Color buttonColor) {
    setTextColor(textColor);
    pill_->setColor(buttonColor);
}

bool QV_FancyInfoButton::handle(const Touch& touch) {
    if (!isActive_)
        return false;
    // The pill is dark from the landing until the next phase of the touch, while the toggle
    // happens at the landing itself.
    pill_->setPressed(touch.phase == Phase::Began);
    if (touch.phase == Phase::Began)
        isOpen_ ? fold() : unfold();
    return true;
}

void QV_FancyInfoButton::unfold() {
    // A fold that is still running would otherwise go on to hide the text and report the button
    // closed.
    cancelWork();
    isOpen_ = true;
    // Kept from the first time on: a later unfold may start while the view is still sliding back,
    // when y() is a place along the way.
    restingY_ = restingY_.value_or(y());
    longText_->setVisible(true);
    Node& arrow = *pill_->icon();
    // The arrow turns and doubles in size, then the second animation waits for the first and
    // brings it back to its plain size. This pill is made with a circle, so the icon exists.
    animate(arrow, {.scale = 2, .rotation = 90, .time = kUnfoldMs});
    animate(arrow, {.scale = 1, .time = kUnfoldMs, .delay = kUnfoldMs});
    movePanel(options_.openHeight, kUnfoldMs);
    slideUpIfNeeded();
    call(options_.moveToTop);
}

void QV_FancyInfoButton::slideUpIfNeeded() {
    // The view's y is in its parent's coordinates, so the screen's bottom is converted to them
    // before the two are compared.
    const double screenBottom = parent()->contentToLocal({0, metrics().ScreenBottomY}).y();
    // With the screen's bottom at 1000, a resting y of 600 and a height of 100, the room is 1000 -
    // 600 - 50 - 10 = 340. An open height of 500 then lacks 160, and the rise starts after 300 *
    // 340 / 500 = 204 ms and takes the remaining 96.
    const double room = screenBottom - *restingY_ - options_.height / 2 - kMargin;
    const double missing = std::max(options_.openHeight - room, 0.0);
    // It begins to rise when the growing panel has used up the room.
    const double delay = kUnfoldMs * std::clamp(room / options_.openHeight, 0.0, 1.0);
    if (missing > 0)
        animate(*this, {.y = *restingY_ - missing, .time = kUnfoldMs - delay, .delay = delay});
}

void QV_FancyInfoButton::fold() {
    cancelWork();
    isOpen_ = false;
    animate(*pill_->icon(), {.scale = 1, .rotation = 0, .time = kFoldMs});
    movePanel(kFoldedHeight, kFoldMs);
    // This runs even if the view never slid up, because its completion ends the fold. The text
    // stays visible until then, while the window closes over it.
    animate(*this, {.y = restingY_, .time = kFoldMs, .onComplete = [this] {
                        pill_->setPressed(false);
                        longText_->setVisible(false);
                        call(options_.onToggleClose);
                    }});
}

// The three animations share one duration, so the rounded bottom stays at the panel's lower end
// throughout.
void QV_FancyInfoButton::movePanel(double height, double ms) {
    animate(*panel_, {.height = height, .time = ms});
    animate(*panelBottom_, {.y = panel_->y() + height, .time = ms});
    animate(*window_, {.height = height, .time = ms});
}

}  // namespace vl
