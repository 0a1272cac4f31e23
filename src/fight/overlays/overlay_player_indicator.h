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

    /// The arrow that bobs high above the fighter.
    Node& arrow() const { return arrowGroup_; }

private:
    Group& arrowGroup_;
};

}  // namespace vl::fight
