#pragma once

namespace vl::fight {

/// The keys of a fighter's direction pad.
enum class MOVES {
    IDLE,
    LEFT,
    RIGHT,
    RUN_LEFT,
    RUN_RIGHT,
    JUMP,
    JUMP_LEFT,
    JUMP_RIGHT,
    DUCK,
    DUCK_LEFT,
    DUCK_RIGHT
};

/// A fighter's action buttons. "No action" is an empty optional.
enum class ATTACKS {
    PUNCH,
    KICK,
    PUNCHLOW,
    PUNCHHIGH,
    KICKLOW,
    KICKHIGH,
    PUNCHHEAVY,
    KICKHEAVY,
    PUNCHSTART,
    KICKSTART,
    BLOCK,
    SPECIAL,
    PUNCH_COMBO,
    KARATE_COMBO,
    UNIQUE1,
};

}  // namespace vl::fight
