/*
 * Runs three decorative effects that keep themselves going. The sweep and the twinkle are chains,
 * in which the completion of one animation starts the next round; the fireworks run on a repeating
 * timer, so their bursts overlap. Each effect removes its finished nodes, so they do not pile up
 * while it runs.
 */
#include "screens/common/glitter.h"

#include <QLineF>

#include "core/setup.h"
#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "kit/base/styles.h"

namespace vl {
namespace {

/// From the centre to either end of a sweep, in widths.
constexpr double kSweepReach = 0.7;

constexpr Color kGold = Color::rgb(245, 180, 20);
constexpr double kFlashMs = 300;
constexpr double kFirstFlashMs = 500;
/// How far into the star's flash its square begins, as a share of a flash.
constexpr double kSquareLag = 0.67;
constexpr double kStarScale = 0.3;
constexpr double kSquareScale = 0.7;
constexpr double kSquareRounding = 0.3;
constexpr double kUnseenAlpha = 0.01;
constexpr double kFadedAlpha = 0.1;

constexpr double kBurstEveryMs = 400;
constexpr int kBurstCount = 1000;
constexpr double kBurstMs = 1000;
constexpr int kStreakCount = 8;
constexpr std::pair<Color, Color> kBurstColors[] = {
    {Color::rgb(0, 167, 255), Color::rgb(113, 97, 239)},
    {Color::rgb(255, 31, 104), Color::rgb(255, 138, 61)},
    {Color::rgb(37, 185, 124), Color::rgb(31, 184, 205)},
    {Color::rgb(255, 172, 0), Color::rgb(240, 80, 143)},
};

QPointF randomPointIn(double width, double height) {
    return {rng().real(-width / 2, width / 2), rng().real(-height / 2, height / 2)};
}

}  // namespace

LightSweep::LightSweep(Options options) : Container(options.size), options_(options) {
    sweep();
}

void LightSweep::sweep() {
    // Positions are measured from the centre: a 600 wide area is crossed from -420 to 420, so the
    // streak's middle starts and ends 120 outside it.
    const double reach = kSweepReach * width();
    // Long enough to span the area when tilted: for height 100 and thickness 60 it is 320, which
    // at 45 degrees still covers about 226 from top to bottom.
    const double length = 2 * (height() + options_.thickness);
    auto& streak = add<Image>(appImage("paper_tear.png"), length, options_.thickness)
                       .tinted(options_.tint)
                       .rotated(options_.angle)
                       .withAlpha(0.5)
                       .atX(-reach);
    streak.setBlend(Blend::Add);
    animate(streak, {.x = reach, .time = options_.time, .delay = options_.delay, .onComplete = [this] {
                         // Removes the spent streak before sweep() adds a new one. Without repeats
                         // the whole effect goes, so an owner must not use it after its single
                         // sweep.
                         clear();
                         options_.repeats ? sweep() : clean();
                     }});
}

Twinkle::Twinkle(Options options) : Container(options.size), options_(options) {
    shineAfter(kFirstFlashMs);
}

void Twinkle::shineAfter(double delay) {
    // Keeps to the middle 80% of the width and 70% of the height, so that glints do not centre on
    // the very edge. Star and square share this point.
    const QPointF place = randomPointIn(0.8 * width(), 0.7 * height());
    const Color color = setup().isDark() ? kWhite : kGold;
    const double square = options_.squareSide;
    flash(
        add<Image>(appImage("4pointstar.png"), options_.starSide).tinted(color).at(place).scaled(kStarScale),
        delay);
    // The square starts 0.67 * 300 = 201 ms after the star and lasts 600 ms, so it is the last to
    // go. That is why it, and not the star, starts the next round, which waits another 100 to 500
    // ms.
    flash(add<RoundedRect>(square, square, kSquareRounding * square, color).at(place).scaled(kSquareScale),
          delay + kSquareLag * kFlashMs, [this] { shineAfter(rng().between(100, 500)); });
}

/// Flares up from where it was placed, turning a quarter round, and dies down the next quarter.
void Twinkle::flash(Node& glint, double delay, Callback onGone) {
    // The second half of the flash. It is built here but captured by value below, because flash()
    // has returned long before the flare ends.
    const Motion fade{.scale = kStarScale,
                      .rotation = 180,
                      .alpha = kFadedAlpha,
                      .time = kFlashMs,
                      .easing = Ease::OutSine,
                      .onComplete = [&glint, onGone] {
                          // The glint is gone from here on, so onGone must not touch it.
                          glint.clean();
                          call(onGone);
                      }};
    // Keeps the glint practically invisible until its delay has passed, as it is added to the area
    // at once.
    glint.setAlpha(kUnseenAlpha);
    animate(glint, {.scale = 1,
                    .rotation = 90,
                    .alpha = 1,
                    .time = kFlashMs,
                    .delay = delay,
                    .easing = Ease::InSine,
                    .onComplete = [this, &glint, fade] { animate(glint, fade); }});
}

Fireworks::Fireworks(QSizeF area) {
    // The count bounds the show: 1000 bursts at 400 ms apart last 400 seconds.
    every(
        kBurstEveryMs, [this, area] { addBurst(area); }, kBurstCount);
}

void Fireworks::addBurst(QSizeF area) {
    // A radius from 65 to 100.
    const double radius = rng().between(130, 200) / 2.0;
    const auto colors = rng().pick(kBurstColors);
    auto& burst = add<Group>().at(randomPointIn(area.width(), area.height()));
    for (int index = 0; index < kStreakCount; ++index) {
        const double degrees = index * 360.0 / kStreakCount;
        // Qt's polar angles run counterclockwise and the streak's rotation clockwise, hence the
        // minus. The streak at 90 degrees is turned to point down and also flies down.
        const QPointF end = QLineF::fromPolar(radius, -degrees).p2();
        // Half a radius long and centred a quarter of the way out, so that its inner end starts
        // exactly at the burst's centre.
        auto& streak =
            burst.add<RoundedRect>(radius / 2, 7, 3.5, index % 2 == 0 ? colors.first : colors.second)
                .rotated(degrees)
                .at(end / 4);
        // Two animations, because each has its own easing: the streak flies out fast and slows
        // down, while its shrinking starts slowly and does most of its work near the end.
        burst.animate(streak, {.x = end.x(), .y = end.y(), .time = kBurstMs, .easing = Ease::OutCubic});
        burst.animate(streak, {.scale = 0.01, .time = kBurstMs, .easing = Ease::InQuad});
    }
    // Due when the streaks have finished. A burst lives 1000 ms and a new one comes every 400, so
    // up to three are on screen together.
    burst.after(kBurstMs, [&burst] { burst.clean(); });
}

}  // namespace vl
