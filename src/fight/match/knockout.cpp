// The end of a match: the knockout, its share picture and slow motion, and the result.

#include "core/metrics.h"
#include "engine/display/stage.h"
#include "fight/kit/globals.h"
#include "fight/match/match.h"
#include "fight/overlays/overlay_game_info.h"
#include "fight/overlays/overlay_game_result.h"
#include "platform/device.h"

namespace vl::fight {
namespace {

constexpr double kStarEveryMs = 180;
constexpr double kCaptureDelayMs = 200;
constexpr double kSlowMotionMs = 2000;

/// The largest square around that x which stays on the screen from side to side.
QRectF shareSquare(double centreX) {
    const QRectF screen = metrics().screenRect();
    const double side = std::min(screen.width(), screen.height());
    const double left = std::max(screen.left(), std::min(centreX - side / 2, screen.right() - side));
    return {left, kSharePictureTop, side, side};
}

/// Where `from` begins, moved as little as it takes to hold `shown` as far as `within` allows.
double slid(double from, double length, double shownFrom, double shownTo, double withinFrom,
            double withinTo) {
    const double held = std::max(std::min(from, shownFrom), shownTo - length);
    return std::clamp(held, withinFrom, std::max(withinFrom, withinTo - length));
}

// Differs on purpose: the square stayed where the last hit put it, and cut a loser who was flung up or away.
// It now moves, on the screen, as little as it takes to hold both bodies.
QRectF squareHolding(const QRectF& square, const QRectF& shown, const QRectF& screen) {
    const double side = square.width();
    return {slid(square.left(), side, shown.left(), shown.right(), screen.left(), screen.right()),
            slid(square.top(), side, shown.top(), shown.bottom(), screen.top(), screen.bottom()), side, side};
}

/// How a decided match went for the user, who roots for a tracked channel: the first, if both are.
std::optional<Result> viewersResult(const FightShowOptions& options) {
    if (options.FIGHT.WINNER == FightScript::kTie || !(options.tracking1 || options.tracking2))
        return std::nullopt;
    return options.FIGHT.WINNER == (options.tracking1 ? 1 : 2) ? IS_WIN : IS_LOSE;
}

}  // namespace

void Match::knockOut() {
    isGameOver_ = true;
    capture_ = {};
    effects_.StartShakeEffect(50, 7, Arena::kStrongestShake);
    for (const int star : {1, 2})
        after(star * kStarEveryMs, [this] { fighter(1).effects.SpecialMoveScreenEffect(); });
    if (!lastHitX_)
        return;

    NG().gameOverTakingPicture = true;
    effects_.ShowWhiteFlash(flashLayer_, {.durationOff = 250, .alpha = 0.1});
    after(kCaptureDelayMs, [this] {
        const QRectF square = framedShareSquare();
        settleHud();
        call(options_.onScreenshot, square);
        // A page closed by that callback takes no picture.
        if (!hasEnded())
            screenshot(square);
        NG().gameOverTakingPicture = false;
    });
    wantsSlowMotion_ = true;
    call(options_.onScreenshotBegin);
}

/// Where the bodies lie too far apart for any square, the view widens for the picture first, as it would
/// where the screen cut them.
QRectF Match::framedShareSquare() {
    const QRectF screen = metrics().screenRect();
    const QRectF square = shareSquare(*lastHitX_);
    const QRectF shown = bodies();
    const double fit = std::min({1.0, square.width() / shown.width(), square.height() / shown.height()});
    if (fit < 1) {
        arena_.widenTo(arena_.zoom() * fit);
        placeNames();
    }
    return squareHolding(square, bodies(), screen);
}

/// The bars drain slowly, and the picture shows the health as the last hit left it; a draw empties both.
void Match::settleHud() {
    const bool isDraw = options_.FIGHT.WINNER == FightScript::kTie;
    for (const int side : {1, 2})
        hud_.SetHealthBar(side, isDraw ? 0 : playback_.health(side), overlay_game_info::Change::AtOnce);
}

void Match::startSlowMotion() {
    const double normal = std::exchange(NG().timeScale, FINAL_HIT_SLOW_MOTION);
    NG().run.after(kSlowMotionMs, [normal] { NG().timeScale = normal; });
}

Picture Match::screenshot(const QRectF& bounds) {
    capture_ = stage().captureScreen(bounds);
    const QByteArray jpeg = capture_.encode(Picture::Format::Jpeg);
    for (const char* name : {"finalHit.jpg", "finalHit.igo"})
        device().files().write({Folder::Documents, name}, jpeg);
    return capture_;
}

void Match::checkResult() {
    const int winner = options_.FIGHT.WINNER;
    for (const int side : {1, 2}) {
        FighterState& state = fighter(side).state;
        if (side == winner)
            state.checkReadyAsWinner(launcher(side).GetTotalWeaponInScreen());
        else
            state.checkReadyAsLoser(opponentOf(side).state.rules().isAttack);
        if (winner == FightScript::kTie)
            hud_.SetHealthBar(side, 0, overlay_game_info::Change::Animated, overlay_game_info::Number::Shown);
    }
    const bool isSlow = wantsSlowMotion_ || NG().timeScale == FINAL_HIT_SLOW_MOTION;
    if (fighter(1).state.readyToGameover && fighter(2).state.readyToGameover && !isSlow)
        showResult();
}

void Match::showResult() {
    state_ = GAME_STATE_RESULT;
    for (Corner& corner : corners_)
        corner.fighter.state.readyToGameover = false;
    arena_.raiseFighters();

    if (const std::optional<Result> result = viewersResult(options_)) {
        NG().audio.loadPlaySFX(result == IS_WIN ? LOAD_WIN : LOAD_LOSE);
        title_ = stage().add<overlay_game_result>(
            {.userCondition = *result, .onFinishAnimation = [this](Result) { title_.clean(); }});
        show_.keep(*title_);
    } else if (options_.FIGHT.WINNER == FightScript::kTie) {
        NG().audio.loadPlaySFX(LOAD_TIE);
    }
    call(options_.gameover);
}

}  // namespace vl::fight
