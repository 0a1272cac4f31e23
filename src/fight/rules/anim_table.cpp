// The rules of each animation. Reaches, striking limbs and spark delays go with assets/fighters/clips/.

#include "fight/rules/character_rules.h"

namespace vl::fight {
namespace {

using enum Anim;
using Row = AnimConstraints;

// A strike reaches at least as far as the decision engine starts it, so that play does not hang on the art.
constexpr double kShortReach = 260;
// For the light standing punch and kick, which reach 35 farther than the short strikes.
constexpr double kMediumReach = 295;
constexpr double kGrappleReach = 300;
constexpr double kSwingReach = 380;
// So far beyond the other reaches that distance hardly limits gunfire.
constexpr double kGunReach = 99999;

// Much more keeps the fighters at jabbing distance, out of range of all other strikes. Much less lets
// grapples, which deal their round twice, cut most matches short.
constexpr double kLightRecoil = 10;
// Shared by all single strikes. The combos set their own 40 instead.
constexpr double kSparkX = 90;

// The flags name the limbs to leave out, so a left-hand strike sets the other three. The constants
// below follow the same pattern.
constexpr SkipBodyPart kLeftHand{.RIGHT_HAND = true, .LEFT_FOOT = true, .RIGHT_FOOT = true};
constexpr SkipBodyPart kRightHand{.LEFT_HAND = true, .LEFT_FOOT = true, .RIGHT_FOOT = true};
constexpr SkipBodyPart kLeftFoot{.LEFT_HAND = true, .RIGHT_HAND = true, .RIGHT_FOOT = true};
constexpr SkipBodyPart kRightFoot{.LEFT_HAND = true, .RIGHT_HAND = true, .LEFT_FOOT = true};
constexpr SkipBodyPart kHands{.LEFT_FOOT = true, .RIGHT_FOOT = true};
constexpr SkipBodyPart kFeet{.LEFT_HAND = true, .RIGHT_HAND = true};

// The base of each strike, which the helpers below refine. Without a limb nothing is skipped, and
// without a reach the distance stays empty, as for Throw.
Row attack(Anim anim, SkipBodyPart strikesWith = {}, std::optional<double> reach = {}) {
    return {.anim = anim,
            .nextAnim = Idle,
            .isAttack = true,
            .skipBodyPart = strikesWith,
            .collisionBasedOnDistance = reach};
}

Row sparking(Row row, double height, double delay, double rotation = 0) {
    // Heights are given upwards from the feet while y grows downwards, hence the sign: a height of
    // 180 becomes y = -180.
    row.hitAnimationProperty = {{.x = kSparkX, .y = -height, .delay = delay, .rotation = rotation}};
    return row;
}

Row heavy(Row row) {
    row.heavy_effect = true;
    row.isFreezeHit = true;
    return row;
}

Row crouched(Row row) {
    row.isCrouched = true;
    // A crouched strike returns to Duck instead of Idle. Loops and charges have no next animation
    // and must not gain one here. This has to wrap attack or flinch, since it changes the Idle
    // they set.
    if (row.nextAnim)
        row.nextAnim = Duck;
    return row;
}

Row airborne(Row row) {
    row.isAir = true;
    // Drops the Idle that attack sets, so the row itself does not bring a fighter to a standing
    // pose in mid-air.
    row.nextAnim.reset();
    return row;
}

Row hitting(int times, Row row) {
    row.totalAttackInAnimation = times;
    return row;
}

// For moves in two parts: the second is reached through a hit of the first, while a miss leaves
// the ordinary nextAnim in force.
Row followedOnHitBy(Anim next, Row row) {
    row.afterHitAnimation = next;
    return row;
}

Row combo(Anim anim, double lastSparkY) {
    Row row = hitting(3, attack(anim));
    // One spark for each of the three hits. The first two share a place, and the last has its own
    // height and is turned by -90.
    row.hitAnimationProperty = {
        {.x = 40, .y = -180}, {.x = 40, .y = -180}, {.x = 40, .y = lastSparkY, .rotation = -90}};
    return row;
}

// Sets no nextAnim, because a loop has no end from which to lead on.
Row loop(Anim anim) {
    return {.anim = anim, .isLoop = true};
}

Row leadIn(Anim anim, Anim next) {
    return {.anim = anim, .nextAnim = next};
}

// Unlike attack, this does not mark the row as an attack: holding the charge is not yet a strike.
Row charge(Anim anim) {
    return {.anim = anim, .isLoop = true, .isHoldPower = true};
}

// A light reaction that ends on its feet. DamageCombo1 and the triple kick's reaction pass 0 and
// so add no recoil.
Row flinch(Anim anim, double recoil = kLightRecoil) {
    return {.anim = anim, .nextAnim = Idle, .isHurt = true, .isHurtRecoil = recoil};
}

// The standup rows set isHitGround too, so the flag holds from the fall until Idle. DamageHGut,
// for example, goes through StandupFront to Idle.
Row knockdown(Anim anim, Anim standup) {
    return {.anim = anim, .nextAnim = standup, .isHurt = true, .isHitGround = true};
}

// Most of these either loop or lead into a loop, as Win does into WinIdle. The two standups return
// to Idle.
std::vector<Row> stances() {
    return {
        loop(Idle),
        loop(Run),
        loop(WalkBackwards),
        crouched(loop(Duck)),
        {.anim = Block, .isLoop = true, .isDefense = true},
        {.anim = BlockDuck, .isLoop = true, .isDefense = true, .isCrouched = true},
        leadIn(JumpStart, Jump),
        leadIn(JumpStartFlip, JumpFlip),
        leadIn(JumpStartFlipBackwards, JumpFlipBackwards),
        airborne(loop(Jump)),
        airborne(loop(JumpFlip)),
        airborne(loop(JumpFlipBackwards)),
        leadIn(JumpEnd, Idle),
        loop(Dizzy),
        {.anim = StandupBack, .nextAnim = Idle, .isHitGround = true},
        {.anim = StandupFront, .nextAnim = Idle, .isHitGround = true},
        {.anim = LyingBack, .isLoop = true, .isHitGround = true},
        {.anim = LyingFront, .isLoop = true, .isHitGround = true},
        leadIn(Win, WinIdle),
        loop(WinIdle),
        leadIn(Lose, LoseIdle),
        loop(LoseIdle),
    };
}

// The helpers apply from the inside out. DuckKickHeavy starts as an attack that ends in Idle,
// gains the heavy flags, has its end changed to Duck by crouched, and last gets a spark at y =
// -35. The two heavy punches and kicks made while standing skip the crouching step and so end in
// Idle.
std::vector<Row> attacks() {
    return {
        sparking(attack(PunchLight, kRightHand, kMediumReach), 180, 100),
        sparking(heavy(attack(PunchHeavy, kLeftHand, kShortReach)), 170, 130),
        sparking(attack(PunchHigh, kLeftHand, kShortReach), 200, 130, -15),
        sparking(attack(PunchLow, kLeftHand, kShortReach), 115, 130),
        sparking(attack(PunchRun, kLeftHand, kShortReach), 180, 160),
        sparking(airborne(attack(PunchAir, kLeftHand)), 120, 60, 35),
        charge(PunchPower),
        sparking(attack(KickLight, kRightFoot, kMediumReach), 125, 130),
        sparking(heavy(attack(KickHeavy, kRightFoot, kShortReach)), 150, 130),
        sparking(attack(KickHigh, kLeftFoot, kShortReach), 185, 160, -30),
        sparking(attack(KickLow, kLeftFoot, kShortReach), 55, 130, 10),
        sparking(airborne(attack(KickAir, kRightFoot)), 60, 60, 30),
        charge(KickPower),
        sparking(crouched(attack(DuckPunch, kRightHand, kShortReach)), 120, 100),
        sparking(crouched(heavy(attack(DuckPunchHeavy, kRightHand, kShortReach))), 150, 130, -30),
        crouched(charge(DuckPunchPower)),
        sparking(crouched(attack(DuckKick, kRightFoot, kShortReach)), 35, 130),
        sparking(crouched(heavy(attack(DuckKickHeavy, kLeftFoot, kShortReach))), 35, 160),
        crouched(charge(DuckKickPower)),
        combo(ComboPunch, -290),
        combo(ComboKarate, -240),
        attack(Grapple1, kHands, kGrappleReach),
        attack(Grapple2, kHands, kGrappleReach),
        attack(Swing, kLeftHand, kSwingReach),
        attack(Throw),
        attack(SpecialAttack),
    };
}

// No row here sets a spark. The first part of the triple kick also lacks the heavy flags, which
// come with the second.
std::vector<Row> uniqueMoves() {
    return {
        attack(VariationPixelDrops),
        heavy(attack(VariationBoulderAttack, kHands, kShortReach)),
        heavy(attack(VariationMadClown, kLeftHand, kShortReach)),
        hitting(3, attack(VariationMaverick, kLeftHand, kGunReach)),
        heavy(attack(VariationSmash, kHands, kShortReach)),
        heavy(attack(VariationSomersault, kFeet, kShortReach)),
        heavy(attack(VariationTackle, kRightFoot, kShortReach)),
        followedOnHitBy(VariationTripleKickPart2, attack(VariationTripleKickPart1, kRightFoot, kShortReach)),
        heavy(attack(VariationTripleKickPart2, kLeftFoot, kShortReach)),
        hitting(3, attack(VariationGlock17, kLeftHand, kGunReach)),
        attack(VariationPunchGun),
        heavy(attack(VariationAirSwim, kHands, kShortReach)),
        attack(VariationSanta),
        attack(VariationBounce),
    };
}

// The three combo reactions build up: the first flinches in place, the second lifts the victim
// with a yRecoil of 70 and names no next animation, and the third is a knockdown that ends in
// standing up. DamageAirFall likewise loops without a next animation, so something outside its row
// has to end the fall.
std::vector<Row> reactions() {
    return {
        flinch(DamageLFace),
        flinch(DamageLGut),
        flinch(DamageLGutKick),
        crouched(flinch(DuckDamageLForwards)),
        crouched(flinch(DuckDamageLBackwards)),
        flinch(DamageCombo1, 0),
        flinch(DamageHailstrikeVariationTripleKick, 0),
        knockdown(DamageHFace, StandupBack),
        knockdown(DamageHGut, StandupFront),
        knockdown(DamageHGutKick, StandupBack),
        knockdown(DamageHForwards, StandupFront),
        knockdown(DuckDamageHForwards, StandupFront),
        knockdown(DuckDamageHBackwards, StandupBack),
        {.anim = DamageAirFall,
         .isLoop = true,
         .isAir = true,
         .isHurt = true,
         .isHitGround = true,
         .yRecoil = 1},
        knockdown(DamageAirLand, StandupBack),
        {.anim = DamageCombo2, .isAir = true, .isHurt = true, .isHitGround = true, .yRecoil = 70},
        knockdown(DamageCombo3, StandupBack),
        knockdown(DamageGrapple1, StandupBack),
        knockdown(DamageGrapple2, StandupBack),
        knockdown(DamageOrib, StandupBack),
        knockdown(DamageLarch, StandupBack),
        knockdown(DamageJossa, StandupBack),
        knockdown(KO, StandupBack),
    };
}

}  // namespace

// Built once at first use and constant from then on, so callers may keep references to its rows.
const std::map<Anim, AnimConstraints>& character_rules::getAnims() {
    static const std::map<Anim, Row> ANIMS = [] {
        std::map<Anim, Row> table;
        // Together the four families hold one row for each Anim. A new animation needs a row in
        // one of them, or a lookup here will not find it.
        for (const auto& family : {stances(), attacks(), uniqueMoves(), reactions()}) {
            for (const Row& row : family)
                table.emplace(row.anim, row);
        }
        return table;
    }();
    return ANIMS;
}

}  // namespace vl::fight
