/*
 * Passes animation requests to a skeleton node by name, and steps the node by a fixed fraction of
 * a second per frame, scaled by the caller's speed and the fight's time scale.
 */
#include "fight/fighter/skeleton_anims.h"

#include "engine/base/loop.h"
#include "fight/kit/globals.h"

namespace vl::fight {

skeletonAnims::skeletonAnims(SkeletonNode& node) : group(node) {
    setAnimation({});
}

void skeletonAnims::setAnimation(const Options& options) {
    group.state().setAnimation(animName(options.animation), options.loop);
}

void skeletonAnims::addAnimation(const Options& options) {
    group.state().addAnimation(animName(options.animation), options.loop, options.delay);
}

void skeletonAnims::update(double speed) {
    group.update(speed * NG().timeScale / kFramesPerSecond);
}

}  // namespace vl::fight
