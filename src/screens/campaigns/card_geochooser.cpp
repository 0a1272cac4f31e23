/*
 * Builds a pop-over from three layers: a catcher over the whole screen, the card, and a scrolling
 * strip of flags. Their order counts, as the card must lie over the catcher and swallow its
 * touches; otherwise a tap on the card would close the view. A tap on a flag only reports its code
 * through callBack.
 */
#include "screens/campaigns/card_geochooser.h"

#include "core/colors.h"
#include "core/metrics.h"
#include "core/setup.h"
#include "engine/widgets/scroll_view.h"
#include "screens/campaigns/campaign_parts.h"

namespace vl {
namespace {

constexpr double kSideRoom = 60;
constexpr double kRadius = 10;
constexpr double kLift = 35;
constexpr double kEdgeGap = 5;
constexpr double kFlagSide = 80;
constexpr double kFlagGap = 15;
constexpr double kLabelRoom = 32;
constexpr double kHintSide = 24;

}  // namespace

card_geochooser::card_geochooser(Options options) : View("card_geochooser"), options_(std::move(options)) {
    auto& catcher = add<Rect>(metrics().screenSize(), kBlack.withAlpha(0.01)).at(metrics().centre());
    catcher.onTap([this] { clean(); });
    catcher.onTouch([](const Touch&) { return true; });

    auto& card = addCard();
    // The third padding and the hint's side keep the title clear of the arrow in the top right
    // corner.
    addText("Choose a geography for your ads", bold(22), oneLine(card.width() - 3 * kCardPadding - kHintSide))
        .inside(card, anchor::topLeft, kCardPadding);
    addFlags(card);
}

Placed<RoundedRect>& card_geochooser::addCard() {
    const QSizeF size(options_.width - kSideRoom, options_.height);
    const QRectF screen = metrics().screenRect();
    // The card is placed by its centre, so its lower edge ends 35 above the target. At a height of
    // 166 the centre lies 83 + 35 = 118 above it.
    auto& card = add<RoundedRect>(size, kRadius, colorLerp(setup().COLOR_SECONDARY, kWhite, 0.06))
                     .at(options_.target - QPointF(0, size.height() / 2 + kLift));
    // A card that would cross a side of the screen is moved back to 5 from that side, and then no
    // longer stands centred over the target.
    if (card.left() < screen.left())
        card.leftAt(screen.left() + kEdgeGap);
    else if (card.right() > screen.right())
        card.rightAt(screen.right() - kEdgeGap);
    card.setStroke(setup().COLOR_TEXT.withAlpha(0.35), 2);
    card.swallowTouches();
    return card;
}

// The row scrolls, with a hint when it is longer than the card: flags past its edge could not be reached.
void card_geochooser::addFlags(const Node& card) {
    // The strip's top is chosen so that the flags' centres lie one padding below the card's
    // centre, which leaves the upper part to the title.
    auto& strip = add<ScrollView>({.size = {card.width() - 2, kFlagSide + kLabelRoom},
                                   .axis = Axis::Horizontal,
                                   .padding = {0, 0, kFlagGap, 0}})
                      .atX(card.x())
                      .topAt(card.y() + kCardPadding - kFlagSide / 2);
    double left = kFlagGap;
    for (const QString& code : options_.items) {
        auto& button = strip.add<Group>().at(left + kFlagSide / 2, kFlagSide / 2);
        auto& flag = button.add<Image>(flagImage(code, FlagShape::Round), kFlagSide);
        button.add<QV_Text>(code, regular(18), oneLine(kFlagSide)).below(flag, 5);
        button.onTap([this, code] { call(options_.callBack, code); });
        left += kFlagSide + kFlagGap;
    }
    // After the loop, left is one gap past the last flag. Three flags start at 15, 110 and 205,
    // left ends at 300, and the content is 285 wide; the strip's own padding adds the gap at the
    // end.
    strip.setScrollWidth(left - kFlagGap);
    if (left - kFlagGap > strip.width()) {
        add<Image>(kitImage("button_greater.png"), kHintSide)
            .tinted(setup().COLOR_SUBTEXT)
            .inside(card, anchor::topRight, kCardPadding);
    }
}

}  // namespace vl
