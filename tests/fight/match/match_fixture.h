/*
 * Runs a scripted fight show on a test runtime and lets a test steer it frame by frame. After
 * start() builds the show, takeOver() swaps both engines for puppets and runs the countdown; from
 * then on press() and held() feed the puppets while runUntil() advances the loop. The show's
 * callbacks land as words in one shared log, on which most waits and checks rest. Commands go
 * through the puppets, so they need a takeOver() after each start().
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/sample_match.h"
#include "fight/kit/globals.h"
#include "fight/match/match.h"
#include "support/test_core.h"

namespace vl::fight {

/// A fight show on an empty stage, with a record of its callbacks.
class MatchTest : public testing::Test {
protected:
    // Runs before the members go, so the stage is emptied while the runtime is still there.
    ~MatchTest() override { stage().clear(); }

    /// Side 1 wins, with 750 left.
    static FightScript fourRounds() {
        // Side 2 loses 300 + 700 = 1000 and side 1 loses 250, which leaves 750. The second number
        // of a round is the one reported; it skips 4, so a test can tell it from the round's
        // position.
        return {.rounds = {{1, 1, 300}, {0, 2, 0}, {2, 3, 250}, {1, 5, 700}},
                .WINNER = 1,
                .player1 = {1000},
                .player2 = {250}};
    }

    static FightScript ties(int count) {
        // Every round reports the same number, so a test counts the entries "1".
        return {.rounds = std::vector<FightScript::Round>(count, {0, 1, 0})};
    }

    void start(FightScript script, const std::function<void(FightShowOptions&)>& adjust = {}) {
        FightShowOptions options = sampleMatch(std::move(script));
        options.gender1 = "RYX";
        options.gender2 = "SENATRIX";
        options.stageName = "Lobby";
        options.seed = 3;
        options.fightstart = [this] { calls << "fightstart"; };
        options.makefightmove = [this](int index, bool noAnimation) {
            calls << QString::number(index) + (noAnimation ? "!" : "");
        };
        options.onScreenshotBegin = [this] { calls << "screenshot"; };
        options.gameover = [this] { calls << "gameover"; };
        // Comes after the defaults, so a test can replace any of them, the logging callbacks
        // included.
        call(adjust, options);
        calls.clear();
        show = showMatch(std::move(options));
    }

    /// Runs the countdown of the started match, and takes both fighters over, that far apart.
    void takeOver(double distance) {
        for (const int side : {1, 2}) {
            // The match owns the puppet; the plain pointer kept here is good only as long as that
            // match holds it.
            auto puppet = std::make_unique<Presses>();
            puppets_[side - 1] = puppet.get();
            match().setEngine(side, std::move(puppet));
        }
        runUntilCall("fightstart");
        // Has to follow the countdown, which leaves the fighters at spots of its own. If the fight
        // has already started, the wait above returns at once.
        place(distance);
    }

    void place(double distance) {
        state(1).x = -distance / 2;
        state(2).x = distance / 2;
    }

    AiCommand& held(int side) { return puppets_[side - 1]->command; }

    /// For one frame.
    void press(int side, AiCommand command) {
        held(side) = command;
        loop().advance();
        // Also drops whatever was held on that side before.
        held(side) = {};
    }
    void press(int side, ATTACKS action) { press(side, {.actionbtn = action}); }

    /// Gives the milliseconds that it took.
    double runUntil(const std::function<bool()>& condition, double limitMs = 120000) {
        // A condition that already holds takes no time. Running out of time fails the test but
        // doesn't stop it.
        const double start = loop().elapsedMs();
        while (!condition() && loop().elapsedMs() - start < limitMs)
            loop().advance();
        EXPECT_TRUE(condition()) << "after " << qPrintable(calls.join(' '));
        return loop().elapsedMs() - start;
    }
    double runUntilCall(const QString& name) {
        return runUntil([&] { return calls.contains(name); });
    }
    double runUntilIn(int side, Anim anim) {
        return runUntil([&] { return state(side).lastAnimationState == anim; }, 10000);
    }

    Match& match() const { return show->match(); }
    FighterState& state(int side) const { return match().fighter(side).state; }
    void forgetSounds() { speaker_->played.clear(); }
    // The slash keeps out files whose names merely end the same way.
    int timesPlayed(const QString& sound) const { return int(speaker_->played.filter('/' + sound).size()); }

private:
    // Stands before the core, whose construction sets it; declared after, it would be reset to
    // null.
    SilentSpeaker* speaker_ = nullptr;
    std::array<Presses*, 2> puppets_{};

protected:
    TestCore core{{.adjust = [this](Runtime::Options& options) {
        speaker_ = static_cast<SilentSpeaker*>(options.device.speaker.get());
    }}};
    NRV_Globals globals;
    Weak<FightShow> show;
    QStringList calls;
};

}  // namespace vl::fight
