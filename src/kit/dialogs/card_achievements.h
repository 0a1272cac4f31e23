#pragma once

#include "kit/base/overlay.h"

namespace vl {

/// Congratulates on a milestone, under confetti. A tap beside its panel closes it.
class card_achievements : public Overlay {
public:
    enum class CenterPiece { none, number, image, percentage };

    struct Options {
        double width = 400;
        double height = 480;
        QString description = "You made it to $100,000 spent on coins";
        CenterPiece centerPiece = CenterPiece::number;
        /// The number on the badge, or the percentage as a fraction from 0 to 1.
        double number = 0.9;
        /// One of the app's pictures, without ".png".
        QString image = "Congratulations_1k_views";
        QString additionalDescription;
        /// Whether its id is numbered.
        bool unique_object = false;
    };

    explicit card_achievements(Options options);

    void show() override;

private:
    double textWidth() const { return options_.width - 2 * kCardPadding; }
    void addCenterPiece();
    void addPercentage(Group& piece);

    Options options_;
};

}  // namespace vl
