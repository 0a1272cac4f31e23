#pragma once

#include "engine/display/group.h"
#include "fight/kit/constants.h"

namespace vl::fight {

/// Marks the fighter of a tracked channel: a bobbing arrow above it and a pulsing ellipse at its feet.
class overlay_player_indicator : public Group {
public:
    overlay_player_indicator();

    /// `height` is how far the fighter is above its ground line.
    void Update(double height, Facing direction);

    /// The arrow hangs high above the fighter in the fight layer and shrinks as the view widens, while the
    /// name plate above the head keeps its size: where the arrow would come down behind the plate, whose
    /// top lies at `plateTop` in content coordinates, it rides above it instead, bobbing as ever.
    void keepAbove(double plateTop);

    /// The arrow that bobs high above the fighter.
    Node& arrow() const { return arrowGroup_; }

private:
    Group& arrowGroup_;
    /// Where the arrow hangs, as the last update placed it.
    double hangingY_;
};

}  // namespace vl::fight
