// The end of a match: the knockout, its share picture and slow motion, and the result.

#include <algorithm>
#include <ranges>

#include "core/metrics.h"
#include "engine/display/stage.h"
#include "fight/kit/globals.h"
#include "fight/match/match.h"
#include "fight/overlays/overlay_game_info.h"
#include "fight/overlays/overlay_game_result.h"
#include "fight/overlays/overlay_player_indicator.h"
#include "platform/device.h"

namespace vl::fight {
namespace {

constexpr double kStarEveryMs = 180;
constexpr double kCaptureDelayMs = 200;
constexpr double kSlowMotionMs = 2000;
/// The name plates keep their size as the view widens, so that it may take more than one step to hold them.
constexpr int kWideningSteps = 3;
/// Less than this beyond the picture's edge is rounding, not a cut.
constexpr double kLeastCut = 0.01;

/// How far a node moves in its parent's coordinates to move from `from` to `to` in content coordinates.
QPointF shiftInParent(const Node& node, QPointF from, QPointF to) {
    const Node& parent = *node.parent();
    return parent.contentToLocal(to) - parent.contentToLocal(from);
}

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

// The square moves from where the last hit put it, on the screen, as little as it takes to hold both bodies,
// so that it holds a loser who is flung up or away.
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

/// The share picture's pose: keeps the camera and where nodes stand, how they are scaled and whether they are
/// shown, and puts all of it back as it ends, the camera last. A match that has ended meanwhile keeps its
/// camera as it is, since nothing more is painted.
class SharePose {
public:
    SharePose(Arena& arena, const Owner& match) : arena_(arena), match_(match), view_(arena.view()) {}
    SharePose(const SharePose&) = delete;
    SharePose& operator=(const SharePose&) = delete;

    ~SharePose() {
        for (const Kept& kept : kept_ | std::views::reverse) {
            if (!kept.node)
                continue;
            kept.node->setPosition(kept.position);
            kept.node->setScale(kept.xScale, kept.yScale);
            kept.node->setVisible(kept.isVisible);
        }
        if (!match_.hasEnded())
            arena_.restoreView(view_);
    }

    /// Keeps the node as it stands now, unless an earlier step has kept it already: that is how it stood
    /// before the picture moved it, so each step may keep what it moves.
    Node& keep(Node& node) {
        if (std::ranges::none_of(kept_, [&node](const Kept& kept) { return kept.node.get() == &node; }))
            kept_.push_back({node, node.position(), node.xScale(), node.yScale(), node.isVisible()});
        return node;
    }

private:
    struct Kept {
        Weak<Node> node;
        QPointF position;
        double xScale;
        double yScale;
        bool isVisible;
    };

    Arena& arena_;
    const Owner& match_;
    const camera view_;
    std::vector<Kept> kept_;
};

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
    after(kCaptureDelayMs, [this] { takeSharePicture(); });
    wantsSlowMotion_ = true;
    call(options_.onScreenshotBegin);
}

/// The view widens for the picture alone: it is put back with the rest of the picture's layout before the
/// next frame is painted, so that the screen glides on from where it was rather than jump out and creep
/// back in.
void Match::takeSharePicture() {
    {
        SharePose pose(arena_, *this);
        const QRectF square = framedShareSquare(pose);
        settleHud();
        poseForPicture(square, pose);
        call(options_.onScreenshot, square);
        // A page closed by that callback takes no picture.
        if (!hasEnded())
            screenshot(square);
    }
    NG().gameOverTakingPicture = false;
}

/// What the picture moves besides the camera and its layout: the names, whatever their owner moves inside
/// them, and the tracking arrows.
void Match::keepNamesAndArrows(SharePose& pose) {
    for (Corner& corner : corners_) {
        if (Node* name = corner.name.get()) {
            pose.keep(*name);
            if (const auto* label = dynamic_cast<const Group*>(name)) {
                for (Node* inside : label->children())
                    pose.keep(*inside);
            }
        }
        if (overlay_player_indicator* indicator = corner.fighter.indicator())
            pose.keep(indicator->arrow());
    }
}

/// Where the screen cuts the bodies, their name plates or the arrows above them, which in play the view
/// widens for only by a glide's step, and where the bodies and their name plates lie too far apart for any
/// square, the view widens for the picture first. The square then holds the most that it can: the bodies
/// above all, then their name plates, then the band, then the tracking arrows. What it cannot hold whole the
/// picture leaves out. The pose keeps the names and arrows before they move, and the camera from the start.
QRectF Match::framedShareSquare(SharePose& pose) {
    keepNamesAndArrows(pose);
    const QRectF screen = metrics().screenRect();
    const QRectF square = shareSquare(*lastHitX_);
    arena_.holdInView(bodies() | namePlates() | trackingArrow(1) | trackingArrow(2), camera::Pace::AtOnce);
    placeNames();
    for (int step = 0; step < kWideningSteps; ++step) {
        const QRectF shown = bodies() | namePlates();
        const double fit = std::min({1.0, square.width() / shown.width(), square.height() / shown.height()});
        const double zoom = arena_.zoom();
        if (fit == 1)
            break;
        arena_.widenTo(zoom * fit);
        placeNames();
        if (arena_.zoom() == zoom)
            break;
    }
    const QRectF named = bodies() | namePlates();
    const QRectF banded = named | bandHeight(square, named.center().x());
    const QRectF first = trackingArrow(1), second = trackingArrow(2);
    for (const QRectF& shown : {banded | first | second, banded | first, banded | second, banded, named}) {
        if (const QRectF held = squareHolding(square, shown, screen); held.contains(shown))
            return held;
    }
    return squareHolding(square, bodies(), screen);
}

QRectF Match::namePlates() const {
    QRectF plates;
    for (const Corner& corner : corners_) {
        if (const Node* name = corner.name.get(); name && name->isVisible())
            plates |= name->contentBounds();
    }
    return plates;
}

/// From the top to the bottom of the band as the picture will show it, as thin as a line at that x.
QRectF Match::bandHeight(const QRectF& square, double x) const {
    const QRectF band = hud_.contentBounds();
    return {x, band.top(), 1, band.height() * std::min(1.0, square.width() / band.width())};
}

/// Empty for a side that is not tracked.
QRectF Match::trackingArrow(int side) {
    const overlay_player_indicator* indicator = fighter(side).indicator();
    return indicator ? indicator->arrow().contentBounds() : QRectF();
}

/// The picture is laid out as a screen of the square's shape would be: the band as wide as the square, and
/// the hit texts at its sides rather than the screen's. What the square would still cut, such as an arrow
/// above it, is left out. The screen shows none of it: each node is kept before it moves, and all is put
/// back before the next frame is painted.
void Match::poseForPicture(const QRectF& square, SharePose& pose) {
    const QRectF screen = metrics().screenRect();
    const auto across = [](const Node& node, double fromX, double toX) {
        return shiftInParent(node, {fromX, 0}, {toX, 0}).x();
    };
    std::vector<Node*> posed{&hud_};
    pose.keep(hud_).setX(hud_.x() + across(hud_, hud_.localToContent({}).x(), square.center().x()));
    hud_.spanWidth(across(hud_, square.left(), square.right()));
    for (const int side : {1, 2}) {
        const double edge = side == 1 ? screen.left() : screen.right();
        const double squareEdge = side == 1 ? square.left() : square.right();
        for (Node* text : effects_.hitTexts(side)) {
            pose.keep(*text).setX(text->x() + across(*text, edge, squareEdge));
            posed.push_back(text);
        }
        if (overlay_player_indicator* indicator = fighter(side).indicator())
            posed.push_back(&indicator->arrow());
    }
    // Each plate is placed from the picture's own view, and its arrow above it.
    keepNamesAndArrows(pose);
    keepNamesOn(square);
    keepNamePlatesIn(square);
    keepArrowsAboveNames();
    const QRectF held = square.adjusted(-kLeastCut, -kLeastCut, kLeastCut, kLeastCut);
    for (Node* node : posed) {
        const QRectF bounds = node->contentBounds();
        if (bounds.intersects(square) && !held.contains(bounds))
            pose.keep(*node).setVisible(false);
    }
}

/// A name plate above a body flung to the top of a short screen would be cut where no widening can hold it:
/// in the picture it comes down over the head, as far as it must to be whole.
void Match::keepNamePlatesIn(const QRectF& square) {
    for (Corner& corner : corners_) {
        Node* name = corner.name.get();
        if (!name || !name->isVisible())
            continue;
        const QRectF bounds = name->contentBounds();
        const double down = std::max(0.0, square.top() - bounds.top());
        const double across = bounds.left() < square.left()     ? square.left() - bounds.left()
                              : bounds.right() > square.right() ? square.right() - bounds.right()
                                                                : 0;
        if (down == 0 && across == 0)
            continue;
        const QPointF origin = bounds.topLeft();
        name->setPosition(name->position() + shiftInParent(*name, origin, origin + QPointF(across, down)));
    }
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
