// The parts of the fight show, each by itself on a stage.

#include "core/metrics.h"
#include "fight/effects/fight_effect.h"
#include "fight/effects/player_bubble_text.h"
#include "fight/effects/stone_cracks_effect.h"
#include "fight/effects/throwing_weapon.h"
#include "fight/fighter/move_choice.h"
#include "fight/fighter/player.h"
#include "fight/kit/buttons.h"
#include "fight/kit/globals.h"
#include "fight/kit/sheets.h"
#include "fight/kit/splash.h"
#include "fight/kit/widgets.h"
#include "fight/overlays/backdrops.h"
#include "fight/overlays/overlay_ambient.h"
#include "fight/overlays/overlay_game_countdown.h"
#include "fight/overlays/overlay_game_info.h"
#include "fight/overlays/overlay_game_result.h"
#include "fight/overlays/overlay_player_indicator.h"
#include "fight/overlays/overlay_rvalden_special_move.h"
#include "fight/rules/character_data.h"
#include "fight/rules/weapon_data.h"
#include "gallery/gallery.h"

namespace vl::fight {
namespace {

constexpr auto kOnce = Exhibit::Schemes::DarkOnly;
constexpr double kStreetBottom = 800;
constexpr double kZoom = 0.75;
constexpr double kWindAboveStreet = 340;

/// Puts up a street, and gives a layer whose origin is the middle of the fighters' ground line.
Group& addStreet(const StageSpec& spec = BG_SPEC()[1]) {
    stage().add<Rect>(metrics().screenSize(), kBlack).at(metrics().centre());
    // The street picture's bottom lies 96 below the group's origin, and the group is scaled by
    // 0.75, so 72 on the screen. The origin goes to 800 - 72 = 728, which puts the picture's
    // bottom at 800.
    auto& street = stage().add<Group>().at(metrics().ScreenCenterX, kStreetBottom - 96 * kZoom).scaled(kZoom);
    street.add<Image>(spec.streetPicture(), kStreetWidth, spec.STREET_HEIGHT)
        .anchored(anchor::bottom)
        .atY(96);
    // The same 96 as above: fight code reads the street's place from this shared state, so the two
    // must agree.
    NG().streetY = 96;
    // A child of the scaled group, so what is put here is in fight units, and parent() is the
    // group that holds the scale.
    return street.add<Group>();
}

/// Runs frames, and steps the part in each as a match would.
template <class Part>
void run(Gallery& gallery, Part& part, double ms) {
    // The frame handler hangs on this local and refers to the part, so it has to end with this
    // call. Between two runs the part isn't stepped, which lets a picture be taken at a known
    // moment.
    Owner frames;
    frames.onFrame([&part] { part.Update(); });
    gallery.wait(ms);
}

const Exhibit stages(
    "fight-stage",
    [](Gallery& gallery) {
        for (const StageSpec& spec : BG_SPEC()) {
            stage().clear();
            // Replaces the usual zoom, so that the street's whole width fits the screen. A street
            // name such as "Old Town" would give the view "old-town".
            addStreet(spec).parent()->setScale(metrics().ScreenWidth / kStreetWidth);
            gallery.snap(QString(spec.name).toLower().replace(' ', '-'));
        }
    },
    kOnce);

const Exhibit props(
    "fight-props",
    [](Gallery& gallery) {
        Group& layer = addStreet();
        overlay_ambient ambient({.leftEdge = -400, .rightEdge = 588});
        using enum overlay_ambient::Type;
        ambient.Create(layer, coke);
        // In a match the wind blows about as high above the street as here.
        Group& wind = layer.add<Group>().atY(-kWindAboveStreet);
        // These drift in the wind's own layer, above the street, while the can lies on the ground
        // layer.
        for (auto type : {leaf, leaf, leaf, newspaper})
            ambient.Create(wind, type);
        layer.add<overlay_player_indicator>().atX(200).Update(0, IS_FACING_LEFT);
        run(gallery, ambient, 800);
        gallery.snap("street");

        // A full-screen rectangle hides the street scene, so the second picture starts from a
        // plain sky without clearing the stage.
        stage().add<Rect>(metrics().screenSize(), Color::rgb(90, 150, 210)).at(metrics().centre());
        stage().add<overlay_dockAndWheel>().at(640, 300);
        // The stage keeps the audience after this line; run() only steps it for a second.
        run(gallery, stage().add<overlay_audience>({.leftX = 0, .rightX = 640, .bottomY = 1000}), 1000);
        gallery.snap("backdrops");
    },
    kOnce);

const Exhibit countdown(
    "fight-countdown",
    [](Gallery& gallery) {
        stage().add<Rect>(metrics().screenSize(), kBlack).at(metrics().centre());
        auto& overlay = stage().add<overlay_game_countdown>({.player = {"Pixel Pantry", "Orbit Workshop"}});
        overlay.show();
        run(gallery, overlay, 2200);
        gallery.snap("names");
        // Continues the same countdown, so the title is taken 2900 ms after its start.
        run(gallery, overlay, 700);
        gallery.snap("title");
        // The first countdown has to go before the second is put up in the same place.
        overlay.clean();
        // Names far too long for their space, one in Latin letters and one in Arabic, show how the
        // text is made to fit.
        auto& long_names = stage().add<overlay_game_countdown>(
            {.player = {"The Most Extraordinarily Long Channel Name Anyone Chose",
                        "قناة الطبخ المنزلي السريع والسهل للعائلة كلها"}});
        long_names.show();
        run(gallery, long_names, 2200);
        gallery.snap("long-names");
    },
    kOnce);

const Exhibit results(
    "fight-result",
    [](Gallery& gallery) {
        addStreet();
        for (const auto& [result, name] : {std::pair(IS_WIN, "win"), {IS_LOSE, "lose"}, {IS_DRAW, "draw"}}) {
            auto& overlay = stage().add<overlay_game_result>({.userCondition = result});
            // A plain wait and not run(): the gallery doesn't step this overlay.
            gallery.wait(600);
            gallery.snap(name);
            overlay.clean();
        }
    },
    kOnce);

const Exhibit hit(
    "fight-hit",
    [](Gallery& gallery) {
        Group& layer = addStreet();
        auto& hud = stage().add<overlay_game_info>({}).at(metrics().ScreenCenterX, kStreetBottom);
        for (int side : {1, 2}) {
            hud.SetCharIcon(side, stage().add<Circle>(52, Picture::resource("app_icon.png")));
            // One bar is high and the other low, to show both looks. They are set at once, because
            // nothing here steps the display to move them.
            hud.SetHealthBar(side, side == 1 ? 700 : 140, overlay_game_info::Change::AtOnce,
                             overlay_game_info::Number::Shown);
        }
        hud.SetRageBar(1, RAGE.MAX / 2);
        FightEffects effects;
        // Four texts on a side, asked for in the same moment, show how they share the space. The
        // last argument is a count, which differs by side: 12 on one and 3 on the other.
        for (HitText text : {HitText::firsthit, HitText::critical, HitText::combo, HitText::powerkick})
            effects.ShowTextEffect(stage().top(), 1, text, 12);
        for (HitText text : {HitText::amazing, HitText::counter, HitText::combo, HitText::powerpunch})
            effects.ShowTextEffect(stage().top(), 2, text, 3);
        effects.NewFloatDamageText(layer, {160, -280}, 70);
        effects.ShowDustEffect(layer, -200, kDustLift);
        // The texts, the damage figure and the dust get a start of 150 ms. The splash, the hit and
        // the particles come after it, so the first picture shows them 100 ms old and the others
        // 250 ms old.
        run(gallery, effects, 150);
        effects.ShowSplashEffect(layer, {.point = {60, -180}});
        effects.ShowHitEffect(layer, {-160, 0}, IS_FACING_RIGHT, Anim::PunchHeavy, 1);
        effects.ShowParticleEffect(layer, {.point = {60, -180}});
        run(gallery, effects, 100);
        gallery.snap();
        // Added last, so that the first picture is free of it. The star is then 200 ms old, and
        // the texts 450 ms.
        effects.SpecialMoveScreenEffect();
        run(gallery, effects, 200);
        gallery.snap("star");
    },
    kOnce);

const Exhibit splashes(
    "fight-splash",
    [](Gallery& gallery) {
        Group& layer = addStreet();
        FightEffects effects;
        // Takes the splash by value, so it can set the common point without touching the caller's.
        // The reset at the end keeps one splash out of the next picture.
        const auto show = [&](const QString& name, Splash splash, double ms) {
            splash.point = {0, -200};
            effects.ShowSplashEffect(layer, splash);
            run(gallery, effects, ms);
            gallery.snap(name);
            effects.Reset();
        };
        show("guard", {.isBlocked = true}, 100);
        show("special", {.specialOwner = "RYX"}, 100);
        using enum WeaponEffect;
        for (const auto& [effect, name] :
             {std::pair(sledgeHammer, "hammer"), {lightsaber, "saber"}, {sword, "sword"}}) {
            // The splash holds only a pointer to this weapon. That is enough, as show() runs,
            // snaps and resets before the weapon goes out of scope.
            const Weapon weapon{.EFFECT = {effect}};
            show(name, {.swingWeapon = &weapon}, 100);
        }
        for (const auto& [effect, name] : {std::pair(bigGlass, "glass"),
                                           {explode, "explosion"},
                                           {fireex, "metal"},
                                           {wetsplash, "wet"},
                                           {potion, "potion"}}) {
            // The same kind of weapon as above, but passed as thrown and not as swung. These are
            // given 230 ms and not 100 before the picture.
            const Weapon weapon{.EFFECT = {effect}};
            show(name, {.thrownWeapon = &weapon}, 230);
        }
        // Shared fight state, so it is set only after the other splashes have been taken.
        NG().isPartyMode = true;
        show("confetti", {}, 300);
    },
    kOnce);

const Exhibit fighterEffects(
    "fight-aura",
    [](Gallery& gallery) {
        Group& layer = addStreet();
        FightEffects effects;
        effects.NewRageEffect(layer, layer);
        effects.SetRageVisibility(FightEffects::Aura::Shown);
        effects.NewCursorEffect(layer, {100, -700});
        Owner charging;
        // The hold effect is asked for in every frame, as while a player keeps the button down,
        // and so builds up during the wait.
        charging.onFrame([&] { effects.UpdateHoldPowerEffect(layer, {-280, -200}); });
        gallery.wait(1700);
        gallery.snap();
        // Takes the aura and the cursor away, so that the next picture shows the puff and the
        // cracks without them.
        effects.clean();
        effects.NewPuff(layer, {0, 0});
        effects.CreateBrokenScreenEffect(stage().top());
        gallery.wait(200);
        gallery.snap("puff-and-broken-screen");
    },
    kOnce);

const Exhibit items(
    "fight-item",
    [](Gallery& gallery) {
        Group& layer = addStreet();
        throwing_weapon launcher(metrics().ScreenWidth);
        // Launches one item, takes it in flight and removes it, so each picture holds a single
        // launch. The time picks the moment: quick items are taken at 60 or 100 ms, slow ones at
        // up to 600.
        const auto show = [&](const QString& name, const QString& id, const ItemLaunchData& data, double ms) {
            launcher.Create(data, {id, 1, IS_FACING_RIGHT}, layer);
            run(gallery, launcher, ms);
            gallery.snap(name);
            launcher.RemoveAll();
        };
        // The item's name comes from the character's own data, so a special renamed there is still
        // found here.
        const auto special = [](const QString& id, double x) {
            return ItemLaunchData{
                .x = x, .specialItemName = character_data::character(id).SPECIAL_MOVE_NAME, .intValue = 1};
        };
        // The only launch by weapon index; those below name their item.
        show("weapon", "RYX", {.x = -200, .y = -200, .indexWeapon = 1}, 100);
        show("pixel-drops", "VARNO QBX", {.x = -300, .specialItemName = animName(Anim::VariationPixelDrops)},
             600);
        show("glove", "ZEV MAGNATE", {.x = -300, .specialItemName = animName(Anim::VariationPunchGun)}, 60);
        show("stampede", "SANTA", {.x = -300, .specialItemName = animName(Anim::VariationSanta)}, 300);
        for (const QString id : {"OSWIN TRAMBLE", "HAILSTRIKE", "VARNO QBX", "SENATRIX"})
            show(id.toLower().replace(' ', '-'), id, special(id, -300), 100);
        show("kid", "ZEV RAMBLERS", special("ZEV RAMBLERS", -300), 600);
        // These two start at x 0, the middle of the street, and not at the left like the specials
        // above.
        show("safe", "ZEV MAGNATE", special("ZEV MAGNATE", 0), 600);
        show("gift", "SANTA", special("SANTA", 0), 560);
    },
    kOnce);

/// A fighter's special, shown alone in place as on the fighter pages, at six moments: three side by side, the
/// left one begun first, and the same three later.
void snapSpecial(Gallery& gallery, const QString& id) {
    constexpr int kFramesApart = 6;
    Group& layer = addStreet();
    // Declared before the frame owner, so it is destroyed after it: the handler below can't meet
    // fighters that are gone.
    std::vector<std::unique_ptr<player>> fighters;
    Owner frames;
    int frame = 0;
    frames.onFrame([&] {
        // Fighters join at frames 0, 6 and 12, at x -260, 0 and 260.
        if (frame % kFramesApart == 0 && fighters.size() < 3) {
            const double x = -260 + 260 * double(fighters.size());
            fighters.push_back(std::make_unique<player>(
                layer, player::Options{.id = id, .basePosition = {x, 0}, .simpleAnimation = {true, {}}}));
        }
        for (size_t i = 0; i < fighters.size(); ++i) {
            player& fighter = *fighters[i];
            // Each fighter is told to attack in one frame only, the one in which it was made:
            // index 2 at frame 12. In later frames no action is given, and the special plays on
            // from the fighter's state.
            const auto action =
                frame == int(i) * kFramesApart ? std::optional(ATTACKS::SPECIAL) : std::nullopt;
            fighter.update_2({.state = determine_move(fighter.state, MOVES::IDLE, action, {})}, nullptr);
        }
        // Raised after both steps, so that joining and attacking see the same frame number.
        ++frame;
    });
    const QString name = id.toLower().replace(' ', '-');
    // 3 * 6 frames at 30 a second are 600 ms. By then the fighters are about 18, 12 and 6 frames
    // into their specials, and after the second wait 36, 30 and 24: six moments, evenly spaced.
    gallery.wait(3 * kFramesApart * 1000.0 / 30);
    gallery.snap(name + "-begun");
    gallery.wait(3 * kFramesApart * 1000.0 / 30);
    gallery.snap(name + "-later");
}

const Exhibit specials(
    "fight-special",
    [](Gallery& gallery) {
        for (const QString& id : character_data::CHARACTER_SELECT_LIST()) {
            snapSpecial(gallery, id);
            // The fighters were destroyed when snapSpecial() returned, so the stage can drop their
            // street now.
            stage().clear();
        }
    },
    kOnce);

const Exhibit sideShows(
    "fight-extras",
    [](Gallery& gallery) {
        Group& layer = addStreet();
        player_bubble_text bubbles;
        bubbles.Create(player_bubble_text::Type::ohno, IS_FACING_LEFT, layer.add<Group>().at(-150, -150));
        bubbles.Create(player_bubble_text::Type::hoho, IS_FACING_RIGHT, layer.add<Group>().at(150, -150));
        ramblers_kids_display_mode kids;
        // The kids come 150 ms apart, so in the picture the first has been there for 600 ms and
        // the last for 150. The bubbles are stepped throughout.
        for (int x : {-400, -200, 0, 200}) {
            kids.CreateKid(x, layer, 0);
            run(gallery, bubbles, 150);
        }
        gallery.snap("bubbles-and-kids");
        layer.clear();
        auto& cracks = stage().add<stone_cracks_effect>({.point = QPointF(320, 700)});
        cracks.show();
        run(gallery, cracks, 500);
        gallery.snap("stone-cracks");
    },
    kOnce);

const Exhibit finisher(
    "fight-finisher",
    [](Gallery& gallery) {
        stage().add<overlay_rvalden_special_move>({}).at(metrics().centre());
        // The times follow the scene's own course. After the command has appeared they count from
        // that moment, so a delay before it doesn't shift them: the meteor comes 3600 ms later and
        // the explosion 5650 ms later.
        gallery.wait(5750);
        gallery.snap("blows");
        gallery.waitFor("FINISH HIM!!", 15000);
        gallery.wait(600);
        gallery.snap("command");
        gallery.wait(3000);
        gallery.snap("meteor");
        gallery.wait(2050);
        gallery.snap("explosion");
    },
    kOnce);

const Exhibit widgets(
    "fight-kit-widgets",
    [](Gallery& gallery) {
        const ImageSheet& frames = sheet(kGameplayData2).getSheet();
        stage().add<NRV_Button>({.sheet = frames, .defaultFrame = 17, .overFrame = 18}).at(320, 100);
        stage().add<NRV_FlexibleButton>({.label = {{.text = "Play again", .fontSize = 32}}}).at(320, 230);
        stage().add<NRV_Label>({.text = "How to play", .fontSize = 28, .callBack = [] {}}).at(320, 340);
        gallery.snap();
        // Added after the first picture, so the spinner is seen over the same widgets.
        stage().add<NRV_Spinner>();
        gallery.snap("busy");
    },
    kOnce);

const Exhibit splashScene(
    "fight-kit-splash",
    [](Gallery& gallery) {
        stage().clear();
        // The scene has to be added under its name before gotoScene() can find it. The first
        // picture is taken at once, while the logo is up, and the second once the words have
        // followed.
        stage().scenes().add<NRV_Splash_Legacy>("splash");
        stage().scenes().gotoScene("splash", setParams({.splashType = SplashParams::Word::games}));
        gallery.snap("logo");
        gallery.wait(3000);
        gallery.snap("words");
    },
    kOnce);

}  // namespace
}  // namespace vl::fight
