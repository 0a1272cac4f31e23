/*
 * Works out the carousel's sizes once, in the constructor, and then maps scroll offsets to cards,
 * scales and progress. The mappings change nothing and rest on `step`, the distance between two
 * card centres.
 */
#include "services/carousel_layout.h"

#include <cmath>

#include "core/numbers.h"

namespace vl {
namespace {

constexpr double kCardProportion = 344.0 / 399;
constexpr double kSmallestScale = 0.3;

}  // namespace

CarouselLayout::CarouselLayout(double viewWidth, double spareHeight, QSizeF contentSize)
    : viewWidth(viewWidth) {
    const bool isPortrait = contentSize.width() < contentSize.height();
    const bool isTall = isPortrait && spareHeight > 0;
    const double shortSide = std::min(contentSize.width(), contentSize.height());
    const double cardWidth = (isTall ? 0.7 : 0.6) * shortSide;
    margin = (isTall ? 0.055 : 0.04) * shortSide;
    if (isPortrait)
        bannerSize = QSizeF(0.8, 0.4) * shortSide;
    rowGap = margin + 0.1 * spareHeight;
    cardSize = {cardWidth, cardWidth * (2 - kCardProportion)};
    // For a view 320 wide, a content area of 320 by 480 and some spare height, the card is 224
    // wide and the step is 224 + (160 - 168) / 2 = 220.
    step = cardWidth + (viewWidth / 2 - 0.75 * cardWidth) / 2;
}

double CarouselLayout::scrollWidth(int cardCount) const {
    // In a wide window a step is less than half the view, and the last card must still reach the middle.
    return viewWidth / 2 + offsetOf(cardCount - 1) + std::max(step, viewWidth / 2);
}

int CarouselLayout::nearestCard(double offset, int cardCount) const {
    // A tie goes to the lower card: with a step of 220, offset 330 gives card 1 and 331 gives card
    // 2. The inner `max` keeps the range valid without cards, where the answer is 0.
    return int(clamp(std::ceil(offset / step - 0.5), 0, std::max(cardCount - 1, 0)));
}

double CarouselLayout::progress(double offset, int cardCount) const {
    // With a single card the divisor would be 0.
    return cardCount < 2 ? 0 : clamp(offset / offsetOf(cardCount - 1), 0, 1);
}

double CarouselLayout::scaleOf(int card, double offset) const {
    // One step of 220 away, a card 224 wide gets 1 - 220 / 1344, about 0.84. The smallest scale is
    // reached 4.2 card widths away.
    const double distance = std::abs(offsetOf(card) - std::abs(offset));
    return std::max(1 - distance / (6 * cardSize.width()), kSmallestScale);
}

}  // namespace vl
