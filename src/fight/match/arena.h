#pragma once

#include "engine/display/group.h"
#include "fight/effects/fight_effect.h"
#include "fight/fighter/movement.h"
#include "fight/match/camera.h"
#include "fight/overlays/overlay_ambient.h"

namespace vl::fight {

class Backdrop;

/// Where a match is fought: the stage with its props and the layers on it, seen through the camera.
class Arena {
public:
    /// How far a standing fighter reaches out from its middle.
    static constexpr double kBodyHalfWidth = kStandingReach;
    /// How far the walls leave room for a body to reach beyond them.
    static constexpr double kRoomBeyondWalls = kWidestReach;

    /// The scenery reaches this far beyond the screen, so a shake up to this offset uncovers nothing.
    static constexpr int kStrongestShake = 11;
    /// Room that the view leaves beside a body for the trembling of a hit stop.
    static constexpr double kRoomBesideBodies = 3;
    /// How far above the street's bottom edge the fighters stand.
    static constexpr double kGroundAboveEdge = 96;

    /// `area` is the size of the fight area, which hangs from the top of the screen.
    Arena(Group& parent, QSizeF area, const StageSpec& stage);

    /// Clears the props, may leave a can in the street, and starts the camera's opening zoom.
    void prepare();

    /// One frame of the wind, the props and the backdrop.
    void updateScenery();
    void updateBackdrop();
    /// Given the fighters' positions, how far from the middle each body's outer side lies, the bounds in
    /// the fight layer where both bodies are heading, and those where they may soon be flung, which the view
    /// keeps in sight once it holds them.
    void updateCamera(QPointF first, QPointF second, double firstOuterSide, double secondOuterSide,
                      const QRectF& heading, const QRectF& kept);

    /// Widens the view where the screen would cut `bodies`, which are in content coordinates: in play by no
    /// more than a glide's step in this frame, for the share picture at once.
    void holdInView(const QRectF& bodies, camera::Pace pace = camera::Pace::Glide);
    /// In a frame in which the camera does not aim, as in a hit stop, widens the view as `holdInView` does.
    void holdStillInView(const QRectF& bodies);
    /// Widens the view at once to that zoom, or as far as the view can go, for the share picture.
    void widenTo(double zoom);
    double zoom() const { return camera_.zoom(); }
    /// The camera as it stands, for `restoreView` to put back once the view has widened for a picture alone.
    const camera& view() const { return camera_; }
    void restoreView(const camera& view);

    /// One frame of the shake, if it runs.
    void screen_shake(ScreenShake& shake);
    void ShakeHappen() { props_.ShakeHappen(); }

    /// Brings the props and then the fighters in front of any adverts.
    void raiseFighters();

    /// The fighters stay between the walls, which are near enough that one at either is whole in the widest
    /// view, even in its widest pose.
    double leftWall() const { return -rightWall_; }
    double rightWall() const { return rightWall_; }

    /// How far the view ever reaches to either side of the middle, in the fight layer: at its widest,
    /// shaking. Props, thrown items and flung pieces come and go only beyond it, so that none is seen to
    /// appear or vanish.
    double viewReach() const { return props_.options().rightEdge; }

    /// The y at which the fighters stand.
    double groundY() const { return streetY_ - kGroundAboveEdge; }
    Group& playerLayer() const { return playerLayer_; }
    const StageSpec& stage() const { return stage_; }

private:
    void InitBG();
    Picture streetPicture(double growth) const;
    void addAdverts();
    void placeLayers();
    /// Where the screen would hold the view, in content coordinates.
    QRectF frame() const;
    QPointF anchor() const;

    const StageSpec& stage_;
    /// How much larger than its own size the street's picture is drawn.
    const double growth_;
    const double rightWall_;
    /// The street's bottom edge in the fight layer.
    const double streetY_;
    Container& background_;
    /// Clips the fight layer, and is what the camera scales and moves.
    Container& view_;
    Group& fightLayer_;
    Group& street_;
    Group& ambientLayer_;
    Group& playerLayer_;
    Backdrop* backdrop_ = nullptr;
    overlay_ambient props_;
    camera camera_;
    QPointF fightBase_;
    QPointF backgroundBase_;
    QPointF shakeOffset_;
};

}  // namespace vl::fight
