/*
 * Carries out the script commands that play fights. One puts a single sample match on the stage
 * and leaves it running, while the other two play a batch of matches in turn and print figures
 * gathered over the whole batch. Each reads its argument first and then calls endMatches(),
 * because matches share state and an earlier one would disturb the next. Bad input or a match that
 * reports a fault throws a DriveError, so no summary is printed for a broken batch.
 */
#include "drive/fight_commands.h"

#include "drive/sample_match.h"
#include "engine/base/loop.h"
#include "fight/kit/constants.h"
#include "fight/kit/globals.h"
#include "fight/rules/character_data.h"

namespace vl {
namespace {

constexpr int kSampleRounds = 20;

/// The match takes a name that it does not know for "any", which would hide a mistyped one.
void checkName(const QString& name, const QString& kind, const QStringList& known) {
    // An empty name passes, since that is how a script leaves the choice open. Otherwise the
    // message lists every known name, so that the script can be corrected from it alone.
    if (!name.isEmpty() && !known.contains(name))
        throw DriveError(QString("there is no %1 \"%2\"; the %1s are %3").arg(kind, name, known.join(", ")));
}

QStringList stageNames() {
    QStringList names;
    for (const fight::StageSpec& stage : fight::BG_SPEC())
        names << stage.name;
    return names;
}

/// Long enough for the slow motion of any knockout to run out.
constexpr double kLongestSlowMotionMs = 5000;

/// Ends every match on the stage, so that the next one plays as it would alone: one that plays beside it
/// would share the fight show's state with it. A knockout's slow motion runs on past its match, so this waits
/// until it is over.
void endMatches(const Step& step) {
    // all() returns a vector of its own, so the loop does not depend on the stage's list of
    // children staying as it was.
    for (fight::FightShow* earlier : step.driver.all<fight::FightShow>())
        earlier->clean();
    // The end is fixed once, so a time scale that never returns to 1 costs at most 5000 ms of the
    // loop's clock. When the scale is 1 already, no frame runs.
    for (const double end = loop().elapsedMs() + kLongestSlowMotionMs;
         fight::NG().timeScale != 1 && loop().elapsedMs() < end;)
        loop().advance();
}

}  // namespace

void fightCommand(const Step& step) {
    // A missing field comes out empty, and blanks around a comma do not count: "2, male" gives
    // "2", "male", "" and "".
    const auto field = [&](int index) { return step.argument.section(',', index, index).trimmed(); };
    // The texts themselves are compared, so "01" fails too, and toInt() below meets only digits it
    // can read.
    if (!QStringList{"", "0", "1", "2"}.contains(field(0)))
        throw DriveError("the winner is 1, 2, or 0 for a draw");
    // Besides its own fighter, a channel may ask for any fighter of a kind.
    const QStringList fighters =
        fight::character_data::CHARACTER_SELECT_LIST() + QStringList{"male", "female"};
    // All names are checked before endMatches(), so that a mistyped one leaves the present match
    // untouched.
    checkName(field(1), "fighter", fighters);
    checkName(field(2), "fighter", fighters);
    checkName(field(3), "stage", stageNames());
    endMatches(step);

    const int winner = field(0).isEmpty() ? 1 : field(0).toInt();
    // The script and the seed below both come from rng(), so two fights in one run differ, and
    // what is drawn before them has a say in how they go.
    fight::FightShowOptions options = sampleMatch(sampleScript(winner, kSampleRounds, rng()));
    options.gender1 = field(1);
    options.gender2 = field(2);
    options.stageName = field(3);
    options.tracking1 = true;
    options.seed = rng().between(0, 1 << 30);
    showMatch(std::move(options));
}

void soakCommand(const Step& step) {
    // At least one match is played, since the median and the longest need an element to read. The
    // upper limit keeps the conversion within an int; a fraction is dropped, so 2.9 plays 2.
    const int count = int(std::clamp(step.numbers(1)[0], 1.0, 1e6));
    endMatches(step);
    std::vector<double> lengths;
    for (int number = 0; number < count; ++number) {
        // The driver's seed is the same for the whole batch, and the number is what tells one
        // match from another.
        const MatchReport report = playSoakMatch(number, count, nullptr, step.driver.seed());
        if (!report.fault.isEmpty())
            throw DriveError(QString("match %1: %2").arg(number).arg(report.fault));
        lengths.push_back(report.seconds);
    }
    // Sorting puts the longest last and the median in the middle. An even count takes the upper of
    // the two middle ones: of 4 matches, index 2, the third shortest.
    std::ranges::sort(lengths);
    step.print(QString("%1 matches: median %2 s, longest %3 s")
                   .arg(count)
                   .arg(lengths[lengths.size() / 2], 0, 'f', 1)
                   .arg(lengths.back(), 0, 'f', 1));
}

void framingCommand(const Step& step) {
    const int count = int(std::clamp(step.numbers(1)[0], 1.0, 1e6));
    endMatches(step);
    int cutAtEnd = 0, cutInPicture = 0;
    Framing total;
    for (int number = 0; number < count; ++number) {
        Framing framing;
        const MatchReport report = playSoakMatch(number, count, &framing, step.driver.seed());
        if (!report.fault.isEmpty())
            throw DriveError(QString("match %1: %2").arg(number).arg(report.fault));
        // The comparison adds 0 or 1, so these two count matches, whereas cutFrames below counts
        // frames.
        cutAtEnd += framing.endCut >= Framing::kLeastCut;
        cutInPicture += framing.shareCut >= Framing::kLeastCut;
        // Counts of frames and jumps are summed over the matches; the other figures keep the worst
        // value of any single match.
        total.frames += framing.frames;
        total.cutFrames += framing.cutFrames;
        total.worstCut = std::max(total.worstCut, framing.worstCut);
        total.framesInPlay += framing.framesInPlay;
        total.largestStep = std::max(total.largestStep, framing.largestStep);
        total.jumps += framing.jumps;
        total.wall = std::max(total.wall, framing.wall);
        total.plateFromHead = std::max(total.plateFromHead, framing.plateFromHead);
        total.arrowCoveredInPlay = std::max(total.arrowCoveredInPlay, framing.arrowCoveredInPlay);
        total.arrowCoveredInPicture = std::max(total.arrowCoveredInPicture, framing.arrowCoveredInPicture);
    }
    step.print(QString("%1 matches: the last scene cuts a body in %2; the share picture in %3; "
                       "%4 of %5 frames cut one, by up to %6")
                   .arg(count)
                   .arg(cutAtEnd)
                   .arg(cutInPicture)
                   .arg(total.cutFrames)
                   .arg(total.frames)
                   .arg(total.worstCut, 0, 'f', 0));
    step.print(QString("the camera steps by up to %1; %2 of %3 frames step more than %4; "
                       "the walls stand %5 from the middle")
                   .arg(total.largestStep, 0, 'f', 3)
                   .arg(total.jumps)
                   .arg(total.framesInPlay)
                   .arg(Framing::kLargestGlide)
                   .arg(total.wall, 0, 'f', 0));
    // The covered parts are shares of one, so 0.25 is printed as 25 %.
    step.print(QString("in the share picture a name plate stands up to %1 px from its head; its plate covers "
                       "up to %2 % of an arrow in play and up to %3 % in the share picture")
                   .arg(total.plateFromHead, 0, 'f', 0)
                   .arg(100 * total.arrowCoveredInPlay, 0, 'f', 0)
                   .arg(100 * total.arrowCoveredInPicture, 0, 'f', 0));
}

}  // namespace vl
