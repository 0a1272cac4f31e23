/*
 * Plays sample matches and takes pictures at telling moments. Each exhibit starts a match, waits
 * on a condition over its live state or over the pictures on screen, lets a set time pass and
 * snaps the view under a name. The waits run one after another on the same match, so they have to
 * stand in the order in which the moments come.
 */
#include "drive/sample_match.h"
#include "engine/base/loop.h"
#include "fight/kit/sheets.h"
#include "fight/match/match.h"
#include "fight/rules/character_data.h"
#include "gallery/gallery.h"
#include "platform/device.h"
#include "screens/compare/share_card.h"

namespace vl {
namespace {

using namespace fight;

constexpr double kLongestMatchMs = 300000;

// The pause is counted from when the moment is seen to hold, so ms sets how far into an effect the
// picture is taken.
void snapAfter(Gallery& gallery, const std::function<bool()>& moment, double ms, const QString& view) {
    gallery.waitUntil(moment, kLongestMatchMs);
    gallery.wait(ms);
    gallery.snap(view);
}

const Exhibit wholeMatch(
    "match",
    [](Gallery& gallery) {
        Match& match = startMatch(sampleScript(1, 20, rng()), "RYX", "SENATRIX", "Pier");
        // References, so that the conditions below read the health as the fight changes it; copies
        // would stay as they were at the start.
        const FighterState& left = match.fighter(1).state;
        const FighterState& right = match.fighter(2).state;
        gallery.wait(2200);
        gallery.snap("countdown");
        snapAfter(
            gallery, [&] { return match.gameState() == GAME_STATE_PLAY; }, 500, "start");
        // The sum falls below two full bars as soon as either fighter is hurt, whichever lands the
        // first blow.
        snapAfter(
            gallery, [&] { return left.health + right.health < 2 * HEALTH.MAX; }, 130, "hit");
        snapAfter(
            gallery, [&] { return match.isGameOver(); }, 1200, "knockout");
        gallery.snap(match.capture(), "share");
        snapAfter(
            gallery, [&] { return match.gameState() == GAME_STATE_RESULT; }, 800, "result");
        // Read back from the saved file, so this shows the picture as it was stored, not the scene
        // on screen.
        gallery.snap(Picture::fromFile(device().files().path({Folder::Documents, kFightShareFile})),
                     "share-image");
        gallery.wait(2500);
        gallery.snap("share-card");
    },
    Exhibit::Schemes::DarkOnly);

const Exhibit matchEffects(
    "match-effects",
    [](Gallery& gallery) {
        // The inner function outlives this call, so it keeps its own copy of the picture's name.
        const auto isShowing = [&](const QString& picture) {
            return [&gallery, picture] { return gallery.sees(picture); };
        };
        FightShowOptions options =
            sampleMatch({.rounds = std::vector(99, FightScript::Round{2, 1, 5}), .WINNER = 2});
        options.gender2 = "ZEV MAGNATE";
        options.stageName = "Museum";
        options.seed = 1;
        Match& match = showMatch(std::move(options)).match();
        gallery.wait(5000);
        // No pause here: a single frame of an effect may be gone a moment later.
        snapAfter(gallery, isShowing(sheet(kEffectData3).frame("fx_punch4").name()), 0, "spark");
        snapAfter(
            gallery, [&] { return match.launcher(2).GetTotalWeaponInScreen() > 0; }, 30, "thrown-item");
        snapAfter(gallery, isShowing(sheet(kEffectData).frame("dust_6").name()), 0, "dust");
    },
    Exhibit::Schemes::DarkOnly);

/// Each fighter's special against a fighter that stands still, from its start to its end.
const Exhibit matchSpecials(
    "match-special",
    [](Gallery& gallery) {
        for (const QString& id : character_data::CHARACTER_SELECT_LIST()) {
            Match& match = startMatch(sampleScript(1, 20, rng()), id, "RYX", "Pier");
            gallery.waitUntil([&] { return match.gameState() == GAME_STATE_PLAY; }, kLongestMatchMs);
            match.fighter(1).state.x = -250;
            match.fighter(2).state.x = 250;
            match.setEngine(
                1, std::make_unique<Presses>(AiCommand{.actionbtn = ATTACKS::SPECIAL}, Presses::Times::Once));
            match.setEngine(2, std::make_unique<Presses>());
            const FighterState& left = match.fighter(1).state;
            const QString name = id.toLower().replace(' ', '-');
            // The three pictures come about 300, 800 and 1500 ms after the special is seen: 300,
            // then 500 and 700 more.
            snapAfter(
                gallery, [&] { return left.lastAnimationState == Anim::SpecialAttack; }, 300,
                name + "-begun");
            gallery.wait(500);
            gallery.snap(name + "-under-way");
            gallery.wait(700);
            gallery.snap(name + "-landed");
            stage().clear();
        }
    },
    Exhibit::Schemes::DarkOnly);

const Exhibit drawnMatch(
    "match-draw",
    [](Gallery& gallery) {
        Match& match = startMatch(sampleScript(FightScript::kTie, 20, rng()), "GIDEON LARCH", "PIP LOWRY",
                                  "Boxing Ring");
        snapAfter(gallery, [&] { return match.gameState() == GAME_STATE_RESULT; }, 1500, {});
    },
    Exhibit::Schemes::DarkOnly);

}  // namespace
}  // namespace vl
