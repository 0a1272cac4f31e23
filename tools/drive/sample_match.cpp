/*
 * Makes up fight scripts and matches, puts them on the stage, and measures how well bodies, name
 * plates and arrows are framed. A script first settles how many rounds each side wins, then their
 * order, then the damage of each hit. `playSoakMatch` derives all its options from the match
 * number and series, advances the loop frame by frame until `gameover`, and then judges the
 * result. It counts live nodes and active jobs before it starts and again after `clean`, so
 * whatever the match leaves behind shows up as a fault.
 */
#include "drive/sample_match.h"

#include "core/metrics.h"
#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "fight/kit/globals.h"
#include "fight/match/match.h"
#include "fight/overlays/overlay_player_indicator.h"
#include "fight/rules/character_data.h"
#include "screens/compare/fight_page.h"
#include "screens/compare/fighter_names.h"
#include "screens/compare/share_card.h"

namespace vl {
namespace {

using namespace fight;

/// No watchdog ends a match; this only keeps a stalled one from hanging the soak.
constexpr double kGiveUpMs = 10 * 60 * 1000;
// How long a cleaned match may take to let go of its nodes and jobs before they count as left
// behind.
constexpr double kSettleMs = 3000;
/// The result's poses have settled by then.
constexpr double kLastSceneMs = 2000;

void assignDamages(FightScript& script, Random& random) {
    // An even split of full health over the wins of the side with more of them. The 1 keeps a
    // script of nothing but ties from dividing by zero.
    const double share = HEALTH.MAX / std::max({script.player1.wins, script.player2.wins, 1});
    for (FightScript::Round& round : script.rounds) {
        if (round.winner == FightScript::kTie)
            continue;
        FightScript::Totals& totals = round.winner == 1 ? script.player1 : script.player2;
        // The winner's last hit takes whatever health is left, so rounding and the random share
        // never leave the loser standing. With a full health of 100 and 4 wins, the share is 25;
        // hits of 20, 18 and 25 leave 37 for the last. `hitCounter` rises only for the script's
        // winner, and in a draw no hit is topped up.
        const bool isLast = round.winner == script.WINNER && ++totals.hitCounter == totals.wins;
        round.damage =
            isLast ? HEALTH.MAX - totals.damage : std::round(share * random.between(70, 100) / 100);
        totals.damage += round.damage;
    }
}

// Draws the avatar in a group that is not on the page, and fills a circle with the captured
// picture.
Node& addAvatar(Group& page, const QString& name, Color color) {
    Group sketch;
    sketch.add<Rect>(120, 120, Gradient{color, Color::rgb(40, 30, 90)});
    sketch.add<Text>(name.left(1), TextStyle{.font = metrics().FONT_TITLE, .size = 72});
    return page.add<Circle>(60, stage().capture(sketch, kClear, centred({120, 120})));
}

// Checks before each frame, so it advances nothing when already done. It returns the same way at
// the limit, so callers must test their condition again.
void runUntil(const std::function<bool()>& isDone, double limitMs,
              const std::function<void()>& eachFrame = {}) {
    // Frames last a fraction that doubles cannot hold: the tolerance lets a limit end on the same frame
    // whenever it starts.
    for (const double end = loop().elapsedMs() + limitMs;
         !isDone() && loop().elapsedMs() < end - kTimeToleranceMs;) {
        loop().advance();
        call(eachFrame);
    }
}

QString faultInResult(const FightShow& show) {
    const FightScript& script = show.FIGHT();
    for (const int side : {1, 2}) {
        const FighterState& state = show.match().fighter(side).state;
        // The winner must keep some health and the loser none. A draw says nothing about health,
        // so it is not checked.
        if (script.WINNER != FightScript::kTie && (state.health > HEALTH.MIN) != (side == script.WINNER))
            return QString("side %1 ends with the health %2").arg(side).arg(state.health);
        // Off the ground is a fault only for a fighter whose current rules do not put it in the
        // air, and only while the match is not frozen.
        if (state.y != state.baseY && !state.rules().isAir && !show.match().isFrozen())
            return QString("side %1 hovers in %2").arg(side).arg(animName(state.lastAnimationState));
    }
    return show.getShareScreenshot() ? "" : "there is no share picture";
}

QString describeStall(Match& match) {
    QString text = "it never ends";
    for (const int side : {1, 2}) {
        const FighterState& state = match.fighter(side).state;
        text += QString("; %1 is in %2 at %3 with the health %4")
                    .arg(state.ID, animName(state.lastAnimationState))
                    .arg(state.x)
                    .arg(state.health);
    }
    return text;
}

/// Whether it shows: it and all that holds it are visible, and not wholly clear.
bool isShown(const Node& node) {
    // A clear parent hides all that it holds, so the node's own alpha is not enough.
    for (const Node* at = &node; at; at = at->parent()) {
        if (!at->isVisible() || at->alpha() == 0)
            return false;
    }
    return true;
}

/// Two name plates that stand side by side no farther apart than this have given way to each other.
constexpr double kPressedApart = 10;

bool arePressedTogether(const QRectF& first, const QRectF& second) {
    const bool isLevel = first.top() < second.bottom() && second.top() < first.bottom();
    // Negative when the two overlap. Plates from 100 to 200 and from 208 to 300 are 8 apart, which
    // counts as pressed.
    const double apart = std::max(first.left(), second.left()) - std::min(first.right(), second.right());
    return isLevel && apart <= kPressedApart;
}

double area(const QRectF& box) {
    // Without this, a box with both sides negative would give a positive area.
    return box.isEmpty() ? 0 : box.width() * box.height();
}

/// Far enough apart that two series share no match.
constexpr quint64 kSeriesStride = 1000003;

FightShowOptions soakOptions(int number, int count, quint64 series) {
    // Number 5 has the seed 5 in series 1 and 1000008 in series 2.
    const quint64 seed = number + (series - 1) * kSeriesStride;
    Random random(seed);
    const QStringList& pool = character_data::CHARACTER_SELECT_LIST();
    // Another series pairs the fighters otherwise too.
    const qsizetype pairing = number + qsizetype((series - 1) % pool.size());
    FightShowOptions options = sampleMatch(sampleScript(number % 3, random.between(10, 25), random));
    options.gender1 = pool[pairing % pool.size()];
    // Each pass through the pool moves the opponent on by one, so a fighter does not keep meeting
    // the same one. With 12 fighters, pairing 0 sets fighter 0 against 5, and pairing 12 sets
    // fighter 0 against 6.
    options.gender2 = pool[(pairing + 5 + pairing / pool.size()) % pool.size()];
    options.tracking1 = random.chance(0.3);
    options.tracking2 = random.chance(0.3);
    options.seed = seed;
    // Stage by stage, since loading a street takes longer than playing a match.
    options.stageName = BG_SPEC()[number * BG_SPEC().size() / count].name;
    return options;
}

void watchZoom(Framing& framing, const Match& match, std::optional<double>& zoomInPlay) {
    const double zoom = match.arena().zoom();
    // The first frame in play has nothing to compare with and only sets the zoom.
    if (zoomInPlay) {
        const double step = std::abs(zoom - *zoomInPlay);
        ++framing.framesInPlay;
        framing.largestStep = std::max(framing.largestStep, step);
        framing.jumps += step > Framing::kLargestGlide + Framing::kRounding ? 1 : 0;
    }
    // Forgetting the zoom at the result ends the measuring: the step into the result still counts,
    // those after it do not.
    zoomInPlay = match.gameState() == GAME_STATE_RESULT ? std::nullopt : std::optional(zoom);
    framing.wall = match.arena().rightWall();
}

double arrowsUnderPlates(Match& match, const QRectF& seen) {
    return std::max(arrowUnderPlate(match, 1, seen), arrowUnderPlate(match, 2, seen));
}

}  // namespace

QRectF screenOpenBelow() {
    QRectF screen = metrics().screenRect();
    // With an infinite bottom, the overhang below is minus infinity and never wins the maximum in
    // `bodiesOutside`.
    screen.setBottom(qInf());
    return screen;
}

double bodiesOutside(Match& match, const QRectF& bounds) {
    double cut = 0;
    for (const int side : {1, 2}) {
        const QRectF body = match.fighter(side).playerSkeleton.group.contentBounds();
        // Each difference is how far the body sticks out on one side, and negative where it lies
        // inside. As `cut` starts at 0, a body wholly inside adds nothing.
        cut = std::max({cut, bounds.left() - body.left(), body.right() - bounds.right(),
                        bounds.top() - body.top(), body.bottom() - bounds.bottom()});
    }
    return cut;
}

double namePlatesFromHeads(Match& match) {
    std::vector<QRectF> plates;
    std::vector<double> offsets;
    for (const int side : {1, 2}) {
        const Node* name = match.name(side);
        if (!name || !isShown(*name))
            continue;
        plates.push_back(name->contentBounds());
        // The sign is kept, because the pair's measure below needs to know which way each plate
        // moved.
        offsets.push_back(plates.back().center().x() -
                          match.fighter(side).playerSkeleton.getHeadPosition().center().x());
    }
    // Plates that push each other apart by the same amount cancel out: offsets of -30 and 30 give
    // 0, while -20 and 40 give 10.
    if (plates.size() == 2 && arePressedTogether(plates[0], plates[1]))
        return std::abs(offsets[0] + offsets[1]) / 2;
    double farthest = 0;
    for (const double offset : offsets)
        farthest = std::max(farthest, std::abs(offset));
    return farthest;
}

double arrowUnderPlate(Match& match, int side, const QRectF& seen) {
    const overlay_player_indicator* indicator = match.fighter(side).indicator();
    const Node* name = match.name(side);
    if (!indicator || !name || !isShown(indicator->arrow()) || !isShown(*name))
        return 0;
    const QRectF arrow = indicator->arrow().contentBounds();
    // The area is tested as well because it divides below. `seen` only decides whether the arrow
    // counts; the share is of the whole arrow, even where part of it lies outside.
    if (!arrow.intersects(seen) || area(arrow) == 0)
        return 0;
    return area(arrow & name->contentBounds()) / area(arrow);
}

FightScript sampleScript(int winner, int rounds, Random& random) {
    // The bounds keep the winner strictly ahead and both sides' wins within the rounds. Of 10
    // rounds, `fewer` is at most 4; with 3, `more` lies between 4 and 7, and the rounds left over
    // are ties. A script with a winner needs at least one round.
    const int fewer = random.between(0, (rounds - 1) / 2);
    const int more = winner == FightScript::kTie ? fewer : random.between(fewer + 1, rounds - fewer);
    FightScript script{.WINNER = winner,
                       .player1 = {.wins = winner == 1 ? more : fewer},
                       .player2 = {.wins = winner == 2 ? more : fewer}};
    std::vector<int> winners(script.player1.wins, 1);
    winners.insert(winners.end(), script.player2.wins, 2);
    winners.resize(rounds, FightScript::kTie);
    for (int index = 1; index <= rounds; ++index) {
        // Drawing without putting back shuffles the rounds but keeps the number of wins.
        const auto drawn = winners.begin() + random.between(0, int(winners.size()) - 1);
        script.rounds.push_back({*drawn, index});
        winners.erase(drawn);
    }
    // Has to follow the shuffle, since the last hit depends on the order of the rounds.
    assignDamages(script, random);
    return script;
}

FightShowOptions sampleMatch(FightScript script) {
    return {.width = 1.25 * metrics().ScreenWidth,
            .height = 0.6 * metrics().ScreenHeight,
            .name1 = "Maple Kitchen",
            .name2 = "Orbit Lab",
            .FIGHT = std::move(script)};
}

FightShow& showMatch(FightShowOptions options) {
    // Copied, since `options` is moved into the show before the name plates need them.
    const std::array names{options.name1, options.name2};
    constexpr std::array kColors{Color::rgb(255, 120, 60), Color::rgb(60, 190, 255)};
    auto& page = stage().add<Group>();
    page.add<Rect>(metrics().screenSize(), kBlack).at(metrics().centre());
    options.head1Image = addAvatar(page, names[0], kColors[0]);
    options.head2Image = addAvatar(page, names[1], kColors[1]);

    // As the compare page shows a match: its name plates, and its share card at the end.
    struct Ending {
        Weak<FightShow> show;
        std::optional<QPointF> signatureCentre;
    };
    // The callbacks are made before the show exists, so they share this and find the show in it
    // later. It must be filled in before the match can end.
    const auto ending = std::make_shared<Ending>();
    // The caller's own callback still runs, after the centre has been noted for the final card.
    options.onScreenshot = [ending, then = std::move(options.onScreenshot)](const QRectF& square) {
        ending->signatureCentre = FightPage::signatureCentre(metrics().screenRect(), square);
        call(then, square);
    };
    options.gameover = [&page, ending, then = std::move(options.gameover)] {
        offerFinalHit(page, *ending->show, ending->signatureCentre);
        call(then);
    };
    auto& show = page.add<FightShow>(std::move(options));
    page.add<FighterNames>(metrics().screenRect())
        .attach(show, names,
                {&addAvatar(page, names[0], kColors[0]), &addAvatar(page, names[1], kColors[1])});
    ending->show = show;
    show.keep(page);
    return show;
}

Match& startMatch(FightScript script, const QString& left, const QString& right, const QString& stageName,
                  std::optional<quint64> seed) {
    FightShowOptions options = sampleMatch(std::move(script));
    options.gender1 = left;
    options.gender2 = right;
    options.stageName = stageName;
    options.tracking1 = true;
    options.seed = seed;
    return showMatch(std::move(options)).match();
}

MatchReport playSoakMatch(int number, int count, Framing* framing, quint64 series) {
    // Counted before anything is made, so that the check at the end compares like with like.
    const int nodesBefore = Node::liveCount();
    const int jobsBefore = Job::activeCount();
    std::optional<double> startedAt, endedAt;
    FightShowOptions options = soakOptions(number, count, series);
    // These callbacks hold locals of this call by reference, so the match must be cleaned before
    // it returns.
    options.fightstart = [&] { startedAt = loop().elapsedMs(); };
    options.gameover = [&] { endedAt = loop().elapsedMs(); };
    Weak<FightShow> shown;
    double shareCut = 0;
    double plateFromHead = 0, arrowCovered = 0;
    options.onScreenshot = [&](const QRectF& square) {
        Match& match = shown->match();
        shareCut = bodiesOutside(match, square);
        plateFromHead = namePlatesFromHeads(match);
        arrowCovered = arrowsUnderPlates(match, square);
    };
    const std::array names{options.name1, options.name2};

    auto& show = stage().add<FightShow>(std::move(options));
    shown = show;
    // The compare page's name plates, which the share picture holds as well.
    auto& plates = stage().add<FighterNames>(metrics().screenRect());
    plates.attach(show, names, {});
    show.keep(plates);
    // Every tenth match is cut short by a knockout, at a moment that varies with its number: match
    // 19 at 5000 + 19 * 100 = 6900.
    if (number % 10 == 9)
        show.after(5000 + number % 97 * 100, [&show] { show.ko_game(); });
    // The zoom at the end of the last frame, while the match was in play.
    std::optional<double> zoomInPlay;
    const auto watch = [&] {
        if (!framing || !startedAt)
            return;
        watchZoom(*framing, show.match(), zoomInPlay);
        const double cut = bodiesOutside(show.match(), screenOpenBelow());
        ++framing->frames;
        // Cuts too small to matter are left out of the count and the worst, but `endCut` keeps the
        // raw value.
        const bool isCut = cut >= Framing::kLeastCut;
        framing->cutFrames += isCut ? 1 : 0;
        framing->worstCut = std::max(framing->worstCut, isCut ? cut : 0);
        framing->endCut = cut;
        framing->arrowCoveredInPlay =
            std::max(framing->arrowCoveredInPlay, arrowsUnderPlates(show.match(), metrics().screenRect()));
    };
    runUntil([&] { return endedAt.has_value(); }, kGiveUpMs, watch);
    if (framing && endedAt)
        runUntil([] { return false; }, kLastSceneMs, watch);
    // A match that never ended is timed up to now.
    MatchReport report{.seconds = (endedAt.value_or(loop().elapsedMs()) - startedAt.value_or(0)) / 1000,
                       .fault = endedAt ? faultInResult(show) : describeStall(show.match())};
    if (framing) {
        framing->shareCut = shareCut;
        framing->plateFromHead = plateFromHead;
        // A caller with `framing` gets the cut as a number to judge; without it, the cut is a
        // fault here.
        framing->arrowCoveredInPicture = arrowCovered;
    } else if (report.fault.isEmpty() && shareCut >= Framing::kLeastCut)
        report.fault = QString("the share picture cuts a body by %1").arg(shareCut, 0, 'f', 0);
    show.clean();

    const auto isAllGone = [&] {
        return Node::liveCount() <= nodesBefore && Job::activeCount() <= jobsBefore;
    };
    // Nodes and jobs may need some frames to go, so the loop runs on before they are counted.
    runUntil(isAllGone, kSettleMs);
    // An earlier fault is kept, as it tells more than what was left behind.
    if (report.fault.isEmpty() && (!isAllGone() || NG().timeScale != 1))
        report.fault = "it leaves nodes, timers or the slow motion behind";
    return report;
}

}  // namespace vl
