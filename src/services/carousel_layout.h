#pragma once

#include <QSizeF>

#include "engine/display/stage.h"

namespace vl {

/// The measures of the cross-promotion carousel. Cards count from 0; an offset is how far it is scrolled.
struct CarouselLayout {
    /// `spareHeight` is what the screen has above the content area.
    CarouselLayout(double viewWidth, double spareHeight, QSizeF contentSize = kContentSize);

    /// The offset at which that card is in the middle.
    double offsetOf(int card) const { return card * step; }
    double scrollWidth(int cardCount) const;
    int nearestCard(double offset, int cardCount) const;

    /// From 0 at the first card to 1 at the last.
    double progress(double offset, int cardCount) const;

    /// Cards shrink with their distance from the middle.
    double scaleOf(int card, double offset) const;

    double viewWidth;
    /// Only an upright content area has room for one.
    std::optional<QSizeF> bannerSize;
    double margin;
    /// Between the overlay's rows: more than the margin on a tall screen.
    double rowGap;
    QSizeF cardSize;
    /// From one card's centre to the next.
    double step;
};

}  // namespace vl
