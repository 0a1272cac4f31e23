/*
 * Plays scripted matches and looks at what the effects do inside them. The script fixes who wins
 * each round and with how much damage, and the clock is advanced until an awaited moment comes.
 * One test follows the first hit through its text, number and health bar; the other tears a match
 * down at four different moments and starts a new one each time.
 */
#include "engine/display/shapes.h"
#include "fight/kit/sheets.h"
#include "fight/match/match.h"
#include "support/fight_stage.h"

namespace vl::fight {
namespace {

class EffectsInAMatch : public FightStage {
protected:
    /// A match that side 1 wins after side 2 has had that many rounds.
    Match& start(quint64 seed, int roundsOfSide2 = 0) {
        FightScript script{.WINNER = 1};
        script.rounds.assign(roundsOfSide2, {.winner = 2, .damage = 10});
        // The winner's two rounds take 70 and 930, together the full 1000 of side 2, so its health
        // reads 930 after the first.
        script.rounds.push_back({.winner = 1, .damage = 70});
        script.rounds.push_back({.winner = 1, .damage = 930});
        return layer
            .add<FightShow>({.FIGHT = script,
                             .tracking1 = true,
                             .gender1 = "RYX",
                             .gender2 = "ZEV MAGNATE",
                             .seed = seed,
                             .stageName = "Museum"})
            .match();
    }

    static bool runUntil(const std::function<bool()>& holds) {
        for (int frame = 0; frame < 300 * kFramesPerSecond && !holds(); ++frame)
            loop().advance();
        // Asked once more, so that a condition met on the very last frame still counts. False
        // means that 300 seconds passed in vain.
        return holds();
    }
};

TEST_F(EffectsInAMatch, TheFirstHitIsAnnouncedCountedAndTakenOffTheBar) {
    Match& match = start(1);
    wait(4200);
    EXPECT_EQ(match.gameState(), GAME_STATE_COUNTDOWN);
    wait(200);
    EXPECT_EQ(match.gameState(), GAME_STATE_PLAY);

    ASSERT_TRUE(runUntil([&] { return match.fighter(2).state.health == 930; }));
    wait(133);
    const Weak<Node> text = named(sheet(kGameplayData2).frame("texthit_firsthit").name()).at(0);
    EXPECT_EQ(text->contentBounds().right(), 240);
    EXPECT_EQ(named("70").size(), 2u);
    EXPECT_EQ(named("930").size(), 2u);
    EXPECT_NEAR(maskOf(2), 20.51, 1e-6);
    wait(2100);
    EXPECT_EQ(text->parent()->alpha(), 0);
}

TEST_F(EffectsInAMatch, ClosingAtAnyMomentLeavesNothingAndTheNextMatchHasSound) {
    using Moment = std::function<bool(Match&)>;
    const Moment moments[] = {
        [](Match&) { return !named("Fx_versus.png").empty(); },
        [](Match& match) {
            const Item* item = match.launcher(2).GetWeapon(1);
            return item && item->alpha() < 1;
        },
        [](Match&) { return named("star.png").size() == 2; },
        [](Match&) { return !named("TitleWin.png").empty(); },
    };
    const int jobs = Job::activeCount();
    const int nodes = Node::liveCount();
    for (const Moment& moment : moments) {
        // A seed in which side 2's weapon fades during the match, so that every moment comes.
        Match& match = start(2, 40);
        EXPECT_TRUE(heard().contains("buttonClick.mp3"));
        ASSERT_TRUE(runUntil([&] { return moment(match); })) << &moment - moments;
        // The match reference is dead from here on. The wait below lets whatever was still
        // scheduled come due without the match before jobs and nodes are counted.
        layer.clear();
        EXPECT_EQ(named(".png").size(), 0u);
        wait(2100);
        EXPECT_EQ(Job::activeCount(), jobs);
        EXPECT_EQ(Node::liveCount(), nodes);
        // Drops the sounds heard so far, so that the click checked in the next round comes from
        // the next match.
        heard();
    }
}

}  // namespace
}  // namespace vl::fight
