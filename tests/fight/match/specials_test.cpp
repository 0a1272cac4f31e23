// The rules that a match between two channels never reaches by itself.

#include "fight/rules/character_data.h"
#include "match_fixture.h"
#include "support/fight_stage.h"

namespace vl::fight {
namespace {

using enum Anim;

class Specials : public MatchTest {
protected:
    // Starts a fresh match with the given fighter on side 1. Cleaning the old show first lets a
    // test call this repeatedly, and clearing the calls last means that later checks see only what
    // the test itself caused.
    void begin(const QString& left, double distance) {
        show.clean();
        // Side 1 wins all 40 rounds at 10 damage each, 400 in total, so scripted blows alone do
        // not use up a health of 1000 while a test is busy.
        start({.rounds = std::vector<FightScript::Round>(40, {1, 1, 10}), .WINNER = 1},
              [&](FightShowOptions& options) { options.gender1 = left; });
        takeOver(distance);
        calls.clear();
    }

    int itemsInFlight() { return match().launcher(1).GetTotalWeaponInScreen(); }
    static size_t shown(const QString& ending) { return named(ending).size(); }
};

TEST_F(Specials, EveryFightersSpecialKnocksTheOpponentDownAndIsOver) {
    // These fighters must have an item in flight at some point of their special; for the rest of
    // the list, one item is a failure.
    const QStringList throwers{"OSWIN TRAMBLE", "HAILSTRIKE", "VARNO QBX", "ZEV MAGNATE", "SENATRIX"};
    for (const QString& id : character_data::CHARACTER_SELECT_LIST()) {
        SCOPED_TRACE(qPrintable(id));
        begin(id, 500);
        press(1, ATTACKS::SPECIAL);
        // The special has to be under way before the wait below, whose condition of two idle
        // fighters could otherwise hold at once.
        runUntilIn(1, SpecialAttack);
        // Both signs are passing states, gone again by the time the fighters are idle, so they are
        // gathered at every check of the condition.
        bool hasThrown = false, hasFelled = false;
        runUntil(
            [&] {
                hasThrown |= itemsInFlight() > 0;
                hasFelled |= state(2).rules().isHitGround;
                return state(1).lastAnimationState == Idle && state(2).lastAnimationState == Idle &&
                       itemsInFlight() == 0;
            },
            10000);
        EXPECT_EQ(hasThrown, throwers.contains(id));
        EXPECT_TRUE(hasFelled);
        EXPECT_LT(state(2).health, HEALTH.MAX);
        EXPECT_FALSE(state(1).prepareForSpecialMove);
        EXPECT_EQ(shown("fx_crosshair1.png"), 0u);
    }
}

TEST_F(Specials, TheBoomerangIsTheThrowersHatUntilItIsBack) {
    begin("HAILSTRIKE", 500);
    press(1, ATTACKS::SPECIAL);
    // The item in flight and the hat picture exclude each other: none is shown while it flies, and
    // exactly one once the launcher is empty again.
    runUntil([&] { return itemsInFlight() == 1; });
    loop().advance();
    EXPECT_EQ(shown("chara38_18.png"), 0u);
    runUntil([&] { return itemsInFlight() == 0; });
    EXPECT_EQ(shown("chara38_18.png"), 1u);
}

TEST_F(Specials, FullRageLightsTheAuraAndLetsTheEngineSpendIt) {
    begin("RYX", 280);
    player& fighter = match().fighter(1);
    fighter.UpdateRage(RAGE.MAX);
    press(1, ATTACKS::KICK);
    runUntilCall("1");
    EXPECT_TRUE(fighter.effects.GetRageVisibility());

    // From here an engine plays side 1, and the test waits for it to spend the rage by itself
    // instead of pressing the special.
    const ai_eniac::Options keen{.character = *AI_Types::profile("RYX"), .aiLevel = 12};
    match().setEngine(1, std::make_unique<ai_eniac>(keen, fightRng()));
    runUntil([&] { return fighter.memory.GetSpecialMoveUsed() == 1; });
    runUntil([&] { return !fighter.effects.GetRageVisibility(); }, 600);
    fighter.StartRageAnimation();
    EXPECT_EQ(fighter.frontLayer.child(0).alpha(), 1) << "it is the aura that collapsed, not a new one";
}

TEST_F(Specials, TheFinisherHoldsTheEnginesAndEndsInOneForcedHit) {
    begin("RYX", 600);
    // The ID is changed only after the start, so the fight runs with RYX's skeleton and the event
    // is sent by hand. Sending it twice must still give a single title.
    state(1).ID = "ROOK VALDEN";
    for (int repeat = 0; repeat < 2; ++repeat) {
        match().fighter(1).playerSkeleton.group.state().onEvent({.stringValue = "rook"});
        loop().advance();
    }
    EXPECT_EQ(shown("FINISH HER!!"), 1u);
    // Side 2 holds a direction during the whole finisher. It must still stand at 300, half the
    // distance of 600, when the hit lands more than 18 seconds later.
    held(2).dpad = MOVES::RIGHT;
    EXPECT_GT(runUntilCall("1"), 18000);
    EXPECT_EQ(state(2).x, 300);
    runUntil([&] { return shown("earth.png") == 0 && state(2).lastAnimationState == StandupBack; }, 3000);
    // The extra second gives a second hit time to show up. The one that landed queues 250 damage,
    // not the 10 of the scripted rounds.
    core.wait(1000);
    EXPECT_EQ(calls, QStringList("1"));
    EXPECT_EQ(state(2).queuedDamage, 250);
    EXPECT_EQ(shown("FINISH HER!!"), 0u);
}

TEST_F(Specials, TheTutorialEngineOnlyTakesItsBeating) {
    // Two rounds of 500 add up to the full 1000, so the second one ends the match. takeOver is not
    // called here, because the match has to reach its end without key presses.
    start({.rounds = {{1, 1, 500}, {1, 2, 500}}, .WINNER = 1});
    match().setEngine(2, std::make_unique<ai_tutorial>());
    runUntilCall("gameover");
    EXPECT_EQ(match().fighter(2).memory.GetAttackCount().tries, 0);
}

TEST_F(Specials, PartyModeBringsHatsAndConfetti) {
    // Party mode is set before the match starts, since the hat is expected as soon as begin
    // returns.
    NG().isPartyMode = true;
    begin("ORI-B", 280);
    EXPECT_EQ(shown("chara20_43.png"), 1u);
    // This is the node count at rest. The confetti must add more than 60 nodes to it and later
    // bring it back to exactly this number, leaving none behind.
    const int nodes = match().arena().playerLayer().childCount();
    press(1, ATTACKS::SPECIAL);
    runUntilCall("1");
    EXPECT_EQ(shown("chara20_43.png"), 0u);
    runUntil([&] { return state(1).lastAnimationState == Idle && state(2).lastAnimationState == Idle; });
    EXPECT_EQ(shown("chara20_43.png"), 1u);

    place(280);
    press(1, ATTACKS::KICK);
    runUntil([&] { return match().arena().playerLayer().childCount() > nodes + 60; }, 1000);
    runUntil([&] { return match().arena().playerLayer().childCount() == nodes; }, 3000);
}

TEST_F(Specials, AStageShowsItsOwnAdvertsAndThePrizeHookPausesTheMatch) {
    // A small capture of the stage serves as a real JPEG, written before the match starts so that
    // the advert can be loaded from the temporary folder.
    const QByteArray picture = stage().captureScreen({0, 0, 8, 8}).encode(Picture::Format::Jpeg);
    device().files().write({Folder::Temporary, "advert.jpg"}, picture);
    // Both adverts use the same picture, so the count of one below proves that the advert of the
    // other area was left out.
    for (const char* area : {"Lobby", "Pier"})
        NG().ADS.push_back({area, "advert.jpg", 80, 40, 0, 0, StageAdvert::Layer::Game});
    begin("RYX", 600);
    EXPECT_EQ(shown("advert.jpg"), 1u);

    NG().notifcationPrize = "weapon2";
    NG().SceneGame_CheckBackToGame();
    EXPECT_EQ(NG().saveFile.weapondata,
              (std::map<int, int>{{1, 2}, {2, 2}, {6, 2}, {8, 2}, {35, 2}, {59, 2}}));
    // The prize has paused the match, so the kick must leave the fighter idle.
    press(1, ATTACKS::KICK);
    EXPECT_EQ(state(1).lastAnimationState, Idle);
}

}  // namespace
}  // namespace vl::fight
