/*
 * Animates a node's scale in two stages under one tag, so that `cancelPopIn` stops either. It also
 * calls `hideNative`; calling `showNative` afterwards is left to the user of `popIn`.
 */
#include "kit/dialogs/pop_in.h"

#include "core/globals.h"

namespace vl {
namespace {

constexpr char kTag[] = "pop-in";
constexpr double kStartScale = 0.1;
constexpr double kPeakScale = 1.1;
constexpr double kSettleMs = 50;

}  // namespace

void popIn(Node& node, double ms, Callback onPeak) {
    cancelPopIn(node);
    node.setScale(kStartScale);
    call(QVG().hideNative);
    const auto settle = [&node, onPeak = std::move(onPeak)] {
        node.animate(node, {.scale = 1, .time = kSettleMs, .easing = Ease::InSine, .tag = kTag});
        // Called after the settling has started, so `onPeak` may cancel it.
        call(onPeak);
    };
    node.animate(
        node, {.scale = kPeakScale, .time = ms, .easing = Ease::InSine, .tag = kTag, .onComplete = settle});
}

void cancelPopIn(Node& node) {
    node.cancel(kTag);
}

}  // namespace vl
