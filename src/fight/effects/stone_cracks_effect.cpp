/*
 * Throws up a burst of stone pieces and reports when the last has left the screen. The constructor
 * builds and launches all the pieces but keeps them hidden; they stay still until show() makes the
 * effect visible and Update is called frame by frame.
 */
#include "fight/effects/stone_cracks_effect.h"

#include "core/metrics.h"
#include "fight/effects/particles.h"
#include "fight/kit/constants.h"
#include "fight/kit/globals.h"
#include "fight/kit/sheets.h"
#include "fight/kit/utils.h"

namespace vl::fight {
namespace {

constexpr double kGravity = 1;

void debugPrint(const QString& text) {
    class_print("stone_cracks_effect", true, {text});
}

bool isOffScreen(const Node& fragment) {
    const QRectF box = centred(fragment.size()).translated(fragment.position());
    // The top edge is not tested, because a piece that flies out above still falls back into view.
    return box.right() < metrics().ScreenLeftX || box.left() > metrics().ScreenRightX ||
           box.top() > metrics().ScreenBottomY;
}

}  // namespace

stone_cracks_effect::stone_cracks_effect(Options options)
    : onFinishedAnimation_(std::move(options.onFinishedAnimation)),
      fragments_(add<Flying>(kGravity, isOffScreen)) {
    setVisible(false);
    for (int i = 0; i < MAX_CRACKS; ++i) {
        auto& fragment = fragments_->add<Image>(
            sheet(kEffectData).frame(fightRng().chance(0.5) ? "fx_debris1" : "fx_debris2"));
        fragment.at(options.point.value_or(metrics().centre())).rotated(fightRng().between(0, 50));
        const QPointF speed{double(eitherWay(0, 10)), -double(fightRng().between(15, 40))};
        fragments_->launch(fragment, speed, 5 * fightRng().between(1, 4));
    }
}

void stone_cracks_effect::Update() {
    if (!isVisible() || !fragments_)
        return;
    fragments_->Update();
    // The weak pointer going empty during the step above is the sign that the burst is over. The
    // callback comes last, so nothing here touches the effect after it.
    if (fragments_)
        return;
    setVisible(false);
    if (!onFinishedAnimation_)
        debugPrint("animation Finish");
    call(onFinishedAnimation_);
}

void stone_cracks_effect::onClean() {
    debugPrint("destroyed");
}

}  // namespace vl::fight
