/*
 * Shows an offer that can be swapped for a button that collects its coins. A tap on the offer
 * calls onChoose; canCollect() then hides the offer and adds the button, whose tap undoes this and
 * calls onCollect. The callbacks and vanishesWhenCollected are read at the moment of the tap, so
 * the owner can set them after the row is built.
 */
#include "screens/campaigns/free_coin_row.h"

#include "core/setup.h"
#include "screens/common/glitter.h"

namespace vl {
namespace {

constexpr double kPadding = 25;
constexpr double kLineOffset = 14;
constexpr double kButtonInset = 7;

}  // namespace

FreeCoinRow::FreeCoinRow(const Options& options) : View("FreeCoinRow"), size_(options.width, kHeight) {
    const Color accent = setup().COLOR_ACCENT;
    offer_ = &add<Group>();
    auto& area = offer_->add<Rect>(size_, kClear);
    auto& circle = offer_->add<Image>(iconImage("Circle.png"), 64).tinted(accent.withAlpha(0.25));
    circle.inside(area, anchor::left, kPadding - 5);
    offer_->add<Image>(iconImage(options.icon), 30).tinted(accent).inside(circle);
    auto& chevron = offer_->add<Image>(iconImage("Chevron.png"), 32)
                        .tinted(setup().COLOR_SUBTEXT)
                        .rotated(180)
                        .inside(area, anchor::right, kPadding - 5);

    const double left = circle.right() + kCardPadding;
    // Both texts get the room between the circle and the chevron.
    const Fit room = oneLine(chevron.left() - left);
    title_ = &offer_->add<QV_Text>(options.title, bold(24), room).anchored(anchor::left).atX(left);
    subtitle_ = &offer_->add<QV_Text>(QString(), regular(19).in(setup().COLOR_SUBTEXT), room)
                     .anchored(anchor::left)
                     .at(left, kLineOffset);
    // Called only now because it fills one text and moves the other, so both must exist.
    setSubtitle(options.subtitle);
    onPress(
        *offer_, [this] { call(onChoose); }, Feedback::Dim);
}

void FreeCoinRow::setSubtitle(const QString& subtitle) {
    subtitle_->setText(subtitle);
    // Without a subtitle the title moves to the middle of the row; with one, the two stand 14
    // above and 14 below it.
    title_->setY(subtitle.isEmpty() ? 0 : -kLineOffset);
}

void FreeCoinRow::canCollect() {
    // Removes a button left from an earlier call, so that two never lie on each other.
    collectButton_.clean();
    offer_->setVisible(false);
    auto& button = add<Group>();
    auto& face = button.add<RoundedRect>(size_ - 2 * QSizeF(kCardPadding, kButtonInset), kCardRadius,
                                         setup().COLOR_ACCENT);
    auto& caption = button.add<QV_Text>("COLLECT COINS!", bold(30).in(kWhite)).scaled(0.4);
    animate(caption, {.scale = 1, .time = 400, .easing = Ease::OutBack});
    button.add<LightSweep>({.size = face.size(), .delay = 300, .time = 1500});
    onPress(button, [this] {
        // The row is back in its final state before onCollect runs.
        collectButton_.clean();
        offer_->setVisible(!vanishesWhenCollected);
        call(onCollect);
    });
    collectButton_ = button;
}

}  // namespace vl
