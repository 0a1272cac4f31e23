/*
 * Plays a timed cinematic as a chain in which each stage schedules the next. The screen turns
 * black, single blows lead into a series in the dark, a second series falls on the earth, and a
 * balloon then calls in the meteor. Space runs the part from the balloon to the explosion and
 * reports back through a callback, which starts the closing white-out. Sound and picture share the
 * effect volume: it sinks during the first series, rises again in the second, and sets the
 * strength of the flashes in the dark. Both volumes are read at the start and handed back at the
 * end.
 */
#include "fight/overlays/overlay_rvalden_special_move.h"

#include "core/metrics.h"
#include "engine/base/loop.h"
#include "engine/display/text.h"
#include "fight/kit/constants.h"
#include "fight/kit/globals.h"
#include "fight/kit/motions.h"
#include "fight/kit/pictures.h"
#include "fight/kit/sheets.h"
#include "fight/kit/utils.h"
#include "kit/base/screen_cover.h"

namespace vl::fight {
namespace {

constexpr QPointF kImpact{-20, -40};
constexpr double kQuietMusic = 0.05;
constexpr int kStars = 100;
constexpr int kTwinklingStars = 20;

/// A white disc that spreads from a point and fades.
void addShockwave(Group& group, QPointF point, double radius, double alpha, double time) {
    // The radius is the final one: the disc starts at a hundredth of it, so a radius of 400 opens
    // from 4.
    playAndRemove(group.add<Circle>(radius).at(point).scaled(0.01).withAlpha(alpha),
                  {{.scale = 1, .alpha = 0, .time = time}});
}

/// Moves a span that reaches beyond the screen back by half its length.
double pulledIn(double centre, double length, double screenLength) {
    // Coordinates count from the screen's centre. On a screen of 1000, a span of 200 centred at
    // 450 would reach 550, past the edge at 500, so its centre moves to 350.
    if (centre + length / 2 >= screenLength / 2)
        return centre - length / 2;
    // The same towards the other edge: a centre at -450 becomes -350, and one at 0 stays where it
    // is.
    return centre - length / 2 <= -screenLength / 2 ? centre + length / 2 : centre;
}

void addComicBalloon(Group& group, QPointF point) {
    auto& balloon =
        group.add<Image>(gamePicture("Fx_ComicBubble" + QString::number(fightRng().between(1, 5))));
    balloon.at(pulledIn(point.x(), balloon.width(), metrics().ScreenWidth),
               pulledIn(point.y(), balloon.height(), metrics().ScreenHeight));
    playAndRemove(balloon.scaled(0.7).withAlpha(0), {{.scale = 1.1, .alpha = 1, .time = 100},
                                                     {.scale = 0.9, .time = 60},
                                                     {.scale = 1, .time = 60},
                                                     {.alpha = 0, .time = 20, .delay = 100}});
}

// The sprite stays out of sight until its caller shows it and plays it.
Placed<Sprite>& addHiddenSprite(Group& group, const char* atlas, Sprite::Sequence sequence) {
    return group.add<Sprite>(sheet(atlas).getSheet(), std::vector{std::move(sequence)}).hidden();
}

}  // namespace

/// The earth among the stars, and what happens to it.
class overlay_rvalden_special_move::Space : public Group {
public:
    // The explosion and the balloon are children of the earth, so they share its jolts and its
    // trembling. When the explosion's frames end, it swells and fades while onExploded already
    // lets the owner go on.
    Space(const QString& command, Callback onExploded) {
        addStars();
        earth_ = &add<Group>();
        earth_->add<Image>(effectPicture("earth"), QSizeF(209, 209));
        explosion_ =
            &addHiddenSprite(*earth_, kEffectEarthExplosion, {"explode", Sprite::frameRange(1, 8), 450, 1})
                 .at(-100, -120);
        listen(explosion_->ended, [this, onExploded] {
            animate(*explosion_, {.scale = 1.5, .alpha = 0, .time = 1000});
            onExploded();
        });
        balloon_ = &earth_->add<Group>().atY(-120).scaled(0.1).withAlpha(0);
        balloon_->add<Image>(effectPicture("balon_kata"), QSizeF(159, 143));
        balloon_->add<Text>(command, TextStyle{DEFAULT_FONT, 25, kBlack}, TextFrame{.width = 130}).atY(-10);
    }

    void takeBlow() {
        addShockwave(*earth_, kImpact + scatter(1, 23), 50, 0.7, 250);
        // An earth away from its centre is still in the 100 ms jolt of an earlier blow. A second
        // jolt would fight with the first over the position, so this blow leaves only its
        // shockwave. The test for zero works because each jolt ends at exactly 0, 0.
        if (!earth_->position().isNull())
            return;
        const QPointF jolt = scatter(10, 15);
        playInTurn(*earth_, {{.x = jolt.x(), .y = jolt.y(), .time = 50}, {.x = 0, .y = 0, .time = 50}});
    }

    void giveCommand() {
        // The balloon pops up within 400 ms and can be read for another 1500 ms before the meteor
        // sets off.
        playInTurn(*balloon_,
                   {{.scale = 1.2, .alpha = 1, .time = 200},
                    {.scale = 0.9, .time = 100},
                    {.scale = 1.1, .time = 100}},
                   [this] { after(1500, [this] { sendMeteor(); }); });
    }

private:
    void addStars() {
        const QSize screen = metrics().screenSize().toSize();
        for (int i = 0, twinkling = 0; i < kStars; ++i) {
            const double alpha = fightRng().between(3, 7) / 10.0;
            auto& star = add<Circle>(1).withAlpha(alpha);
            star.at({fightRng().between(1, screen.width()) - screen.width() / 2.0,
                     fightRng().between(1, screen.height()) - screen.height() / 2.0});
            // Only stars with an alpha of 0.5 or less reach the counter, so the first 20 dim ones
            // twinkle and the rest keep still.
            if (alpha > 0.5 || ++twinkling > kTwinklingStars)
                continue;
            // From 240 to 420 ms. A cycle takes four units: one to brighten, two at full strength
            // and one to dim, so 960 ms at the shortest.
            const double unit = 30 * fightRng().between(8, 14);
            playForever(star,
                        {{.alpha = 1, .time = unit}, {.alpha = alpha, .time = unit, .delay = 2 * unit}});
        }
    }

    void sendMeteor() {
        animate(*balloon_, {.scale = 0.1, .time = 300});
        // Waits 200 ms so that the fade ends together with the shrinking, at 300 ms.
        animate(*balloon_, {.alpha = 0, .time = 100, .delay = 200});

        auto& meteor = addHiddenSprite(*this, kEffectMeteor, {"meteor", Sprite::frameRange(1, 4), 200});
        // On a screen 1000 wide this is x = -900, well beyond the left edge at -500.
        meteor.at(100 - metrics().ScreenWidth, -400).scaled(1.2).setVisible(true);
        meteor.play();
        after(300, [] { NG().audio.loadPlaySFX(LOAD_METEOR); });
        // The meteor keeps its size for the first half of its flight and shrinks in the second,
        // reaching 0.1 just as it arrives at 3000 ms.
        animate(meteor, {.scale = 0.1, .time = 1500, .delay = 1500});
        playAndRemove(meteor, {{.x = kImpact.x(), .y = kImpact.y(), .time = 3000}});
        after(3300, [this] { explode(); });
    }

    void explode() {
        addShockwave(*this, kImpact, 100, 0.7, 200);
        after(50, [this] {
            NG().audio.loadPlaySFX(LOAD_RAMBLERS_KID_HEAVY_BOOM);
            explosion_->setVisible(true);
            explosion_->play();
            // The trembling has no end of its own here. It goes on behind the rising white until
            // whiteOut cleans the whole space.
            every(20, [this] { earth_->setPosition(scatter(2, 4)); });
        });
    }

    Group* earth_;
    Sprite* explosion_;
    Group* balloon_;
};

overlay_rvalden_special_move::overlay_rvalden_special_move(Options options)
    : options_(std::move(options)),
      effectVolume_(NG().saveFile.SFX_VOL),
      musicVolume_(NG().saveFile.BGM_VOL) {
    add<QV_ScreenCover>({.dark = 0.1}).at(0, 0);
    auto& black = add<Rect>(metrics().screenSize(), kBlack).withAlpha(0);
    space_ =
        &add<Space>(options_.opponent ? "FINISH HER!!" : "FINISH HIM!!", [this] { whiteOut(); }).withAlpha(0);
    white_ = &add<Rect>(metrics().screenSize(), kWhite).withAlpha(0);

    // Both volumes were stored in the initialiser list, before this line quiets the music, so
    // onClean hands back the original ones.
    NG().audio.changeBGMVolume(kQuietMusic);
    animate(black, {.alpha = 1, .time = 1000, .onComplete = [this] { beginBlows(); }});
}

// The volumes last for the run, so even a cinematic that is cut short must hand them back.
void overlay_rvalden_special_move::onClean() {
    NG().audio.restoreSFXVolume(effectVolume_);
    NG().audio.changeBGMVolume(musicVolume_);
}

void overlay_rvalden_special_move::beginBlows() {
    // Three spaced blows, then two more at gaps of 200 ms, each with a certain cry. The series
    // starts 1300 ms after the last.
    for (double ms : {500, 1300, 2300, 2500, 2700})
        after(ms, [this] { strikeInTheDark(1); });
    after(4000, [this] { firstSeries(); });
}

// The first blow falls at once and each later one 100 to 200 ms after the one before. All timers
// are set up front from a running sum, and onLast is due at the same time as the last blow.
void overlay_rvalden_special_move::runSeries(int count, const std::function<void(int number)>& blow,
                                             Callback onLast) {
    blow(1);
    double ms = 0;
    for (int number = 2; number <= count; ++number) {
        ms += 10 * fightRng().between(10, 20);
        // Captures a copy of the function, since the reference may not outlive this call.
        after(ms, [blow, number] { blow(number); });
    }
    after(ms, std::move(onLast));
}

void overlay_rvalden_special_move::firstSeries() {
    const auto blow = [this](int number) {
        strikeInTheDark(0.5);
        // Blows 6 to 25 each take 0.05 off the current volume, 1.0 in all, so even full volume
        // fades out. The floor of 0 catches quieter settings.
        if (number > 5)
            NG().audio.changeSFXVolume(std::max(NG().saveFile.SFX_VOL - 0.05, 0.0));
    };
    runSeries(25, blow, [this] { after(50, [this] { secondSeries(); }); });
}

void overlay_rvalden_special_move::secondSeries() {
    // The 34 gaps of the series last at least 3400 ms, so the earth is fully visible before the
    // last blow.
    animate(*space_, {.alpha = 1, .time = 3000});
    const auto blow = [this](int number) {
        strikeTheEarth();
        // Ten steps of 0.1 undo the fade of the first series, and the cap keeps them from passing
        // the volume stored at the start.
        if (number <= 10)
            NG().audio.changeSFXVolume(std::min(NG().saveFile.SFX_VOL + 0.1, effectVolume_));
    };
    runSeries(35, blow, [this] { after(1000, [this] { space_->giveCommand(); }); });
}

// The flashes dim as the sound fades.
void overlay_rvalden_special_move::strikeInTheDark(double cryChance) {
    // Picks a spot in twentieths of the screen: 0 gives the edge at -0.5, 10 the centre.
    const QPointF point{(fightRng().between(0, 20) / 20.0 - 0.5) * metrics().ScreenWidth,
                        (fightRng().between(0, 20) / 20.0 - 0.5) * metrics().ScreenHeight};
    addShockwave(*this, point, 400, std::min(NG().saveFile.SFX_VOL, 0.7), 300);
    addComicBalloon(*this, point + 5 * scatter(0, 6));
    playBlow(cryChance);
}

void overlay_rvalden_special_move::strikeTheEarth() {
    space_->takeBlow();
    playBlow(0.5);
    const auto maybeLater = [this](Callback sound) {
        // Drawn anew for each of the three sounds, so a blow may bring several of them or none.
        if (fightRng().chance(1.0 / 3))
            after(20 * fightRng().between(5, 10), std::move(sound));
    };
    maybeLater([] { NG().audio.loadPlaySFX(LOAD_RAMBLERS_KID_SMALL_BOOM); });
    maybeLater([] { NG().audio.loadPlaySFX(LOAD_PipLowry_Puff); });
    maybeLater([] { NG().audio.playSFX(SFX_Bottle_Smash); });
}

void overlay_rvalden_special_move::playBlow(double cryChance) {
    NG().audio.playSFX(SFX_Get_Body_Hit_Random());
    if (fightRng().chance(cryChance))
        after(30, [this] { NG().audio.playSFX(SFX_Get_Hit_Random(options_.opponent)); });
    // Half of the blows add a punch or a kick, so each of the two is heard in a quarter of them.
    if (fightRng().chance(0.5))
        NG().audio.playSFX(fightRng().chance(0.5) ? SFX_PUNCH : SFX_KICK);
}

void overlay_rvalden_special_move::whiteOut() {
    const auto finish = [this] {
        clean();
        call(options_.onFinishedAnimation);
    };
    // Runs when the white hides everything, so the space can go unseen. The damage comes 800 ms
    // later, while the white is fading, and thus 200 ms before finish cleans the overlay.
    const auto atFullWhite = [this, finish] {
        space_->clean();
        NG().audio.changeBGMVolume(musicVolume_);
        after(800, [this] { call(options_.onDamage); });
        animate(*white_, {.alpha = 0, .time = 500, .delay = 500, .onComplete = finish});
    };
    animate(*white_, {.alpha = 1, .time = 1000, .delay = 800, .onComplete = atFullWhite});
}

}  // namespace vl::fight
