// Fighters at the edges of the stage and of their health, where the view has to hold them whole.

#include "drive/sample_match.h"
#include "fight/match/match.h"
#include "gallery/gallery.h"

namespace vl {
namespace {

using namespace fight;

constexpr double kLongestWaitMs = 60000;

/// Each match here plays out the same whatever the gallery showed before it.
constexpr quint64 kSeed = 4;

/// The broadest stance and one that reaches far back, each backed against a wall, both ways round.
const Exhibit pressedAtTheWalls(
    "match-walls",
    [](Gallery& gallery) {
        for (const auto& [left, right] :
             {std::pair("BRAWNY ZEV BOLT", "HAILSTRIKE"), {"HAILSTRIKE", "BRAWNY ZEV BOLT"}}) {
            Match& match = startMatch({.WINNER = 1}, left, right, "Boxing Ring", kSeed);
            gallery.waitUntil([&] { return match.gameState() == GAME_STATE_PLAY; }, kLongestWaitMs);
            match.setEngine(1, std::make_unique<Presses>(AiCommand{.dpad = MOVES::LEFT}));
            match.setEngine(2, std::make_unique<Presses>(AiCommand{.dpad = MOVES::RIGHT}));
            gallery.wait(4000);
            match.setEngine(1, std::make_unique<Presses>());
            match.setEngine(2, std::make_unique<Presses>());
            gallery.wait(1500);
            gallery.snap(QString(left).toLower().replace(' ', '-') + "-on-the-left");
            stage().clear();
        }
    },
    Exhibit::Schemes::DarkOnly);

/// The share picture and the last scene of a match won by a finisher that fells the loser against its wall,
/// at either wall, and of a draw.
const Exhibit felledAtTheWalls(
    "match-felled-at-walls",
    [](Gallery& gallery) {
        const struct {
            int winner;
            const char* left;
            const char* right;
            const char* stage;
        } finishes[] = {{1, "RYX", "HAILSTRIKE", "Lobby"},
                        {2, "BRAWNY ZEV BOLT", "SENATRIX", "Boxing Ring"},
                        {0, "GIDEON LARCH", "OSWIN TRAMBLE", "Observatory"}};
        for (const auto& finish : finishes) {
            // A draw ends at its first hit.
            FightScript script{.WINNER = finish.winner};
            if (finish.winner != FightScript::kTie)
                script.rounds = {{finish.winner, 1, 1000}};
            Match& match = startMatch(script, finish.left, finish.right, finish.stage, kSeed);
            gallery.waitUntil([&] { return match.gameState() == GAME_STATE_PLAY; }, kLongestWaitMs);
            match.setEngine(1, std::make_unique<Presses>());
            match.setEngine(2, std::make_unique<Presses>());
            // Until the fighters have faded in.
            gallery.wait(600);
            const int loser = finish.winner == 1 ? 2 : 1;
            const int striker = otherSide(loser);
            const double wall = loser == 2 ? match.arena().rightWall() : match.arena().leftWall();
            match.fighter(loser).state.x = wall;
            match.fighter(striker).state.x = wall + (loser == 2 ? -250 : 250);
            match.fighter(striker).aForceDamage = true;
            const QString wallName =
                QString(finish.winner == FightScript::kTie ? "draw-" : "") + (loser == 2 ? "right" : "left");
            gallery.waitUntil([&] { return bool(match.capture()); }, kLongestWaitMs);
            gallery.snap(match.capture(), QString("at-the-%1-wall-share-picture").arg(wallName));
            // The share card comes in over the scene when the result is shown.
            gallery.waitUntil([&] { return match.gameState() == GAME_STATE_RESULT; }, kLongestWaitMs);
            gallery.snap(QString("at-the-%1-wall").arg(wallName));
            gallery.wait(2500);
            gallery.snap(QString("at-the-%1-wall-settled").arg(wallName));
            stage().clear();
        }
    },
    Exhibit::Schemes::DarkOnly);

/// A grapple deals its round again on landing, which takes the loser below nothing; the band shows 0.
const Exhibit grappleFinish(
    "match-grapple-finish",
    [](Gallery& gallery) {
        Match& match = startMatch({.rounds = {{1, 1, 1000}}, .WINNER = 1, .player1 = {1000, 1}}, "RYX",
                                  "SENATRIX", "Boxing Ring", kSeed);
        gallery.waitUntil([&] { return match.gameState() == GAME_STATE_PLAY; }, kLongestWaitMs);
        match.setEngine(1, std::make_unique<Presses>());
        match.setEngine(2, std::make_unique<Presses>());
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
