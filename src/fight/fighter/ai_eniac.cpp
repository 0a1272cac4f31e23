/*
 * Chooses one direction and one button per tick for a computer-played fighter. `get_move`
 * condenses the two snapshots into a `Situation` and passes it through footwork, attack, defence
 * and weapon fetching in that order, so a later stage can overwrite the `direction_` or `action_`
 * of an earlier one. Both persist between ticks, so a press lasts until some stage clears it. The
 * stages are tied together by cooldowns, stored as the tick at which they end. Hits and the
 * opponent's attacks are recorded after the decisions, for use in the next tick.
 */
#include "fight/fighter/ai_eniac.h"

#include "engine/base/log.h"
#include "fight/rules/character_data.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {
namespace {

using enum ATTACKS;

constexpr int FPS = 30;
constexpr int MAX_LEVEL = 12;
constexpr int MAX_HITS_TAKEN = 4;
constexpr int INACTIVITY_LIMIT = 15 * FPS;
constexpr int INACTIVITY_THRESHOLD = 15 * FPS;
constexpr int SPECIAL_ATTACK_PROBABILITY = 4;
constexpr int WEAPON_MIN_LEVEL = 4;
constexpr int WEAPON_PROBABILITY = 8;
constexpr int WEAPON_COOLDOWN_TIME = 30 * FPS;
constexpr double FRAMES_TO_ENABLE_RUN_ATTACK = TIME_TO_ABLE_RUN_ATTACK * FPS / 1000.0;

/// The reaction delay of each level, in ticks.
constexpr std::array FRAME_SKIPPING{100, 50, 28, 21, 18, 15, 12, 10, 9, 8, 7, 6, 1};

// Gaps between the two x positions, in ascending order. Both `chooseStep` and `regularAttack` use
// them as band edges, so changing one can shift where the fighter walks as well as what it strikes
// with.
constexpr double BASE_DISTANCE = 160;
constexpr double DUCK_ATTACK_DISTANCE = 190;
constexpr double SHORT_ATK_DISTANCE = 225;
constexpr double MEDIUM_ATK_DISTANCE = 295;
constexpr double LONG_ATK_DISTANCE = 375;
constexpr double COMBO_DISTANCE = 460;
constexpr double LAUNCH_DISTANCE = 540;
constexpr double JUMP_DISTANCE_HI = 900;

constexpr int kChargeTicks = 3 * FPS;

/// Strictly between: the bands of distance leave their edges out.
bool isBetween(double distance, double low, double high) {
    return low < distance && distance < high;
}

bool mustStandAside(const FighterSnapshot& me, const FighterSnapshot& opp) {
    const auto holdsTheStage = [](Anim anim) {
        return isAnyOf(anim, {Anim::Win, Anim::WinIdle, Anim::SpecialAttack});
    };
    return me.ANIM == Anim::Dizzy || me.HIT_GROUND || holdsTheStage(me.ANIM) || holdsTheStage(opp.ANIM);
}

}  // namespace

ai_eniac::ai_eniac(const Options& options, Random& random)
    : random_(random),
      skills_(options.character.atLevel(options.aiLevel)),
      aiLevel_(options.aiLevel),
      matchN_(options.matchN),
      level_(options.aiLevel),
      reactionDelay_(FRAME_SKIPPING.at(options.aiLevel)) {
    // The first unique move and the first weapon fetch each wait a random 0 to 600 ticks, up to 20
    // seconds of play.
    activateCooldown(UNIQUE, random_.between(0, 20 * FPS));
    activateCooldown(WEAPON, random_.between(0, 20 * FPS));
    const std::span<const UniqueMove> moves = character_data::getUniqueMovesForChar(skills_.NAME);
    for (const UniqueMove& move : moves)
        logLine(animName(move.anim) + ": " + move.NAME);
    logLine(QString("AI Spawning new life form: '%1', Level: %2 with %3 Unique moves")
                .arg(skills_.NAME)
                .arg(level_)
                .arg(moves.size()));
}

AiCommand ai_eniac::get_move(const FighterSnapshot& me, const FighterSnapshot& opp) {
    // Leaving here skips `++tick_`, so every cooldown stands still while the fighter stands aside
    // and resumes with the same ticks left.
    if (mustStandAside(me, opp)) {
        isDirectionPressed_ = false;
        return {};
    }
    const Situation now = assess(me, opp);
    footwork(now);
    attack(now);
    defend(now);
    fetchWeapon(now);
    countHits(now);
    watchOpponent(opp);
    rampLevel(me);
    // DELAY is rearmed only after `attack` has seen it expired, which opens one chance to strike
    // per `reactionDelay_` ticks. During a charge it must stay expired: uninterrupted, a charge
    // begun at tick 100 lets go of its start button at 190 and strikes at 191, and rearming at 190
    // would put that strike off.
    if (!isCharging_ && cooldownExpired(DELAY))
        activateCooldown(DELAY, reactionDelay_);

    // Counts unbroken ticks of walking; a jump, a duck or a released direction sets it back to 0.
    // `opportuneAttack` reads it to recognise a run.
    motionCounter_ = direction_ == MOVES::LEFT || direction_ == MOVES::RIGHT ? motionCounter_ + 1 : 0;
    isDirectionPressed_ = direction_.has_value();
    ++tick_;
    return {direction_, action_};
}

// The result refers to the snapshots instead of owning them, so it must not outlive the call. An
// opponent's attack that began at tick 100 makes ticks 105 to 112 unsafe to counter, unless the
// opponent is guarding. A held weapon without a hit count is taken for a projectile.
ai_eniac::Situation ai_eniac::assess(const FighterSnapshot& me, const FighterSnapshot& opp) const {
    const double distance = std::abs(me.x - opp.x);
    return {.me = me,
            .opp = opp,
            .distance = distance,
            .isRaging = me.RAGE == RAGE.MAX,
            .isCounterSafe = tick_ < oppAttackTime_ + 5 || tick_ > oppAttackTime_ + 12 || opp.DEFENSE,
            .hasMeleeWeapon = weaponHitCount_ > 0,
            .hasProjectile = me.weaponInHand > 0 && weaponHitCount_ == 0,
            .isNearWall = me.leftWall || me.rightWall,
            .isCornered = distance < LONG_ATK_DISTANCE && (me.isLEFT ? me.leftWall : me.rightWall),
            .isIdle = me.ANIM == Anim::Idle,
            .sinceGoodAttack = tick_ - lastGoodAttack_};
}

void ai_eniac::stopMoving() {
    direction_.reset();
    isDirectionPressed_ = false;
}

// A step keeps its direction pressed until MOVE expires. The next call then releases it and pauses
// for 6 to 30 ticks, and only after that pause is a new step chosen.
void ai_eniac::footwork(const Situation& now) {
    if (!cooldownExpired(MOVE) || !cooldownExpired(DEFENSE))
        return;
    if (direction_ && isDirectionPressed_) {
        stopMoving();
        activateCooldown(MOVE, random_.between(6, 30));
        return;
    }
    // Only an idle fighter that is not charging starts a step, except that one holding a
    // projectile may reposition at any time.
    if (!now.hasProjectile && (!now.isIdle || isCharging_))
        return;

    const Step step = chooseStep(now);
    if (step.duration <= 0) {
        direction_.reset();
        return;
    }
    // `isLEFT` means standing on the left, where forward is right. On the right side, Back gives
    // false == false, which is right again.
    const bool goesRight = now.me.isLEFT == (step.way == Step::Forward);
    switch (step.kind) {
    case Step::Walk: direction_ = goesRight ? MOVES::RIGHT : MOVES::LEFT; break;
    case Step::Jump: direction_ = goesRight ? MOVES::JUMP_RIGHT : MOVES::JUMP_LEFT; break;
    case Step::Duck: direction_ = MOVES::DUCK; break;
    }
    activateCooldown(MOVE, step.duration);
}

// The first rule that matches wins, so weapon spacing comes before the distance bands. A gap of
// exactly 375 or 900 fits no band and yields no step.
ai_eniac::Step ai_eniac::chooseStep(const Situation& now) {
    if (now.hasProjectile && now.distance < LAUNCH_DISTANCE && !now.isNearWall)
        return retreat();
    if (now.hasMeleeWeapon && now.distance < MEDIUM_ATK_DISTANCE && !now.isNearWall)
        return {10, Step::Back};
    if (wantsRoomForWeapon(now))
        return retreat();
    if (now.distance > JUMP_DISTANCE_HI)
        return runIn();
    if (isBetween(now.distance, LONG_ATK_DISTANCE, JUMP_DISTANCE_HI))
        return approach(now);
    if (isBetween(now.distance, DUCK_ATTACK_DISTANCE, LONG_ATK_DISTANCE))
        return jockey(now);
    if (now.distance < DUCK_ATTACK_DISTANCE && (now.opp.DEFENSE || attempt(skills_.DUCK)) &&
        cooldownExpired(DUCK)) {
        // In match 1 this is 13 * 30 = 390 ticks, and each later match takes off 30.
        activateCooldown(DUCK, (14 - matchN_) * FPS);
        return {.duration = double(random_.between(30, 45)), .kind = Step::Duck};
    }
    if (now.distance <= BASE_DISTANCE && !now.isCornered && !cooldownExpired(ATTACK))
        return {double(random_.between(6, 12)), Step::Back};
    return {};
}

// Backs away so that `fetchWeapon`, which needs a gap above `LONG_ATK_DISTANCE`, can get its
// chance. Losing heart means 360 ticks without a landed hit, or health below 35 percent.
bool ai_eniac::wantsRoomForWeapon(const Situation& now) {
    const bool isLosingHeart = now.sinceGoodAttack > 12 * FPS || now.me.HEALTH < 0.35 * HEALTH.MAX;
    return attempt(4) && !now.hasWeapon() && !now.isNearWall && isLosingHeart &&
           now.distance < LAUNCH_DISTANCE && level_ >= WEAPON_MIN_LEVEL && cooldownExpired(WEAPON);
}

ai_eniac::Step ai_eniac::retreat() {
    const Step step = cooldownExpired(JUMP) ? jump(Step::Back, 15) : Step{30, Step::Back};
    activateCooldown(ATTACK, step.duration);
    return step;
}

ai_eniac::Step ai_eniac::runIn() {
    if (attempt(skills_.RUN))
        return {double(random_.between(15, 30))};
    // The empty step leaves this MOVE pause in force, so a failed roll means standing still for 30
    // to 60 ticks.
    activateCooldown(MOVE, random_.between(30, 60));
    return {};
}

ai_eniac::Step ai_eniac::approach(const Situation& now) {
    // Away from a wall, nine jumps in ten go forward; near one, all of them do.
    if (attempt(skills_.JUMP / 2.0) && cooldownExpired(JUMP))
        return jump(now.isNearWall || attempt(9) ? Step::Forward : Step::Back, 5);
    // One tick for each 40 units beyond 375: a gap of 775 gives 10 ticks, while 575 gives exactly
    // 5, which is too short and becomes no step.
    const double ticks = (now.distance - LONG_ATK_DISTANCE) / 40;
    return {ticks > 5 ? ticks : 0};
}

// Collects the moves that suit the moment and picks one at random. A weapon in hand replaces the
// whole list with SHUFFLE, and an empty list must return before the pick.
ai_eniac::Step ai_eniac::jockey(const Situation& now) {
    enum Candidate { ADVANCE, SHUFFLE, MICROMOVE };
    std::vector<Candidate> candidates;
    if (now.distance > MEDIUM_ATK_DISTANCE && !now.opp.HIT_GROUND &&
        (cooldownExpired(ATTACK) || now.sinceGoodAttack < 10))
        candidates.push_back(ADVANCE);
    if (now.opp.HIT_GROUND || now.sinceGoodAttack > 90)
        candidates.push_back(SHUFFLE);
    if (now.distance > SHORT_ATK_DISTANCE && now.sinceGoodAttack > 30 && !now.isCornered)
        candidates.push_back(MICROMOVE);
    if (now.hasWeapon())
        candidates = {SHUFFLE};
    if (candidates.empty())
        return {};

    const Candidate choice = random_.pick(candidates);
    if (choice == ADVANCE)
        return {double(random_.between(4, 7))};
    if (choice == MICROMOVE)
        return {double(random_.between(4, 6)), random_.chance(0.5) ? Step::Forward : Step::Back};
    // This pause counts only when the step below is empty, in a corner with the jump still cooling
    // down. Otherwise `footwork` overwrites MOVE with the step's duration.
    activateCooldown(MOVE, MAX_LEVEL - level_ + 5);
    if (!now.isCornered)
        return {8, Step::Back};
    return cooldownExpired(JUMP) ? jump(Step::Forward, 5) : Step{};
}

ai_eniac::Step ai_eniac::jump(Step::Way way, double duration) {
    // In match 1 the pause is 110 plus 30 to 60 ticks.
    activateCooldown(JUMP, jumpPause() + random_.between(30, 60));
    return {duration, way, Step::Jump};
}

void ai_eniac::attack(const Situation& now) {
    // A `toHit` of false releases the button, true may strike without waiting for DELAY, and
    // otherwise DELAY decides. A pressed button is let go once ATTACK expires, normally one tick
    // later, but a raised guard keeps its button for `defend` to release.
    if (now.me.toHit == false || (action_ && !now.me.DEFENSE && cooldownExpired(ATTACK)))
        action_.reset();
    else if (!now.me.DEFENSE && !now.opp.HIT_GROUND && (now.me.toHit == true || cooldownExpired(DELAY)))
        attackProcess(now);
}

void ai_eniac::attackProcess(const Situation& now) {
    action_ = opportuneAttack(now);
    if (!action_)
        action_ = regularAttack(now);
    activateCooldown(ATTACK, isCharging_ ? kChargeTicks : 1);
}

std::optional<ATTACKS> ai_eniac::opportuneAttack(const Situation& now) {
    // Reaching this point with a charge means its time is up or `toHit` forces a strike. The flag
    // is cleared in the same step, so one charge gives one heavy blow.
    if (std::exchange(isCharging_, false)) {
        activateCooldown(DELAY, 30);
        activateCooldown(MOVE, 30);
        activateCooldown(CHARGE, 30 * FPS);
        return either(PUNCHHEAVY, KICKHEAVY);
    }
    // `attempt` compares a whole roll from 0 to 9, so fractions round the chance up: level 1 gives
    // 0.33 and passes on a 0 only, one time in ten, while level 12 gives 4 in ten.
    if (now.isRaging && attempt(SPECIAL_ATTACK_PROBABILITY) &&
        (attempt(level_ / 3.0) || now.me.HEALTH < now.opp.HEALTH || now.me.HEALTH < 0.25 * HEALTH.MAX))
        return SPECIAL;
    if (now.hasProjectile && now.distance >= LAUNCH_DISTANCE) {
        stopMoving();
        return PUNCH;
    }
    if (motionCounter_ > FRAMES_TO_ENABLE_RUN_ATTACK && now.distance <= SHORT_ATK_DISTANCE) {
        stopMoving();
        motionCounter_ = 0;
        return PUNCHHIGH;
    }
    if (now.distance < BASE_DISTANCE && attempt(skills_.GRAPPLE))
        return PUNCH;
    return uniqueAttack(now);
}

std::optional<ATTACKS> ai_eniac::uniqueAttack(const Situation& now) {
    if (now.distance <= MEDIUM_ATK_DISTANCE || !now.isIdle || !cooldownExpired(UNIQUE) ||
        !attempt(skills_.SPECIAL))
        return std::nullopt;
    // The first move in the table whose range holds the gap is used. If none does, UNIQUE is not
    // started and the next chance to attack may try again.
    for (const UniqueMove& move : character_data::getUniqueMovesForChar(skills_.NAME)) {
        if (move.DISTANCE.holds(now.distance)) {
            activateCooldown(UNIQUE, move.AI_COOLDOWN * FPS);
            return move.ACTION;
        }
    }
    return std::nullopt;
}

std::optional<ATTACKS> ai_eniac::regularAttack(const Situation& now) {
    if (now.distance < DUCK_ATTACK_DISTANCE && attempt(skills_.ATTACK) && now.me.CROUCHED)
        return either(PUNCH, KICK);
    if (now.distance < SHORT_ATK_DISTANCE)
        return shortAttack(now);
    if (now.distance < MEDIUM_ATK_DISTANCE) {
        // The punch is kept for moments when a counter is safe or a melee weapon is in hand;
        // otherwise the fighter stops walking before it strikes.
        if (now.isCounterSafe || now.hasMeleeWeapon)
            return PUNCH;
        stopMoving();
        return now.hasWeapon() ? KICK : either(KICK, PUNCH);
    }
    // The long band's edge belongs to neither side of it.
    if (now.distance >= COMBO_DISTANCE || now.distance == LONG_ATK_DISTANCE)
        return std::nullopt;
    if (now.hasMeleeWeapon)
        return PUNCH;
    // The smaller of match number and skill sets the chance, so in match 1 a combo comes at most
    // one time in ten. A COMBO skill of 5 then costs 10 * 20 = 200 ticks of waiting.
    if (now.distance < LONG_ATK_DISTANCE || !attempt(std::min(matchN_, skills_.COMBO)) ||
        !cooldownExpired(COMBO))
        return std::nullopt;
    activateCooldown(COMBO, (15 - skills_.COMBO) * 20);
    return either(PUNCH_COMBO, KARATE_COMBO);
}

ATTACKS ai_eniac::shortAttack(const Situation& now) {
    stopMoving();
    // A charge holds its button for 90 ticks, so it is begun only against a dizzy opponent.
    // `attackProcess` sees `isCharging_` and stretches ATTACK to match.
    if (attempt(skills_.ATTACK) && cooldownExpired(CHARGE) && now.opp.ANIM == Anim::Dizzy) {
        isCharging_ = true;
        activateCooldown(DELAY, kChargeTicks);
        return either(PUNCHSTART, KICKSTART);
    }
    if (now.hasWeapon())
        return either(KICK, KICKLOW);
    return random_.pick(std::array{KICK, KICKLOW, KICKHIGH, PUNCH, PUNCHLOW, PUNCHHIGH});
}

// Runs after `attack` and may replace its button. A `toBlock` of false leaves everything as it is;
// true guards against any attack in reach, without rolls or cooldowns. The reach grows from 295 to
// 460 against a combo.
void ai_eniac::defend(const Situation& now) {
    if (now.me.toBlock == false)
        return;
    const bool isInReach = now.distance < (isCombo(now.opp.ANIM) ? COMBO_DISTANCE : MEDIUM_ATK_DISTANCE);
    if (now.me.toBlock == true && isInReach && now.opp.ATTACK) {
        action_ = BLOCK;
    } else if (now.distance < LONG_ATK_DISTANCE && !isCharging_ &&
               (now.me.HEALTH < now.opp.HEALTH || hitsTaken_ >= 3) && cooldownExpired(JUMP)) {
        // A fighter that is losing up close thinks of escaping, not of guarding; only a wall behind it gives
        // it somewhere to escape to.
        if (now.isCornered) {
            escapeCorner(now);
        } else {
            // A guard lasts for as long as it is pressed; one kept up here would stop a fighter that must
            // strike from ever striking.
            lowerGuard();
        }
    } else if (now.isIdle && !action_ && isInReach && !isCharging_ &&
               (!attempt(matchN_) || now.isCounterSafe)) {
        if (attempt(skills_.DEFENSE) && now.opp.ATTACK && cooldownExpired(DEFENSE)) {
            action_ = BLOCK;
            // Holds the guard for 1 to 16 ticks in match 1, and footwork waits for as long.
            activateCooldown(DEFENSE, random_.between(1, 17 - matchN_));
        }
    } else {
        lowerGuard();
    }
}

void ai_eniac::lowerGuard() {
    // DEFENSE first serves as the guard's minimum hold. Once the guard drops, it is reused as a
    // pause of 6 ticks per match number before the next guard by skill.
    if (action_ != BLOCK || !cooldownExpired(DEFENSE))
        return;
    action_.reset();
    activateCooldown(DEFENSE, matchN_ * 6);
}

void ai_eniac::escapeCorner(const Situation& now) {
    // Jumps forward, over or towards the opponent, since the wall is behind. It overrides what
    // footwork and attack chose in this tick, and DELAY holds back unforced strikes for 30 ticks.
    direction_ = now.me.isLEFT ? MOVES::JUMP_RIGHT : MOVES::JUMP_LEFT;
    action_.reset();
    activateCooldown(JUMP, jumpPause() + 60);
    activateCooldown(MOVE, 30);
    activateCooldown(DELAY, 30);
}

void ai_eniac::fetchWeapon(const Situation& now) {
    const double levelShare = double(level_) / MAX_LEVEL;
    const bool isUnarmed = now.me.weaponInHand == 0;
    // Rolled once in 60 ticks, with a chance that grows with the level: 4 in ten at level 6, 8 in
    // ten at level 12.
    if (tick_ % 60 == 0 && level_ >= WEAPON_MIN_LEVEL && isUnarmed && !now.isRaging &&
        attempt(levelShare * WEAPON_PROBABILITY) && now.distance > LONG_ATK_DISTANCE &&
        cooldownExpired(WEAPON)) {
        direction_ = MOVES::DUCK;
        action_.reset();
        activateCooldown(DELAY, 60);
        activateCooldown(MOVE, 20);
        activateCooldown(PREPING, 10);
        preparingWeapon_ = true;
    } else if (isUnarmed) {
        weaponHitCount_ = 0;
    }
    if (!preparingWeapon_ || !cooldownExpired(PREPING))
        return;

    preparingWeapon_ = false;
    action_.reset();
    activateCooldown(WEAPON, WEAPON_COOLDOWN_TIME);
    // Higher levels reach further into the weapon list: positions 1 to 2 at level 4, 1 to 5 at
    // level 12. WEAPON is already spent here, even if no weapon is found at that position.
    const int position = random_.between(1, int(std::ceil(levelShare * 5)));
    if (const Weapon* weapon = weapon_data::getWeaponForChar(skills_.NAME, position)) {
        usingWeapon_ = position;
        weaponHitCount_ = weapon->HIT_COUNT.value_or(0);
    }
}

void ai_eniac::countHits(const Situation& now) {
    // Counts only the tick in which HURT begins. The exchange stands first so that `wasHurt_` is
    // updated in every call.
    if (!std::exchange(wasHurt_, now.me.HURT) && now.me.HURT) {
        hitsTaken_ = cooldownExpired(HURT) ? 1 : hitsTaken_ + 1;
        if (hitsTaken_ < MAX_HITS_TAKEN) {
            activateCooldown(HURT, 5 * FPS);
        } else {
            hitsTaken_ = 0;
            // The fourth hit of a chain with gaps under 5 seconds quickens the reactions for the
            // rest of the match, for example from 50 ticks to 47.5.
            reactionDelay_ *= 0.95;
        }
    }
    if (now.opp.HURT || cooldownExpired(HURT))
        hitsTaken_ = 0;
    if (now.opp.HURT)
        lastGoodAttack_ = tick_;
}

void ai_eniac::watchOpponent(const FighterSnapshot& opp) {
    // Notes the tick at which an attack animation starts, and not again while that animation
    // lasts. `assess` measures the counter window from it.
    if (opp.ATTACK && !oppAttackAnim_) {
        oppAttackAnim_ = opp.ANIM;
        oppAttackTime_ = tick_;
    }
    if (oppAttackAnim_ != opp.ANIM)
        oppAttackAnim_.reset();
}

void ai_eniac::rampLevel(const FighterSnapshot& me) {
    if (me.HURT) {
        inactivityTicks_ = 0;
        // The first rise from a fresh start takes 901 unhurt ticks, about 30 seconds, and each
        // further one 451. A hit restores the starting level, but `reactionDelay_` follows neither
        // change.
        level_ = aiLevel_;
    } else if (++inactivityTicks_ > INACTIVITY_LIMIT && ++excessTicks_ > INACTIVITY_THRESHOLD) {
        excessTicks_ = 0;
        level_ = std::min(level_ + 1, MAX_LEVEL);
    }
}

}  // namespace vl::fight
