#pragma once

#include "fight/effects/throwing_weapon.h"
#include "fight/fighter/ai_eniac.h"
#include "fight/fighter/player.h"
#include "fight/match/arena.h"
#include "fight/match/game.h"
#include "fight/match/script_playback.h"

namespace vl::fight {

class overlay_game_countdown;
class overlay_game_info;
class SharePose;

/// The controller behind a fight show. In each frame it lets the engines steer the fighters, and it turns
/// every landed hit into the next round of the script, until the knockout and the result.
class Match : public Owner {
public:
    Match(FightShow& show, FightShowOptions options);

    void attachNameToPlayer(int side, Node& name, Node* profilePic);
    void onNamesPlaced(std::function<void(const QRectF& page)> place) { onNamesPlaced_ = std::move(place); }
    void ko_game();
    Picture screenshot(const QRectF& bounds);
    void clean();

    player& fighter(int side) { return corner(side).fighter; }
    const throwing_weapon& launcher(int side) { return corner(side).launcher; }
    /// The name that is kept above that side's head, if any.
    const Node* name(int side) const { return corners_.at(side - 1).name.get(); }

    /// Puts someone else in charge of a fighter.
    void setEngine(int side, std::unique_ptr<FighterAI> engine) { corner(side).engine = std::move(engine); }

    const ScriptPlayback& playback() const { return playback_; }
    const Arena& arena() const { return arena_; }
    GameState gameState() const { return state_; }
    bool isGameOver() const { return isGameOver_; }
    bool isFrozen() const { return hitStop_ > 0; }
    const Picture& capture() const { return capture_; }

private:
    /// All that belongs to one side.
    struct Corner {
        player fighter;
        throwing_weapon launcher;
        std::unique_ptr<FighterAI> engine;
        FighterInput input;
        Weak<Node> name;
    };

    Corner& corner(int side) { return corners_.at(side - 1); }
    player& opponentOf(int side) { return fighter(otherSide(side)); }

    // match.cpp
    Corner makeCorner(int side) const;
    void PrepareNewGame();
    void startCountdown();
    void startPlay();
    void PauseGame();
    void ResumeGame();
    void checkBackToGame();

    // frame_loop.cpp
    void tick_2();
    void game_logic_update();
    bool playHitStop();
    void updateCamera();
    void runEngines();
    void updatePlayers();
    QRectF bodies();
    void holdBodiesInView();
    void placeNames();
    void keepNamesOn(const QRectF& page);
    void keepArrowsAboveNames();
    void serveRequests(int side);
    void startCinematic(int side);
    void launchItems(int side);
    void launchSpecialItem(int side);
    void UpdatePlayerRage(int side, double change);
    void releaseFromMissedGrapples();

    // hits.cpp
    void testStrikes();
    void testItems(int victim);
    void handle_collision(const HitResponse& hit, int victim);
    void handle_collision_with_ground(const HitResponse& impact, int victim);
    void announce(const HitResponse& hit, int attacker);
    void showSplash(const HitResponse& hit, int attacker);
    double ApplyDamage(int struck);

    // knockout.cpp
    void knockOut();
    void takeSharePicture();
    QRectF framedShareSquare(SharePose& pose);
    QRectF namePlates() const;
    QRectF bandHeight(const QRectF& square, double x) const;
    QRectF trackingArrow(int side);
    void keepNamesAndArrows(SharePose& pose);
    void poseForPicture(const QRectF& square, SharePose& pose);
    void keepNamePlatesIn(const QRectF& square);
    void settleHud();
    void startSlowMotion();
    void checkResult();
    void showResult();

    FightShow& show_;
    const FightShowOptions options_;
    /// Made first, as it reseeds the fight show's draws for the members that draw after it.
    ScriptPlayback playback_;
    Arena arena_;
    std::array<Corner, 2> corners_;
    Group& ui_;
    Group& flashLayer_;
    overlay_game_info& hud_;
    Node& cover_;
    FightEffects effects_;
    Weak<overlay_game_countdown> countdown_;
    Weak<Node> cinematic_;
    Weak<Node> title_;
    std::function<void(const QRectF& page)> onNamesPlaced_;

    GameState state_ = GAME_STATE_LOADING;
    bool isPaused_ = false;
    bool isGameOver_ = false;
    bool hasFirstHit_ = false;
    int tickCounter_ = 1;
    int hitStop_ = 0;
    // Asked for in one frame, and begun in the next.
    bool wantsFreeze_ = false;
    bool wantsSlowMotion_ = false;
    /// In content coordinates.
    std::optional<double> lastHitX_;
    Picture capture_;
};

}  // namespace vl::fight
