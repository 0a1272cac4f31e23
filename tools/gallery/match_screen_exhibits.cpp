// A match on screens of every shape: the widest view, a body flung as the view glides out, the share picture
// of a finish at a wall, and a body knocked up in mid-leap.

#include "drive/sample_match.h"
#include "engine/base/loop.h"
#include "fight/match/match.h"
#include "gallery/gallery.h"

namespace vl {
namespace {

using namespace fight;

constexpr double kLongestWaitMs = 60000;
constexpr quint64 kSeed = 4;

/// Frames a tenth of a second apart, while the view widens.
constexpr int kGlideFrames = 8;
constexpr int kFramesApart = 3;

/// From a combo's start, through its victim's leap and knock-up, to the victim on the ground.
constexpr int kKnockUpFrames = 16;

Match& startAndTakeOver(Gallery& gallery, FightScript script, const char* left, const char* right,
                        const char* stageName) {
    Match& match = startMatch(std::move(script), left, right, stageName, kSeed);
    gallery.waitUntil([&] { return match.gameState() == GAME_STATE_PLAY; }, kLongestWaitMs);
    match.setEngine(1, std::make_unique<Presses>());
    match.setEngine(2, std::make_unique<Presses>());
    // Until the fighters have faded in.
    gallery.wait(600);
    return match;
}

/// Both fighters pressed against the walls, as far apart as they go.
void showWalls(Gallery& gallery) {
    Match& match = startAndTakeOver(gallery, {.WINNER = 1}, "BRAWNY ZEV BOLT", "HAILSTRIKE", "Pier");
    match.setEngine(1, std::make_unique<Presses>(AiCommand{.dpad = MOVES::LEFT}));
    match.setEngine(2, std::make_unique<Presses>(AiCommand{.dpad = MOVES::RIGHT}));
    gallery.wait(6000);
    gallery.snap("at-the-walls");
    stage().clear();
}

/// A combo, whose last blow flings its victim high and back, as the view glides out.
void showGlide(Gallery& gallery) {
    Match& match =
        startAndTakeOver(gallery, {.rounds = std::vector<FightScript::Round>(9, {1, 1, 10}), .WINNER = 1},
                         "RYX", "SENATRIX", "Lobby");
    match.fighter(2).state.x = 190;
    match.fighter(1).state.x = -190;
    gallery.wait(1500);
    match.setEngine(
        1, std::make_unique<Presses>(AiCommand{.actionbtn = ATTACKS::PUNCH_COMBO}, Presses::Times::Once));
    for (int picture = 1; picture <= kGlideFrames; ++picture) {
        for (int frame = 0; frame < kFramesApart; ++frame)
            loop().advance();
        gallery.snap(QString("glide-%1").arg(picture));
    }
    stage().clear();
}

/// A combo that its victim leaps to clear: the first blows pass under the leap, and the last knocks the body
/// up from high in the air, as the view glides out to hold its rise and fall.
void showKnockUpInTheAir(Gallery& gallery) {
    Match& match =
        startAndTakeOver(gallery, {.rounds = std::vector<FightScript::Round>(9, {1, 1, 10}), .WINNER = 1},
                         "RYX", "SENATRIX", "Lobby");
    // Only from about this far apart do the combo's first blows miss the leap and its last one reach it: from
    // nearer, an earlier blow catches the leap low, and from farther, the last falls short.
    match.fighter(2).state.x = 350;
    match.fighter(1).state.x = -350;
    gallery.wait(1500);
    match.setEngine(
        1, std::make_unique<Presses>(AiCommand{.actionbtn = ATTACKS::PUNCH_COMBO}, Presses::Times::Once));
    const FighterState& victim = match.fighter(2).state;
    std::optional<double> struckAt;
    for (int frame = 0; frame < kKnockUpFrames * kFramesApart; ++frame) {
        // A leap four frames into the combo rises over its first blows and comes down into its last.
        if (frame == 4)
            match.setEngine(2,
                            std::make_unique<Presses>(AiCommand{.dpad = MOVES::JUMP}, Presses::Times::Once));
        loop().advance();
        if (!struckAt && victim.lastAnimationState == Anim::DamageCombo2)
            struckAt = victim.y;
        if (frame % kFramesApart == kFramesApart - 1)
            gallery.snap(QString("knock-up-in-the-air-%1").arg(frame / kFramesApart + 1));
    }
    if (!struckAt || *struckAt >= victim.baseY)
        gallery.fail("the combo's last blow did not knock its victim up in the air");
    stage().clear();
}

/// A finisher that fells the loser against its wall, as the share picture takes it.
void showSharePicture(Gallery& gallery) {
    Match& match = startAndTakeOver(gallery, {.rounds = {{1, 1, 1000}}, .WINNER = 1}, "RYX",
                                    "BRAWNY ZEV BOLT", "Boxing Ring");
    match.fighter(2).state.x = match.arena().rightWall();
    match.fighter(1).state.x = match.arena().rightWall() - 250;
    match.fighter(1).aForceDamage = true;
    gallery.waitUntil([&] { return bool(match.capture()); }, kLongestWaitMs);
    gallery.snap(match.capture(), "share-picture");
    gallery.waitUntil([&] { return match.gameState() == GAME_STATE_RESULT; }, kLongestWaitMs);
    gallery.wait(2500);
    gallery.snap("last-scene");
    stage().clear();
}

void showScreen(Gallery& gallery) {
    showWalls(gallery);
    showGlide(gallery);
    showSharePicture(gallery);
    showKnockUpInTheAir(gallery);
}

Driver::Options on(QSizeF screen) {
    return {.start = Driver::Start::EmptyStage, .screen = {.size = screen}};
}

const Exhibit tall("match-640x1385", on({640, 1385}), showScreen, Exhibit::Schemes::DarkOnly);
const Exhibit shortScreen("match-640x960", on({640, 960}), showScreen, Exhibit::Schemes::DarkOnly);
const Exhibit hd("match-720x1280", on({640, 1280 * 640.0 / 720}), showScreen, Exhibit::Schemes::DarkOnly);
const Exhibit broad("match-1280x960", on({1280, 960}), showScreen, Exhibit::Schemes::DarkOnly);

}  // namespace
}  // namespace vl
