/*
 * Builds a screen-sized rectangle that catches touches, and lays one on the stage for a holder.
 */
#include "kit/base/screen_cover.h"

#include "core/metrics.h"
#include "engine/display/stage.h"

namespace vl {

QV_ScreenCover::QV_ScreenCover(Options options) : Rect(metrics().screenSize(), options.color) {
    setPosition(metrics().centre());
    setAlpha(options.dark);
    setHitTestable(true);
    if (!options.callBack) {
        swallowTouches();
        return;
    }
    onTouch(std::move(options.callBack));
    onTap([] {});
}

Weak<Node> coverScreen(Node& holder) {
    auto& cover = stage().add<QV_ScreenCover>();
    // The cover belongs to the stage, so only this ties it to the holder.
    holder.keep(cover);
    return cover;
}

}  // namespace vl
