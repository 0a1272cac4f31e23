#pragma once

#include "engine/skeleton/skeleton_node.h"
#include "fight/rules/anim.h"

namespace vl::fight {

/// Plays a fighter's animations by fixed steps, whatever the real time between two frames.
class skeletonAnims {
public:
    struct Options {
        Anim animation = Anim::Idle;
        bool loop = true;
        double delay = 0;  ///< Seconds between a queued animation and the one before it.
    };

    /// Starts "Idle".
    explicit skeletonAnims(SkeletonNode& node);

    /// Replaces the current animation, and drops what was queued behind it.
    void setAnimation(const Options& options);
    void addAnimation(const Options& options);
    bool isPlaying(Anim anim) const { return group.state().current() == animName(anim); }

    /// One frame at that speed, slowed by the fight's time scale. The skeleton's callbacks run inside it.
    void update(double speed = 1);

    /// A mirrored figure faces right.
    void setFlipX(bool flipX) { group.skeleton().setFlipX(flipX); }
    bool getFlipX() const { return group.skeleton().flipX(); }

    SkeletonNode& group;
};

}  // namespace vl::fight
