/*
 * Draws a card that shows how far a round of watched videos has come: a heading, a track with two
 * markers and a line of text. The constructor turns the saved number of watched ads into one
 * BonusProgress and passes it to the drawing methods, so that track, markers and message agree.
 * The entrance, the growing fill and the celebration share one delay and so start together.
 */
#include "screens/campaigns/bonus_coins_card.h"

#include "core/globals.h"
#include "core/setup.h"
#include "screens/campaigns/campaign_parts.h"
#include "screens/campaigns/campaign_texts.h"
#include "screens/common/glitter.h"

namespace vl {
namespace {

constexpr double kPadding = 25;
constexpr double kTrackHeight = 18;
/// A full round stops this short of the track's end, under which the last marker stands.
constexpr double kEndRoom = 15;
constexpr double kDelayMs = 500;
constexpr double kEntranceMs = 400;
constexpr double kFillMs = 1000;

}  // namespace

bonusCoinsCard::bonusCoinsCard(double width) : View("bonusCoinsCard") {
    const BonusProgress progress = bonusProgress(saveFile().ads_watched());
    auto& panel = addPanel(*this, {width, kHeight});
    panel.swallowTouches();
    addText("BONUS COINS", titleFont(28)).inside(panel, anchor::topLeft, kPadding).shifted(0, -8);
    addTrack(panel, progress);
    addMessage(panel, progress);

    setAlpha(0);
    setScale(0.8);
    animate(*this, {.alpha = 1, .time = kEntranceMs, .delay = kDelayMs});
    // Scale has its own animation because its easing overshoots and settles back, while the fade
    // runs plainly over the same time.
    animate(*this, {.scale = 1, .time = kEntranceMs, .delay = kDelayMs, .easing = Ease::OutBack});
}

void bonusCoinsCard::addTrack(const Node& panel, const BonusProgress& progress) {
    const double width = panel.width() - 2 * kPadding;
    auto& track = add<RoundedRect>(width, kTrackHeight, kTrackHeight, hairlineColor()).atY(-12);
    // On a panel 600 wide the track is 550: half a round fills 275, and a full one stops at 535
    // instead of 550.
    const double filled = std::min(width * progress.step / BonusProgress::kRound, width - kEndRoom);
    // Starts at half its final length and grows from its fixed left end.
    auto& fill = add<RoundedRect>(filled / 2, kTrackHeight, kTrackHeight, setup().COLOR_GREEN)
                     .anchored(anchor::left)
                     .inside(track, anchor::left);
    auto& count = addText(progress.count, bold(20)).above(track, 6).leftAt(track.left());
    // The count travels to the tip of the fill, but never left of where it starts nor so far right
    // that it sticks out past the track.
    const double countX = std::clamp(track.left() + filled, count.x(), track.right() - count.width() / 2);
    animate(fill, {.width = filled, .time = kFillMs, .delay = kDelayMs, .easing = Ease::OutQuint});
    animate(count, {.x = countX, .time = kFillMs, .delay = kDelayMs, .easing = Ease::OutQuint});

    addMarker({track.x(), track.bottom()}, progress.firstMark);
    // Stands exactly where the fill of a full round ends.
    addMarker({track.right() - kEndRoom, track.bottom()}, progress.secondMark);
}

void bonusCoinsCard::addMarker(QPointF tip, qint64 videoNumber) {
    auto& arrow = add<Image>("app_source_folder/ZIV/Images/FreeCoins/objectPositionIndicator.png", 22)
                      .tinted(setup().COLOR_SUBTEXT)
                      .anchored(anchor::top)
                      .at(tip + QPointF(0, 4));
    addText(QString::number(videoNumber), bold(20).in(setup().COLOR_SUBTEXT), oneLine(70)).below(arrow, 2);
}

void bonusCoinsCard::addMessage(const Node& panel, const BonusProgress& progress) {
    const TextStyle style = progress.celebrates ? bold(24).in(setup().COLOR_GREEN) : regular(21);
    auto& message = addText(progress.message, style, oneLine(panel.width() - 2 * kPadding))
                        .inside(panel, anchor::bottom, kPadding);
    if (!progress.celebrates)
        return;
    // Shrunk and hidden first, so that the message pops up together with the card.
    message.scaled(0.1).withAlpha(0);
    animate(message,
            {.scale = 1, .alpha = 1, .time = kEntranceMs, .delay = kDelayMs, .easing = Ease::OutBack});
    add<LightSweep>({.size = panel.size(), .delay = kDelayMs});
}

}  // namespace vl
