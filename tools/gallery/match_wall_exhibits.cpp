// Fighters at the edges of the stage and of their health, where the view has to hold them whole.

#include "drive/sample_match.h"
#include "fight/match/match.h"
#include "gallery/gallery.h"

namespace vl {
namespace {

using namespace fight;

constexpr double kLongestWaitMs = 60000;

/// Presses whatever it is given, every tick or only once.
struct Presses : FighterAI {
    enum class Times { Always, Once };

    explicit Presses(AiCommand command, Times times = Times::Always) : command(command), times(times) {}
    AiCommand get_move(const FighterSnapshot&, const FighterSnapshot&) override {
        return times == Times::Once ? std::exchange(command, {}) : command;
    }
    AiCommand command;
    Times times;
};

Match& startMatch(FightScript script, const QString& left, const QString& right) {
    FightShowOptions options = sampleMatch(std::move(script));
    options.gender1 = left;
    options.gender2 = right;
    options.stageName = "Boxing Ring";
    options.tracking1 = true;
    options.seed = 4;
    return showMatch(std::move(options)).match();
}

/// The broadest stance and one that reaches far back, each backed against a wall, both ways round.
const Exhibit pressedAtTheWalls(
    "match-walls",
    [](Gallery& gallery) {
        for (const auto& [left, right] :
             {std::pair("BRAWNY ZEV BOLT", "HAILSTRIKE"), {"HAILSTRIKE", "BRAWNY ZEV BOLT"}}) {
            Match& match = startMatch({.WINNER = 1}, left, right);
            gallery.waitUntil([&] { return match.gameState() == GAME_STATE_PLAY; }, kLongestWaitMs);
            match.setEngine(1, std::make_unique<Presses>(AiCommand{.dpad = MOVES::LEFT}));
            match.setEngine(2, std::make_unique<Presses>(AiCommand{.dpad = MOVES::RIGHT}));
            gallery.wait(4000);
            match.setEngine(1, std::make_unique<Presses>(AiCommand{}));
            match.setEngine(2, std::make_unique<Presses>(AiCommand{}));
            gallery.wait(1500);
            gallery.snap(QString(left).toLower().replace(' ', '-') + "-on-the-left");
            stage().clear();
        }
    },
    Exhibit::Schemes::DarkOnly);

/// A grapple deals its round again on landing, which takes the loser below nothing; the band shows 0.
const Exhibit grappleFinish(
    "match-grapple-finish",
    [](Gallery& gallery) {
        Match& match =
            startMatch({.rounds = {{1, 1, 1000}}, .WINNER = 1, .player1 = {1000, 1}}, "RYX", "SENATRIX");
        gallery.waitUntil([&] { return match.gameState() == GAME_STATE_PLAY; }, kLongestWaitMs);
        match.setEngine(1, std::make_unique<Presses>(AiCommand{}));
        match.setEngine(2, std::make_unique<Presses>(AiCommand{}));
        gallery.wait(500);
        match.fighter(1).state.x = -70;
        match.fighter(2).state.x = 70;
        match.setEngine(
            1, std::make_unique<Presses>(AiCommand{.actionbtn = ATTACKS::PUNCH}, Presses::Times::Once));
        gallery.waitUntil([&] { return match.fighter(2).state.health < 0; }, kLongestWaitMs);
        gallery.wait(400);
        gallery.snap("landed");
    },
    Exhibit::Schemes::DarkOnly);

}  // namespace
}  // namespace vl
