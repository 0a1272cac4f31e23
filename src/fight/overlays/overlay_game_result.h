#pragma once

#include "engine/display/group.h"
#include "fight/kit/constants.h"

namespace vl::fight {

/// Announces the outcome from the user's side, and swallows every touch until it is cleaned.
class overlay_game_result : public Group {
public:
    struct Options {
        Result userCondition = IS_WIN;
        /// Called after 1600 ms. It may clean the overlay.
        std::function<void(Result)> onFinishAnimation;
    };

    explicit overlay_game_result(Options options);
};

}  // namespace vl::fight
