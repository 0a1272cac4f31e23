#pragma once

#include <utility>

#include "engine/base/random.h"
#include "fight/fighter/ai_eniac.h"
#include "fight/match/game.h"

namespace vl {

/// A script of that many rounds as a comparison would write it, won by side 1 or 2, or drawn.
fight::FightScript sampleScript(int winner, int rounds, Random& random);

/// Options for a match between two made-up channels, sized as the compare overlay sizes it.
fight::FightShowOptions sampleMatch(fight::FightScript script);

/// Starts the match on top of the app, over black, with avatars and icons for both sides, and the compare
/// page's name plates and share card.
fight::FightShow& showMatch(fight::FightShowOptions options);

/// Shows a sample match between those two fighters on that stage, with side 1's tracking on, and gives its
/// match. A seed makes it repeatable whatever ran before it.
fight::Match& startMatch(fight::FightScript script, const QString& left, const QString& right,
                         const QString& stageName, std::optional<quint64> seed = {});

/// Plays a fighter by pressing whatever is put into `command`, every tick or only once. With nothing in it,
/// the fighter stands still.
struct Presses : fight::FighterAI {
    enum class Times { Always, Once };

    explicit Presses(fight::AiCommand command = {}, Times times = Times::Always)
        : command(command), times(times) {}
    fight::AiCommand get_move(const fight::FighterSnapshot&, const fight::FighterSnapshot&) override {
        return times == Times::Once ? std::exchange(command, {}) : command;
    }

    fight::AiCommand command;
    Times times;
};

/// How a match that was played without painting went.
struct MatchReport {
    /// From `fightstart` to `gameover`.
    double seconds = 0;
    /// What was wrong with the match or what it left behind; empty when all was well.
    QString fault;
};

/// How much of the fighters' bodies the screen's sides and top cut off, in units of the screen.
struct Framing {
    /// Less than this is antialiasing and breath, not a cut.
    static constexpr double kLeastCut = 2;

    /// From `fightstart` to the last scene.
    int frames = 0;
    /// Frames in which a body reached beyond the screen.
    int cutFrames = 0;
    /// The most of a body that was ever off the screen.
    double worstCut = 0;
    /// The last scene, once the result's poses have settled.
    double endCut = 0;
    /// How far a body reached out of the share picture's square when it was taken.
    double shareCut = 0;

    /// A step of the zoom larger than this shows as a jump.
    static constexpr double kLargestGlide = 0.025;
    /// A step that rounding made larger by less than this is no larger.
    static constexpr double kRounding = 1e-9;

    /// From the end of the countdown to the result, the knockout and its share picture included.
    int framesInPlay = 0;
    /// The largest change of the zoom from one frame to the next, in play.
    double largestStep = 0;
    /// Frames in play in which the zoom changed by more than the largest glide.
    int jumps = 0;
    /// The right wall's x.
    double wall = 0;

    /// How far a name plate stood from its head in the share picture, as `namePlatesFromHeads` tells it.
    double plateFromHead = 0;
    /// The largest share of a tracking arrow that its own fighter's name plate covered: in any frame in
    /// which the arrow showed, and in the share picture.
    double arrowCoveredInPlay = 0;
    double arrowCoveredInPicture = 0;
};

/// How far the body that reaches farthest beyond those bounds does so; 0 when both lie inside.
double bodiesOutside(fight::Match& match, const QRectF& bounds);

/// The screen, as far as a body may reach: the street runs on below it, so only its sides and top count.
QRectF screenOpenBelow();

/// How far, sideways, the name plate that stands farthest from its head's middle does so, in units of the
/// screen. Where the two plates press against each other, each has given way to the other, and the pair's
/// middle is measured from the middle of the two heads.
double namePlatesFromHeads(fight::Match& match);

/// The share of that side's tracking arrow that its own name plate covers, where the arrow shows within
/// `seen`; 0 where it does not.
double arrowUnderPlate(fight::Match& match, int side, const QRectF& seen);

/// Plays match `number` of `count`, through to its result, and cleans it. The series puts every fighter on
/// each side and every stage on show, and mixes wins, draws and instant finishes. Each is repeatable by its
/// number and the series' seed; series 1 is the one the tests play. With `framing`, it also watches the
/// bodies until the last scene has settled.
MatchReport playSoakMatch(int number, int count, Framing* framing = nullptr, quint64 series = 1);

}  // namespace vl
