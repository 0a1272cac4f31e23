/*
 * Checks the pictures, texts, sounds and lifetimes of fight effects by asking for them on a bare
 * layer and reading what then lies in it. The fixture's FightEffects object puts its nodes into
 * that layer. run() steps an effect object a given number of times, while wait() lets the clock go
 * on by milliseconds. Leftovers show up as child nodes, filled Weak pointers or a raised count of
 * active jobs. After clean() the object takes no further orders until Reset().
 */
#include "core/metrics.h"
#include "fight/effects/fight_effect.h"
#include "fight/effects/particles.h"
#include "fight/effects/player_bubble_text.h"
#include "fight/effects/stone_cracks_effect.h"
#include "fight/kit/sheets.h"
#include "fight/rules/weapon_data.h"
#include "support/fight_stage.h"

namespace vl::fight {
namespace {

using enum WeaponEffect;

class Effects : public FightStage {
protected:
    static QString frameName(const char* atlas, const QString& frame) {
        return sheet(atlas).frame(frame).name();
    }

    // Lists the layer's direct children in their order there, so a comparison checks number and
    // order as well as names. Nested nodes are left out.
    QStringList shown() const {
        QStringList names;
        for (const Node* child : layer.children())
            names << child->description();
        return names;
    }

    FightEffects effects;
};

TEST_F(Effects, TheSplashFollowsTheSpecialTheWeaponAndTheGuard) {
    const Weapon plain, hammer{.EFFECT = {sledgeHammer}}, saber{.NAME = "Light Saber"},
        wet{.EFFECT = {wetsplash}};
    const QString hit = frameName(kEffectData, "fx_hit");
    // Each case pairs a request with the full list of pictures it must add. The guard's picture
    // gives way to a hammer swing, a thrown wetsplash weapon and a special, which keep their own
    // pictures although isBlocked is set. An empty list means no picture at all, as for the saber,
    // which is told by its name.
    const std::pair<Splash, QStringList> cases[] = {
        {{}, {hit}},
        {{.isBlocked = true}, {frameName(kEffectData2, "Fx_Guard7")}},
        {{.swingWeapon = &hammer, .isBlocked = true},
         {"app_source_folder/ZIV/Images/Effect/Fx_SledgeHammer.png", hit}},
        {{.swingWeapon = &saber}, {}},
        {{.swingWeapon = &wet}, {hit}},
        {{.thrownWeapon = &wet, .isBlocked = true}, {frameName(kEffectData10, "fx_powder")}},
        {{.thrownWeapon = &plain}, {frameName(kEffectData10, "Fx_Impact_3")}},
        {{.specialOwner = "RYX", .isBlocked = true}, {frameName(kEffectData2, "fx_Specialmovehit")}},
        {{.specialOwner = "OSWIN TRAMBLE"}, {frameName(kEffectExplode, "fx_explosion1")}},
    };
    for (const auto& [splash, pictures] : cases) {
        effects.ShowSplashEffect(layer, splash);
        EXPECT_EQ(shown(), pictures);
        effects.Reset();
    }
}

TEST_F(Effects, ASplashBurstsAheadAndIsSlowerForTheSharePicture) {
    NG().gameOverTakingPicture = true;
    effects.ShowSplashEffect(layer, {.direction = IS_FACING_LEFT, .isHeavy = true, .isLastHit = true});
    const Weak<Node> splash = layer.child(0);
    wait(300);
    // The box is centred on y 0 (449 / 2 = 224.5) and its middle is at x -297 + 198 = -99, so the
    // splash bursts to the left, the way it faces.
    EXPECT_EQ(splash->bounds(), QRectF(-297, -224.5, 396, 449));
    EXPECT_EQ(splash->yScale(), 1);
    EXPECT_EQ(splash->alpha(), 0.4);
    wait(166);
    EXPECT_FALSE(splash);
}

TEST_F(Effects, EveryEffectEndsByItself) {
    const int jobs = Job::activeCount();
    NG().isPartyMode = true;
    const Weapon all{.EFFECT = {sledgeHammer, lightsaber, sword, smallGlass, bigGlass, explode, fireex,
                                wetsplash, potion}};
    effects.ShowSplashEffect(layer, {.swingWeapon = &all});
    effects.ShowSplashEffect(layer, {.thrownWeapon = &all});
    effects.ShowDustEffect(layer, 0);
    effects.NewPuff(layer, {});
    effects.ShowParticleEffect(layer, {});
    effects.ShowParticleEffect(layer, {.type = ParticleBurst::Type::objectBreak});
    effects.ShowBreakingObject(layer, {}, "app_icon.png", IS_FACING_LEFT);
    effects.ShowWhiteFlash(layer, {});
    effects.CreateBrokenScreenEffect(layer);
    effects.SpecialMoveScreenEffect();
    run(effects, 150);
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(named("star.png").size(), 0u);
    EXPECT_EQ(Job::activeCount(), jobs);
}

// A match's view reaches beyond the screen once it widens, and a piece must not vanish inside it.
TEST_F(Effects, FlungPiecesStayUntilTheyAreWhollyBeyondTheViewOrBelowTheScreen) {
    constexpr double kFarthestSeen = 700;
    auto& group = layer.add<Group>().at(650, 0);
    auto& piece = group.add<Rect>(20, 20, kRed);
    // Places are relative to the group at x 650, and the piece reaches 10 to either side of its
    // middle. At 61 its left edge is 650 + 61 - 10 = 701, just past 700. At -1359 its right edge
    // is 650 - 1359 + 10 = -699, still in view, and two further left it is -701 and out.
    const std::pair<QPointF, bool> places[] = {
        {{40, 0}, false},
        {{61, 0}, true},
        {{-1359, 0}, false},
        {{-1361, 0}, true},
        // One above the screen falls back.
        {{0, -5000}, false},
        {{0, metrics().ScreenBottomY + 21}, true},
    };
    for (const auto& [place, isOut] : places) {
        piece.setPosition(place);
        EXPECT_EQ(isOutOfSight(piece, kFarthestSeen), isOut) << place.x() << " " << place.y();
    }
    group.clean();

    FightEffects inMatch(kFarthestSeen);
    // The pieces start 100 short of the edge of the view, so six steps must lose none of the ten,
    // while 66 must lose them all.
    inMatch.ShowBreakingObject(layer, {600, 300}, "app_icon.png", IS_FACING_RIGHT, 10);
    run(inMatch, 6);
    EXPECT_EQ(named("app_icon.png").size(), 10u);
    run(inMatch, 60);
    EXPECT_EQ(named("app_icon.png").size(), 0u);
}

TEST_F(Effects, CleanLeavesNothingAndTheObjectWorksAgainAfterReset) {
    const int jobs = Job::activeCount();
    const Weapon bottle{.EFFECT = {smallGlass, potion}};
    effects.ShowSplashEffect(layer, {.thrownWeapon = &bottle});
    effects.ShowParticleEffect(layer, {});
    effects.ShowWhiteFlash(layer, {});
    effects.ShowTextEffect(layer, 1, HitText::critical);
    effects.NewFloatDamageText(layer, {}, 70);
    effects.SpecialMoveScreenEffect();
    effects.NewRageEffect(layer, layer);
    effects.SetRageVisibility(FightEffects::Aura::Shown);
    effects.UpdateHoldPowerEffect(layer, {});
    effects.NewCursorEffect(layer, {});
    run(effects, 2);
    effects.clean();
    effects.clean();
    effects.NewFloatDamageText(layer, {}, 70);
    EXPECT_EQ(layer.childCount(), 0);
    EXPECT_EQ(named("star.png").size(), 0u);
    EXPECT_EQ(Job::activeCount(), jobs);

    effects.Reset();
    effects.NewFloatDamageText(layer, {}, 70);
    EXPECT_EQ(named("70").size(), 2u);
}

TEST_F(Effects, ASparkShowsOncePerHitUntilItsAttackIsStopped) {
    for (int hitNumber : {0, 3, 3, 4})
        effects.ShowHitEffect(layer, {}, IS_FACING_LEFT, Anim::ComboPunch, hitNumber);
    ASSERT_EQ(layer.childCount(), 1);
    EXPECT_EQ(layer.child(0).rotation(), 90);
    EXPECT_LT(layer.child(0).x(), 0);
    wait(300);
    // The first spark has ended by now, but its hit is still remembered, so the same number shows
    // nothing. StopHitEffect() forgets it, and the same call makes a spark again.
    effects.ShowHitEffect(layer, {}, IS_FACING_LEFT, Anim::ComboPunch, 3);
    EXPECT_EQ(layer.childCount(), 0);
    effects.StopHitEffect(Anim::ComboPunch);
    effects.ShowHitEffect(layer, {}, IS_FACING_LEFT, Anim::ComboPunch, 3);
    EXPECT_EQ(layer.childCount(), 1);
}

TEST_F(Effects, ConfettiStopsAtTwoHundredPiecesAndThenCheersNoMore) {
    // Five bursts give 200 pieces and four sounds, so a burst that finds the limit reached adds
    // neither pieces nor a cheer.
    for (int burst = 0; burst < 5; ++burst)
        effects.CreateConfettiHitEffect(layer, {}, FightEffects::Cheer::Always);
    EXPECT_EQ(layer.childCount(), 200);
    EXPECT_EQ(heard().size(), 4);
}

TEST_F(Effects, HitTextsStackInSixRowsAndSlideInFromTheirSide) {
    for (int i = 0; i < 7; ++i)
        effects.ShowTextEffect(layer, 1, HitText::firsthit);
    // Side 2 counts its rows apart from side 1, so its first text takes the top row although side
    // 1 has filled all six. The seventh text of side 1 adds no node, which is why eight calls give
    // seven children.
    effects.ShowTextEffect(layer, 2, HitText::combo, 12);
    ASSERT_EQ(layer.childCount(), 7);
    wait(100);
    EXPECT_EQ(layer.child(0).right(), 240);
    EXPECT_EQ(layer.child(5).y() - layer.child(0).y(), 250);
    EXPECT_EQ(layer.child(6).left(), 400);
    EXPECT_EQ(layer.child(6).y(), layer.child(0).y());
    EXPECT_EQ(named(frameName(kGameplayData2, "texthit_number_2")).at(0)->x(), 133 + 21.5);
    // At 2200 ms the text is faded out but still in the layer, so its alpha can be read. Another
    // 300 ms later all are gone and one new text is the only child.
    wait(2100);
    EXPECT_EQ(layer.child(0).alpha(), 0);
    wait(300);
    effects.ShowTextEffect(layer, 1, HitText::powerkick);
    EXPECT_EQ(layer.childCount(), 1);
}

TEST_F(Effects, HitTextsLieWithinTheScreenAndTheSharePictureFromFirstToLastFrame) {
    // The widest word, and the one whose digits reach beyond its end.
    const std::pair<HitText, std::optional<int>> texts[] = {
        {HitText::headhit, {}}, {HitText::powerpunch, {}}, {HitText::combo, 999}};
    // The screen is tall enough that the rows would begin above the share picture.
    ASSERT_LT(metrics().ScreenTopY + 0.15 * metrics().ScreenHeight, kSharePictureTop);
    // The allowed area is the screen cut off at the top of the share picture. The assertion above
    // makes sure that the cut matters, since rows that began below it would never try the upper
    // limit.
    QRectF screen = metrics().screenRect();
    screen.setTop(kSharePictureTop);
    for (const int side : {1, 2}) {
        for (const auto& [text, number] : texts) {
            effects.ShowTextEffect(layer, side, text, number);
            const Weak<Node> label = layer.child(0);
            bool wasShown = false;
            // The bounds are read before the first advance and again on each later frame. The loop
            // ends when the label is destroyed, so child(0) is the new label in the next round.
            while (label) {
                const QRectF seen = label->contentBounds();
                ASSERT_TRUE(screen.contains(seen)) << side << " " << int(text) << " at " << seen.left();
                wasShown = wasShown || label->alpha() == 1;
                loop().advance();
            }
            EXPECT_TRUE(wasShown);
        }
    }
}

TEST_F(Effects, ADamageNumberGrowsRisesAndStaysNearTheMiddle) {
    effects.NewFloatDamageText(layer, {588, 0}, 70);
    const Weak<Node> number = layer.child(0);
    EXPECT_NEAR(number->x(), 320, 2);
    wait(600);
    EXPECT_EQ(number->xScale(), 1.5);
    EXPECT_EQ(number->y(), -25);
    wait(566);
    EXPECT_LT(number->y(), -80);
    wait(33);
    EXPECT_FALSE(number);
}

TEST_F(Effects, AFlashReplacesTheLastAndIsFaintInTheSharePicture) {
    effects.ShowWhiteFlash(layer, {.alpha = 0.2, .color = kRed});
    NG().gameOverTakingPicture = true;
    effects.ShowWhiteFlash(layer, {.durationOn = 100});
    wait(100);
    ASSERT_EQ(layer.childCount(), 1);
    EXPECT_EQ(layer.child(0).alpha(), 0.1);
}

TEST_F(Effects, TheAuraSoundsOnceAndComesBackWholeAfterACollapse) {
    using enum FightEffects::Aura;
    effects.NewRageEffect(layer, layer);
    effects.SetRageVisibility(Shown);
    effects.SetRageVisibility(Shown);
    EXPECT_EQ(heard(), (QStringList{"Fight_btn.mp3", "special_appear.mp3"}));
    const QRectF bounds = layer.bounds();
    effects.SetRageVisibility(Collapsing);
    wait(466);
    EXPECT_TRUE(effects.GetRageVisibility());
    wait(34);
    EXPECT_FALSE(effects.GetRageVisibility());
    EXPECT_EQ(layer.bounds(), bounds);
}

TEST_F(Effects, AChargeReusesItsParticlesAndSoundsAgainOnlyAfterARelease) {
    // Particles not in flight stay as hidden children, so childCount() would not tell how many
    // fly. The cast relies on the first child being the Group that holds them.
    const auto flying = [this] {
        return std::ranges::count_if(static_cast<Group&>(layer.child(0)).children(), &Node::isVisible);
    };
    for (int frame = 0; frame < 90; ++frame) {
        loop().advance();
        effects.UpdateHoldPowerEffect(layer, {});
    }
    EXPECT_EQ(flying(), 21);
    effects.ReleaseHoldPowerEffect();
    wait(200);
    EXPECT_EQ(flying(), 0);
    effects.UpdateHoldPowerEffect(layer, {});
    // The 90 updates of the first charge made one sound in all; the second belongs to the update
    // after the release.
    EXPECT_EQ(heard(), (QStringList{"PowerUp.mp3", "PowerUp.mp3"}));
}

TEST_F(Effects, BubblesPopUpAheadBobAndGo) {
    player_bubble_text bubbles;
    bubbles.Create(player_bubble_text::Type::ohno, IS_FACING_LEFT, layer);
    bubbles.Create(player_bubble_text::Type::hoho, IS_FACING_RIGHT, layer);
    run(bubbles, 12);
    EXPECT_EQ(layer.child(0).position(), QPointF(-60, -360));
    EXPECT_EQ(layer.child(1).position(), QPointF(60, -380));
    run(bubbles, 16);
    EXPECT_EQ(layer.childCount(), 1);
    run(bubbles, 3);
    EXPECT_EQ(layer.childCount(), 0);
}

TEST_F(Effects, StoneCracksWaitToBeShownAndReportOnce) {
    int reports = 0;
    auto& cracks = layer.add<stone_cracks_effect>({.onFinishedAnimation = [&] { ++reports; }});
    // These steps come before show() and must not count. If they did, the report would already
    // have come within the next 30.
    run(cracks, 200);
    cracks.show();
    run(cracks, 30);
    EXPECT_EQ(reports, 0);
    run(cracks, 200);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(cracks.childCount(), 0);
}

}  // namespace
}  // namespace vl::fight
