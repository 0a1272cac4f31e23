#pragma once

#include <array>

#include "engine/base/random.h"
#include "fight/fighter/fighter_state.h"
#include "fight/rules/ai_types.h"

namespace vl::fight {

/// What an engine presses in one tick: one key of the pad at most, and one button.
struct AiCommand {
    std::optional<MOVES> dpad;
    std::optional<ATTACKS> actionbtn;

    bool operator==(const AiCommand&) const = default;
};

/// Something that plays a fighter. It sees snapshots and never touches the fighter.
class FighterAI {
public:
    virtual ~FighterAI() = default;

    /// One decision tick; there are 30 in a second of play.
    virtual AiCommand get_move(const FighterSnapshot& me, const FighterSnapshot& opp) = 0;

    /// The position in the fighter's weapon list that the last fetch chose. It is handed out once.
    virtual std::optional<int> use_weapon() { return std::nullopt; }
};

/// A sparring partner that never moves.
class ai_tutorial final : public FighterAI {
public:
    AiCommand get_move(const FighterSnapshot&, const FighterSnapshot&) override { return {}; }
};

/// The computer opponent. It decides by the distance between the fighters, by cooldowns counted in its own
/// ticks and by chances that its skills weigh. Its level rises for as long as its fighter goes unhurt.
class ai_eniac final : public FighterAI {
public:
    struct Options {
        SkillProfile character;
        int aiLevel = 1;  ///< From 0 to 12.
        int matchN = 1;   ///< Later matches have shorter cooldowns.
    };

    ai_eniac(const Options& options, Random& random);

    AiCommand get_move(const FighterSnapshot& me, const FighterSnapshot& opp) override;
    std::optional<int> use_weapon() override { return std::exchange(usingWeapon_, std::nullopt); }

    int level() const { return level_; }
    double reactionDelay() const { return reactionDelay_; }

private:
    enum Cooldown { MOVE, DEFENSE, JUMP, ATTACK, WEAPON, DUCK, DELAY, CHARGE, UNIQUE, COMBO, PREPING, HURT };

    /// The state of play in one tick.
    struct Situation {
        const FighterSnapshot& me;
        const FighterSnapshot& opp;
        double distance;
        bool isRaging;
        bool isCounterSafe;
        bool hasMeleeWeapon;
        bool hasProjectile;
        bool isNearWall;
        bool isCornered;
        bool isIdle;
        int sinceGoodAttack;

        bool hasWeapon() const { return hasMeleeWeapon || hasProjectile; }
    };

    /// A piece of footwork. One without a duration is no move at all.
    struct Step {
        enum Kind { Walk, Jump, Duck };
        enum Way { Forward, Back };

        double duration = 0;
        Way way = Forward;
        Kind kind = Walk;
    };

    Situation assess(const FighterSnapshot& me, const FighterSnapshot& opp) const;

    void footwork(const Situation& now);
    Step chooseStep(const Situation& now);
    bool wantsRoomForWeapon(const Situation& now);
    Step retreat();
    Step runIn();
    Step approach(const Situation& now);
    Step jockey(const Situation& now);
    Step jump(Step::Way way, double duration);

    void attack(const Situation& now);
    void attackProcess(const Situation& now);
    std::optional<ATTACKS> opportuneAttack(const Situation& now);
    std::optional<ATTACKS> uniqueAttack(const Situation& now);
    std::optional<ATTACKS> regularAttack(const Situation& now);
    ATTACKS shortAttack(const Situation& now);

    void defend(const Situation& now);
    void escapeCorner(const Situation& now);
    void lowerGuard();
    void fetchWeapon(const Situation& now);
    void countHits(const Situation& now);
    void watchOpponent(const FighterSnapshot& opp);
    void rampLevel(const FighterSnapshot& me);

    /// Succeeds `chance` times in ten.
    bool attempt(double chance) { return random_.between(0, 9) < chance; }
    ATTACKS either(ATTACKS one, ATTACKS other) { return random_.chance(0.5) ? one : other; }
    void activateCooldown(Cooldown id, double ticks) { cooldowns_[id] = tick_ + std::max(0.0, ticks); }
    bool cooldownExpired(Cooldown id) const { return tick_ >= cooldowns_[id]; }
    double jumpPause() const { return (12 - matchN_) * 10; }
    void stopMoving();

    Random& random_;
    const SkillProfile skills_;
    const int aiLevel_;
    const int matchN_;

    int tick_ = 0;
    std::array<double, HURT + 1> cooldowns_{};
    int level_;
    double reactionDelay_;
    int inactivityTicks_ = 0;
    int excessTicks_ = 0;

    std::optional<MOVES> direction_;
    bool isDirectionPressed_ = false;
    int motionCounter_ = 0;
    std::optional<ATTACKS> action_;
    bool isCharging_ = false;

    int hitsTaken_ = 0;
    bool wasHurt_ = false;
    int lastGoodAttack_ = 0;
    std::optional<Anim> oppAttackAnim_;
    int oppAttackTime_ = 0;

    bool preparingWeapon_ = false;
    std::optional<int> usingWeapon_;
    int weaponHitCount_ = 0;
};

}  // namespace vl::fight
