// What `FightEffects` draws at a hit point.

#include "engine/base/loop.h"
#include "fight/effects/fight_effect.h"
#include "fight/effects/particles.h"
#include "fight/kit/globals.h"
#include "fight/kit/pictures.h"
#include "fight/kit/sheets.h"
#include "fight/kit/utils.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {
namespace {

/// How a picture bursts forward from the hit point.
struct Burst {
    double targetScale = 1;
    /// Without it the fade is short, and slowed while the share picture is taken.
    std::optional<double> disappearTime;
    // Counts from the moment the picture reaches its full size, not from the start of the burst.
    double delayDissapear = 0;
    double baseAlpha = 1;
};

/// How a picture swells, and vanishes while it still does.
struct Swell {
    double baseScale = 0.2;
    double xScaleTarget = 1;
    double yScaleTarget = 1;
    double animationScaleTime = 300;
    double hideAlphaTime = 150;
    // The fade runs from delayTime to delayTime + hideAlphaTime, by default from 100 to 250 ms, so
    // it ends within the 300 ms of growth. Keep that sum below animationScaleTime, or the picture
    // stands still before it vanishes.
    double delayTime = 100;
};

// What a weapon breaks into. Each piece picks one of the pictures numbered 1 to `pictures` after
// `stem`, and its own size in the given range, so 5 to 10 means half to full scale.
struct DebrisKind {
    int pieces;
    const char* stem;
    int pictures;
    /// In tenths.
    int smallest, largest;
    bool isGlass;
    bool isLoud;
};

constexpr DebrisKind kSmallGlass{10, "fx_GlassDebris", 5, 1, 4, true, false};
constexpr DebrisKind kBigGlass{40, "fx_GlassDebris", 5, 5, 10, true, true};
constexpr DebrisKind kExtinguisher{10, "effect_Debris-Fire-Extinguisher", 3, 7, 10, false, true};
constexpr double kDebrisGravity = 3;
constexpr double kLastHitAlpha = 0.4;

/// The special moves that end in an explosion, and how far above the hit point it lies.
constexpr std::pair<const char*, double> kExplodingSpecials[] = {
    {"OSWIN TRAMBLE", 20}, {"BRAWNY ZEV BOLT", 50}, {"PRANK PIXEL PLAYER", 200}};

/// A sprite of the frames `stem` 1 to `count` that removes itself after one pass.
Placed<Sprite>& addOneShot(Group& layer, const char* atlas, const QString& stem, int count, double timeMs) {
    const SheetInfo& info = sheet(atlas);
    const Sprite::Sequence once{.frames = info.series(stem, 1, count), .timeMs = timeMs, .loopCount = 1};
    auto& sprite = layer.add<Sprite>(info.getSheet(), std::vector{once});
    sprite.listen(sprite.ended, [&sprite] { sprite.clean(); });
    // The sprite is not playing yet. The caller places it and must call play() at some point,
    // because only the end of the pass removes it.
    return sprite;
}

void swell(Node& node, const Swell& how, Callback onGone) {
    node.setAlpha(0);
    node.setScale(how.baseScale);
    node.animate(node, {.alpha = 1, .time = 50});
    node.animate(node,
                 {.xScale = how.xScaleTarget, .yScale = how.yScaleTarget, .time = how.animationScaleTime});
    // The fade alone decides when the node is gone: onGone runs at its end, while the growth may
    // still be under way.
    node.animate(
        node,
        {.alpha = 0, .time = how.hideAlphaTime, .delay = how.delayTime, .onComplete = std::move(onGone)});
}

/// Draws the splashes of one landed hit.
struct SplashMaker {
    // The maker lives for a single draw() call, while its animations run on long after. Their
    // callbacks therefore capture nodes or copied values, and must not capture the maker or `hit`.
    Group& layer;
    const Splash& hit;
    NodeList<>& splashes;
    NodeList<Flying>& debris;
    Flying::OutTest isDebrisOut;

    void draw();
    void special();
    void swung(WeaponEffect effect);
    void thrown(WeaponEffect effect);

    void burst(const Picture& picture, const Burst& how = {}, double lead = 0);
    void normalHit();
    void explosion(double lift = 0);
    void groundWave();
    void swordStreak();
    void potionCloud();
    void shatter(const DebrisKind& kind);
};

// The first match wins: a special move, then a thrown weapon, then a swung one, and only then the
// guard. The guard picture thus shows only for a blocked hit without a special owner or a weapon.
void SplashMaker::draw() {
    if (!hit.specialOwner.isEmpty())
        return special();
    if (hit.thrownWeapon) {
        // A thrown weapon without effects gets a general impact picture, set 120 units back
        // against the hit direction.
        if (hit.thrownWeapon->EFFECT.empty())
            burst(sheet(kEffectData10).frame("Fx_Impact_3"), {.targetScale = 2.5, .disappearTime = 200},
                  -120);
        for (WeaponEffect effect : hit.thrownWeapon->EFFECT)
            thrown(effect);
    } else if (hit.swingWeapon) {
        for (WeaponEffect effect : hit.swingWeapon->EFFECT)
            swung(effect);
        // Swung weapons show the normal hit on top of their own effects; the Light Saber goes
        // without it.
        if (hit.swingWeapon->NAME != "Light Saber")
            normalHit();
    } else if (hit.isBlocked) {
        burst(sheet(kEffectData2).frame("Fx_Guard7"));
    } else {
        normalHit();
    }
}

// The powder and the explosions replace the general special hit and return early. The other owners
// get the general picture, and ZEV RAMBLERS also a sound, which isWhiteSplash chooses.
void SplashMaker::special() {
    if (hit.specialOwner == "PIP LOWRY") {
        return burst(sheet(kEffectData10).frame("fx_powder"),
                     {.targetScale = 1.7, .disappearTime = 200, .delayDissapear = 500});
    }
    for (const auto& [owner, lift] : kExplodingSpecials) {
        if (hit.specialOwner == owner)
            return explosion(lift);
    }
    burst(sheet(kEffectData2).frame("fx_Specialmovehit"));
    if (hit.specialOwner == "ZEV RAMBLERS")
        NG().audio.loadPlaySFX(hit.isWhiteSplash ? LOAD_RAMBLERS_KID_HEAVY_BOOM
                                                 : LOAD_RAMBLERS_KID_SMALL_BOOM);
}

void SplashMaker::swung(WeaponEffect effect) {
    switch (effect) {
    case WeaponEffect::explode: return explosion();
    case WeaponEffect::sledgeHammer: return groundWave();
    case WeaponEffect::sword: return swordStreak();
    case WeaponEffect::lightsaber:
        return burst(
            effectPicture("Fx_LightSaber" + QString::number(fightRng().between(1, 2))),
            {.targetScale = 1.5, .disappearTime = 40, .baseAlpha = hit.isLastHit ? kLastHitAlpha : 0.6}, 50);
    default: return;
    }
}

// Swung and thrown weapons react to different effects: only `explode` is handled in both. An
// effect that is not listed here, such as `sword`, draws nothing when thrown.
void SplashMaker::thrown(WeaponEffect effect) {
    switch (effect) {
    case WeaponEffect::explode: return explosion();
    case WeaponEffect::smallGlass: return shatter(kSmallGlass);
    case WeaponEffect::bigGlass: return shatter(kBigGlass);
    case WeaponEffect::fireex: return shatter(kExtinguisher);
    case WeaponEffect::potion: return potionCloud();
    case WeaponEffect::wetsplash:
        return burst(sheet(kEffectData10).frame("fx_powder"), {.disappearTime = 200, .delayDissapear = 200});
    default: return;
    }
}

// The picture fades in over 50 ms while it grows from 0.3 to its target scale in 100 ms, then
// waits and fades out. By default it is gone after 150 ms; with a delay of 500 and a disappearTime
// of 200 it lasts 800 ms. While the share picture is taken the growth and both default fades take
// three times as long, but a given disappearTime or delay stays as it is.
void SplashMaker::burst(const Picture& picture, const Burst& how, double lead) {
    const double slow = NG().gameOverTakingPicture ? 3 : 1;
    const double way = ahead(hit.direction);
    auto& image = splashes.add(layer.add<Image>(picture));
    image.anchored({0.25, 0.5}).at(hit.point).shifted(lead * way, 0).scaled(0.3 * way, 0.3).withAlpha(0);

    // Built now but started only when the growth ends, so the callback below holds its own copy.
    const Motion fadeOut{.alpha = 0,
                         .time = how.disappearTime.value_or(50 * slow),
                         .delay = how.delayDissapear,
                         .onComplete = [&image] { image.clean(); }};
    image.animate(image, {.alpha = how.baseAlpha, .time = 50 * slow});
    image.animate(image, {.xScale = how.targetScale * way,
                          .yScale = how.targetScale,
                          .time = 100 * slow,
                          .onComplete = [&image, fadeOut] { image.animate(image, fadeOut); }});
}

void SplashMaker::normalHit() {
    // A light hit peaks at 0.6 of the picture's size and has a fixed 40 ms fade, so only a heavy
    // one lingers longer for the share picture.
    Burst how = hit.isHeavy ? Burst{} : Burst{.targetScale = 0.6, .disappearTime = 40};
    if (hit.isLastHit)
        how.baseAlpha = kLastHitAlpha;
    burst(sheet(kEffectData).frame("fx_hit"), how);
}

void SplashMaker::explosion(double lift) {
    auto& sprite = splashes.add(addOneShot(layer, kEffectExplode, "fx_explosion", 10, 450));
    sprite.at(hit.point).shifted(0, -lift).scaled(1.7).play();
    NG().audio.playSFX(SFX_Grenade);
}

void SplashMaker::groundWave() {
    auto& wave = splashes.add(layer.add<Image>(effectPicture("Fx_SledgeHammer")));
    wave.anchored(anchor::bottom).at(hit.point.x(), NG().streetY.value_or(hit.point.y()) - 30);
    const Swell how{.baseScale = 0.6,
                    .xScaleTarget = 5,
                    .yScaleTarget = 2,
                    .animationScaleTime = 250,
                    .hideAlphaTime = 50,
                    .delayTime = 150};
    swell(wave, how, [&wave] { wave.clean(); });
}

void SplashMaker::swordStreak() {
    const double way = ahead(hit.direction);
    auto& streak = splashes.add(layer.add<Image>(effectPicture("effect_back_special")));
    streak.anchored(anchor::left).at(hit.point).shifted(100 * way, -3 * streak.width());
    // The streak stretches along its own x axis, which the rotation of 80 or 100 degrees turns
    // almost upright, leaning with the hit direction. Its 30 ms fade starts just as the 100 ms
    // stretch ends.
    streak.rotated(90 - 10 * way).scaled(0.1, 1);
    streak.animate(streak, {.xScale = 6, .time = 100});
    streak.animate(streak,
                   {.alpha = 0, .time = 30, .delay = 100, .onComplete = [&streak] { streak.clean(); }});
}

void SplashMaker::potionCloud() {
    auto& cloud = splashes.add(layer.add<Group>().at(hit.point));
    // All ten puffs are added at once, transparent, and start 20 ms apart, so the child count
    // reaches 0 only when the last one is gone. With the default swell of 250 ms that is 450 ms
    // after the hit.
    for (int i = 1; i <= 10; ++i) {
        const QPointF offset = scatter(0, 20);
        auto& puff = cloud.add<Image>(effectPicture("Fx_DamagePotion"));
        puff.at(3 * offset.x(), 7 * offset.y()).withAlpha(0);
        const auto remove = [&cloud, &puff] {
            puff.clean();
            if (cloud.childCount() == 0)
                cloud.clean();
        };
        puff.after(20 * i, [&puff, remove] { swell(puff, {}, remove); });
    }
}

void SplashMaker::shatter(const DebrisKind& kind) {
    if (kind.isGlass)
        NG().audio.playSFX(SFX_Bottle_Smash);
    if (kind.isLoud)
        NG().audio.loadPlaySFX(LOAD_Break_Stones);
    const double way = ahead(hit.direction);
    Flying& group = debris.add(layer.add<Flying>(kDebrisGravity, isDebrisOut));
    for (int i = 0; i < kind.pieces; ++i) {
        auto& piece = group.add<Image>(
            effectPicture(kind.stem + QString::number(fightRng().between(1, kind.pictures))));
        piece.at(hit.point).scaled(fightRng().between(kind.smallest, kind.largest) / 10.0);
        piece.rotated(10 * fightRng().between(1, 36));
        // Two thirds of the pieces spin with the hit direction and the rest against it. They all
        // set off forward and upward, at varied speeds, before kDebrisGravity pulls them down.
        const double turn = fightRng().chance(1.0 / 3) ? -way : way;
        const QPointF speed{fightRng().between(2, 30) * way, -2.0 * fightRng().between(1, 20)};
        group.launch(piece, speed, fightRng().between(1, 3) * turn);
    }
}

}  // namespace

void FightEffects::ShowSplashEffect(Group& layer, const Splash& splash) {
    SplashMaker{layer, splash, splashes_, debris_, outOfSight()}.draw();
    // Party mode adds confetti to whatever splash was drawn, except in the layer described as
    // "character_display".
    if (NG().isPartyMode && layer.description() != "character_display")
        CreateConfettiHitEffect(layer, splash.point);
}

void FightEffects::ShowDustEffect(Group& layer, double x, std::optional<double> y) {
    // Kept in no list, unlike the splashes: the sprite goes when its 400 ms pass ends.
    auto& dust = addOneShot(layer, kEffectData, "dust_", 8, 400);
    dust.at(x, y ? *y - dust.height() : 180).play();
}

void FightEffects::NewPuff(Group& layer, QPointF point) {
    addOneShot(layer, kEffectData5, "Fx_Smoke", 10, 400)
        .anchored(anchor::bottom)
        .at(point)
        .scaled(1.5)
        .play();
}

void FightEffects::ShowHitEffect(Group& layer, QPointF point, Facing direction, Anim attack, int hitNumber) {
    const std::vector<HitProperty>& rows = character_rules::get_constraints(attack).hitAnimationProperty;
    // Hit numbers count from 1. A spark's entry stays in sparks_ after the sprite has ended, so a
    // hit draws one spark however often this is called, until StopHitEffect empties the attack's
    // entries.
    if (hitNumber < 1 || hitNumber > std::ssize(rows) || sparks_[attack].contains(hitNumber))
        return;
    const HitProperty& row = rows[hitNumber - 1];
    const double way = ahead(direction);
    auto& spark = addOneShot(layer, kEffectData3, "fx_punch", 7, 150);
    spark.at(point).shifted(row.x * way, row.y).scaled(way, row.yScale.value_or(1));
    spark.rotated(row.rotation * way).withAlpha(0).setBlend(Blend::Add);
    // The spark stays transparent and on hold through the row's delay, and plays only once it
    // shows; started earlier, its 150 ms pass could be over before it is seen.
    spark.animate(spark, {.alpha = NG().gameOverTakingPicture ? 0.6 : 0.7,
                          .time = 1,
                          .delay = row.delay,
                          .onComplete = [&spark] { spark.play(); }});
    sparks_[attack][hitNumber] = spark;
}

void FightEffects::StopHitEffect(Anim attack) {
    // Taking the entries out lets the attack's next run spark again, and cleaning them also stops
    // sparks still waiting for their delay.
    for (const auto& [hitNumber, spark] : std::exchange(sparks_[attack], {}))
        spark.clean();
}

}  // namespace vl::fight
