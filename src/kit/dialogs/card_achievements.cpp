/*
 * Builds a congratulation card with a heading, a description, a centre piece chosen by the
 * options, a badge and an optional further text, and sets off confetti when it is shown. The
 * constructor lays out the whole card, leaving the middle to addCenterPiece, which hands a
 * percentage on to addPercentage. show adds the confetti only after the base class has shown the
 * overlay.
 */
#include "kit/dialogs/card_achievements.h"

#include "core/colors.h"
#include "core/metrics.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "engine/base/loop.h"
#include "engine/widgets/indicators.h"
#include "kit/dialogs/confetti_burst.h"
#include "kit/texts/rolling_numbers.h"

namespace vl {
namespace {

constexpr double kPanelRadius = 10;
constexpr double kBadgeSide = 40;
constexpr double kDescriptionShare = 0.2;
constexpr double kRingDepth = 0.19;
constexpr double kFullTurnMs = 3000;
constexpr double kRollMs = 5000;
constexpr Color kRingColors[] = {Color::rgb(0, 158, 255), Color::rgb(255, 60, 32), Color::rgb(73, 255, 100)};

}  // namespace

card_achievements::card_achievements(Options options)
    : Overlay("card_achievements",
              {.entrance = Entrance::GrowIn, .identity = identityFor(options.unique_object)}),
      options_(std::move(options)) {
    backdrop().onTap([this] { hide(); });
    auto& panel =
        backLayer().add<RoundedRect>(options_.width, options_.height, kPanelRadius, setup().COLOR_PRIMARY);
    panel.setStroke(highlightColor(setup().COLOR_PRIMARY), 2);
    // Without this a tap on the card itself could reach the backdrop, whose tap hides the card.
    panel.swallowTouches();

    // Both descriptions get the same room, a fifth of the card's height: 60 units on a card 300
    // high.
    const Fit descriptionRoom = fitted(textWidth(), kDescriptionShare * options_.height);
    auto& heading = addText("Congratulations!", titleFont(30), fitted(textWidth(), 37))
                        .inside(panel, anchor::top, kCardPadding);
    addText(options_.description, titleFont(20), descriptionRoom).below(heading, kCardPadding);
    addCenterPiece();
    auto& badge = add<Image>(appImage("premium/premium_inner.png"), kBadgeSide)
                      .inside(panel, anchor::bottomRight, kCardPadding);
    // The further text stands on the badge's upper edge, so it grows upwards and leaves the badge
    // free.
    if (!options_.additionalDescription.isEmpty())
        addText(options_.additionalDescription, titleFont(18), descriptionRoom).bottomAt(badge.top());
}

void card_achievements::addCenterPiece() {
    const double side = options_.width / 2;
    auto& piece = add<Group>().atY(kCardPadding);
    switch (options_.centerPiece) {
    case CenterPiece::number:
        // One of three backgrounds, numbered 1 to 3, is drawn by lot for each card.
        piece.add<Image>(appImage(QString("achieve_back_%1.png").arg(rng().between(1, 3))), side);
        piece.add<QV_Text>(pretty_number(options_.number, 0), titleFont(40), fitted(textWidth(), 50));
        break;
    case CenterPiece::image: {
        auto& image = piece.add<Image>(appImage(options_.image + ".png"));
        // Fits the image's width to half the card's, whatever its own size: one 200 wide on a card
        // of 300 is scaled by 0.75. The lower bound of 1 prevents a division by zero for an image
        // without width.
        image.setScale(side / std::max(image.width(), 1.0));
        break;
    }
    case CenterPiece::percentage: addPercentage(piece); break;
    case CenterPiece::none: break;
    }
}

void card_achievements::addPercentage(Group& piece) {
    const double radius = options_.width / 4;
    piece
        .add<ProgressRing>({.radius = radius,
                            .thickness = kRingDepth * radius,
                            .color = rng().pick(kRingColors),
                            .trackColor = kClear})
        .goTo(options_.number, kFullTurnMs * options_.number);

    auto& digits = piece
                       .add<QV_RollingNumbers>({.number = 0,
                                                .maxDigits = 3,
                                                .color = kClear,
                                                .textColor = setup().COLOR_TEXT,
                                                .speed = kRollMs})
                       .scaled(options_.width / 400)
                       .atX(-options_.width / 11);
    // The share becomes whole percent, 0.75 rolling up from 0 to 75; the three digits leave room
    // for 100.
    digits.change(roundHalfUp(options_.number * 100));
    piece.add<QV_Text>("%", titleFont(40), fitted(textWidth(), 50))
        .at(digits.x() + 0.23 * textWidth(), textWidth() / 70);
}

void card_achievements::show() {
    // A repeated call while the card is showing would otherwise add a second burst.
    if (isShowing() || hasEnded())
        return;
    Overlay::show();
    // Sent to the back of the layer that also holds the panel, so the confetti flies behind the
    // card.
    backLayer().add<ConfettiBurst>().atY(metrics().ScreenBottomY).toBack();
}

}  // namespace vl
