// How a match is set up, counted down, paused and torn down.

#include "fight/match/match.h"

#include "core/metrics.h"
#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "fight/kit/globals.h"
#include "fight/overlays/overlay_game_countdown.h"
#include "fight/overlays/overlay_game_info.h"
#include "fight/rules/character_data.h"
#include "fight/rules/weapon_data.h"

namespace vl::fight {
namespace {

constexpr double kHudAboveCentre = 30;
constexpr double kMusicDelayMs = 150;
constexpr double kCoverFadeMs = 1000;
constexpr double kFighterFadeMs = 500;

Facing startingDirection(int side) {
    return side == 1 ? IS_FACING_RIGHT : IS_FACING_LEFT;
}

/// Starts the fight show's draws afresh, from the seed or else from the clock in whole seconds. It comes
/// before the match's first draw, that of its stage, so that a seeded match plays the same whatever ran
/// before it.
Random& reseededDraws(std::optional<quint64> seed) {
    fightRng().reseed(seed.value_or(now()));
    return fightRng();
}

// A name that matches no stage falls through to a draw, so the list must not be empty. A matching
// name makes no draw, which shifts the later draws of a seeded match.
const StageSpec& chooseStage(const QString& name) {
    const std::span<const StageSpec> stages = BG_SPEC();
    const auto named =
        std::ranges::find_if(stages, [&](const StageSpec& stage) { return name == stage.name; });
    return named != stages.end() ? *named : stages[fightRng().between(0, int(stages.size()) - 1)];
}

// Adds to the saved stock: weapon1 gives one randomly chosen common weapon, weapon2 two of each
// weapon the fighter can use, and weapon3 four of each. Other strings, the empty one included,
// change nothing. A weapon not yet in the map starts from zero.
void creditPrize(const QString& prize, const QString& fighterId) {
    std::map<int, int>& stock = NG().saveFile.weapondata;
    if (prize == "weapon1") {
        ++stock[weapon_data::RandomAddWeapons(1, weapon_data::WeaponType::common, {}, fightRng()).front()];
    } else if (prize == "weapon2" || prize == "weapon3") {
        for (const Weapon* weapon : weapon_data::getWeaponsForChar(fighterId))
            stock[weapon->FRAME_INDEX] += prize == "weapon2" ? 2 : 4;
    }
}

}  // namespace

// The members depend on each other, and C++ initializes them in the order the class declares them,
// not the order of this list. The options must be in place first; the playback's initializer then
// reseeds the draws, before the arena draws its stage and the corners draw their fighters. The
// corners also need the arena for its layer, ground and walls. The braces build corner 1 before
// corner 2, so fighter 1 is drawn first.
Match::Match(FightShow& show, FightShowOptions options)
    : show_(show),
      options_(std::move(options)),
      playback_(options_.FIGHT, reseededDraws(options_.seed)),
      arena_(show, {options_.width, options_.height}, chooseStage(options_.stageName)),
      corners_{makeCorner(1), makeCorner(2)},
      ui_(show.add<Group>()),
      flashLayer_(ui_.add<Group>()),
      hud_(ui_.add<overlay_game_info>({}).at(metrics().centre()).shifted(0, -kHudAboveCentre)),
      cover_(ui_.add<Rect>(metrics().screenSize(), kBlack).at(metrics().centre())),
      effects_(arena_.viewReach()) {
    NG().audio.init();
    NG().SceneGame_CheckBackToGame = guarded([this] { checkBackToGame(); });
    PrepareNewGame();
    startCountdown();
    onFrame([this] { tick_2(); });
}

Match::Corner Match::makeCorner(int side) const {
    const Facing direction = startingDirection(side);
    // Each fighter starts behind the centre as seen from its own facing, so that the two face each
    // other. With a ScreenCenterX of 400, side 1 stands at -200 and side 2 at 200.
    const QPointF start(-ahead(direction) * metrics().ScreenCenterX / 2, arena_.groundY());
    const QString& gender = side == 1 ? options_.gender1 : options_.gender2;
    return {.fighter = player(arena_.playerLayer(),
                              {.id = character_data::getRandomCharacter(gender, fightRng()),
                               .direction = direction,
                               .basePosition = start,
                               .leftWall = arena_.leftWall(),
                               .rightWall = arena_.rightWall(),
                               .isPlayerOne = side == 1,
                               .skin = options_.skin,
                               .headImage = side == 1 ? options_.head1Image : options_.head2Image}),
            .launcher = throwing_weapon(arena_.viewReach()),
            .input = {start.x(), start.y()}};
}

void Match::PrepareNewGame() {
    NG().run.after(kMusicDelayMs, [] { NG().audio.changeBGMVolume(BGMVOL_HIGH); });
    NG().isBigHead = false;
    effects_.Reset();
    arena_.prepare();
    for (const int side : {1, 2}) {
        player& fighter = this->fighter(side);
        const bool isTracked = side == 1 ? options_.tracking1 : options_.tracking2;
        fighter.Reset(startingDirection(side), HEALTH.MAX,
                      isTracked ? player::Indicator::Shown : player::Indicator::None);
        fighter.playerSkeleton.SetBigger(FighterBody::Change::AtOnce);
        // Invisible until startPlay fades the fighter in.
        fighter.texture.setAlpha(0);
        // The drawn character must have an AI profile, as value() does not accept a missing one.
        const ai_eniac::Options engine{.character = AI_Types::profile(fighter.state.ID).value()};
        setEngine(side, std::make_unique<ai_eniac>(engine, fightRng()));
    }
}

// The match stays paused behind the black cover while the countdown runs. Its end starts the
// cover's fade, and the end of that fade calls startPlay, so the state remains
// GAME_STATE_COUNTDOWN throughout both.
void Match::startCountdown() {
    state_ = GAME_STATE_COUNTDOWN;
    const auto uncover = [this] {
        animate(cover_, {.alpha = 0, .time = kCoverFadeMs, .onComplete = [this] { startPlay(); }});
    };
    countdown_ = ui_.add<overlay_game_countdown>(
        {.player = {options_.name1, options_.name2}, .onFinishAnimation = uncover});
    PauseGame();
    countdown_->show();
}

void Match::startPlay() {
    cover_.setVisible(false);
    for (Corner& corner : corners_)
        animate(corner.fighter.texture, {.alpha = 1, .time = kFighterFadeMs});
    ResumeGame();
    state_ = GAME_STATE_PLAY;
    countdown_.clean();
    // Called last, so that the callback finds the match already resumed and in play.
    call(options_.fightstart);
}

// Looping sounds are paused whatever follows. A match already paused makes no second click, and
// one with a fighter at zero health is not paused, so its ending can run on.
void Match::PauseGame() {
    for (Corner& corner : corners_)
        corner.fighter.sounds.pauseLoopingSFX();
    if (isPaused_ || playback_.health(1) <= 0 || playback_.health(2) <= 0)
        return;
    NG().audio.playSFX(SFX_BUTTON_CLICK);
    isPaused_ = true;
}

void Match::ResumeGame() {
    if (!std::exchange(isPaused_, false))
        return;
    for (Corner& corner : corners_)
        corner.fighter.sounds.resumeLoopingSFX();
}

void Match::checkBackToGame() {
    if (state_ == GAME_STATE_PLAY)
        PauseGame();
    // The prize is credited in any state, not just in play. Taking it with exchange empties the
    // field, so coming back again does not credit it twice.
    creditPrize(std::exchange(NG().notifcationPrize, {}), fighter(1).state.ID);
}

void Match::attachNameToPlayer(int side, Node& name, Node* profilePic) {
    corner(side).name = name;
    if (profilePic)
        hud_.SetCharIcon(side, *profilePic);
}

void Match::ko_game() {
    for (const int index : playback_.ko_game()) {
        // Tested on each pass, because the callback for one round may close the show before the
        // next is reported.
        if (!hasEnded())
            call(options_.makefightmove, index, true);
    }
}

void Match::clean() {
    end();
    effects_.clean();
    for (Corner& corner : corners_) {
        corner.launcher.clean();
        corner.fighter.clean();
    }
    // These globals outlive the match. The picture flag is set at the knockout and normally
    // cleared after the capture 200 ms later, so a match closed in between must clear it here.
    NG().gameOverTakingPicture = false;
    NG().streetY.reset();
}

}  // namespace vl::fight
