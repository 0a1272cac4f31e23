/*
 * Covers the screen, pops up the picture that matches the outcome, and hands that same outcome
 * back through the callback once 1600 ms have passed.
 */
#include "fight/overlays/overlay_game_result.h"

#include "core/metrics.h"
#include "fight/kit/motions.h"
#include "fight/kit/pictures.h"
#include "kit/base/screen_cover.h"

namespace vl::fight {
namespace {

constexpr double kShownMs = 1600;

Picture titleOf(Result result) {
    switch (result) {
    case IS_WIN: return gamePicture("UI_EndGame_TitleWin");
    case IS_LOSE: return gamePicture("UI_EndGame_TitleLose");
    case IS_DRAW: return gamePicture("UI_EndGame_TitleDraw");
    }
    return {};
}

}  // namespace

overlay_game_result::overlay_game_result(Options options) {
    add<QV_ScreenCover>();
    auto& title = add<Image>(titleOf(options.userCondition));
    title.at(metrics().centre()).shifted(0, -150).scaled(0.5).withAlpha(0);
    playInTurn(title, {{.scale = 1.1, .alpha = 1, .time = 300}, {.scale = 1, .time = 100}});
    // The lambda holds its own copy of the options, because the constructor's parameter is long
    // gone when the timer fires.
    after(kShownMs, [options] { call(options.onFinishAnimation, options.userCondition); });
}

}  // namespace vl::fight
