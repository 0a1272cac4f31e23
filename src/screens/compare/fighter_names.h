#pragma once

#include "engine/display/group.h"

namespace vl {

namespace fight {
class FightShow;
}

/// The names over the two fighters of a match, on dark plates that can be read on every stage. A plate steps
/// aside to stay on the page and clear of the other one.
class FighterNames : public Group {
public:
    /// `page` is the box, in content coordinates, that the plates keep to.
    explicit FighterNames(QRectF page);

    /// Hands the match a label for each side, in place of any earlier ones, with that side's picture for its
    /// HUD, which then ends with the label.
    void attach(fight::FightShow& match, const std::array<QString, 2>& names,
                const std::array<Node*, 2>& hudPictures);

private:
    /// Within the page, and that box, both in content coordinates.
    void keepOn(const QRectF& box);

    QRectF page_;
    std::vector<Weak<Group>> labels_;
};

}  // namespace vl
