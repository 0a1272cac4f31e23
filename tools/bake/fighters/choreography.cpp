/*
 * Turns the sparse keys of a clip into one full pose per frame. The constructor builds the stance,
 * then hands each clip to readMove, which sorts its lines into events, props and keys. For a key,
 * addKey copies the last frame's pose, lets applyWord change it, and fills the gap with eased
 * mixtures from between. Parsing and blending both reach the numbers through channelsOf.
 */
#include "bake/fighters/choreography.h"

#include <QEasingCurve>

#include "bake/output.h"

namespace vl::bake {
namespace {

/// The members of a pose that each word of the source sets, in the order of its numbers.
std::map<QString, std::vector<double*>> channelsOf(Pose& pose) {
    const auto hand = [](Pose::Hand& h) { return std::vector{&h.angle, &h.reach, &h.size}; };
    const auto foot = [](Pose::Foot& f) { return std::vector{&f.x, &f.y, &f.pitch, &f.size}; };
    // The pointers hold only while this Pose stays where it is. A member missing from this table
    // could not be set by a source, and between would keep its earlier value.
    return {{"hip", {&pose.hipX, &pose.hipY}},
            {"lean", {&pose.lean}},
            {"head", {&pose.head}},
            {"twist", {&pose.twist}},
            {"roll", {&pose.roll}},
            {"wrist", {&pose.wrist}},
            {"wind", {&pose.wind}},
            {"travel", {&pose.travel}},
            {"lh", hand(pose.nearHand)},
            {"rh", hand(pose.farHand)},
            {"lf", foot(pose.nearFoot)},
            {"rf", foot(pose.farFoot)}};
}

std::vector<double*> membersOf(Pose& pose) {
    std::vector<double*> all;
    for (const auto& [name, members] : channelsOf(pose))
        all.insert(all.end(), members.begin(), members.end());
    return all;
}

// Works on its own copy of `from`, so the caller's pose stays as it was. The two lists match by
// index because both come from a map sorted by the same names.
Pose between(Pose from, Pose to, double share) {
    const std::vector<double*> mixed = membersOf(from);
    const std::vector<double*> target = membersOf(to);
    for (size_t index = 0; index < mixed.size(); ++index)
        *mixed[index] = std::lerp(*mixed[index], *target[index], share);
    return from;
}

/// Applies one word: "channel=numbers", where numbers left out take their defaults, or the name of a pose.
void applyWord(const QString& word, const Sections& poses, Pose& pose) {
    if (!word.contains('=')) {
        for (const QStringList& line : poses.at(word)) {
            for (const QString& inner : line)
                applyWord(inner, poses, pose);
        }
        return;
    }
    const QString name = word.section('=', 0, 0);
    const std::vector<double> numbers = numbersIn(word.section('=', 1), 1);
    const std::vector<double*> members = channelsOf(pose)[name];
    // An unknown channel yields an empty list, so a single number is already too many.
    if (numbers.size() > members.size())
        throw Error("a pose has no " + word);
    Pose blank;
    const std::vector<double*> defaults = channelsOf(blank)[name];
    // Numbers left out are reset, not kept: "lh=40" gives angle 40, reach 1 and size 1, whatever
    // the pose had before.
    for (size_t index = 0; index < members.size(); ++index)
        *members[index] = index < numbers.size() ? numbers[index] : *defaults[index];
}

/// A key changes what it names of the pose before it, and its easing shapes the frames that lead up to it.
void addKey(int frame, QStringList words, const Sections& poses, Move& move) {
    static const std::map<QString, QEasingCurve::Type> easings{
        {"in", QEasingCurve::InQuad}, {"out", QEasingCurve::OutQuad}, {"even", QEasingCurve::Linear}};
    const QEasingCurve easing(easings.contains(words.value(0)) ? easings.at(words.takeFirst())
                                                               : QEasingCurve::InOutSine);
    // The index of the last frame is also its frame number. The first key has last = -1 and takes
    // one step at share 1. An "even" key at 4 after one at 0 gives shares 0.25, 0.5, 0.75 and 1.
    const int last = int(move.frames.size()) - 1;
    if (frame <= last || (last < 0 && frame != 0))
        throw Error("keys start at frame 0 and go up");

    // A clip starts from a blank Pose, not from the stance, unless its first key names it.
    const Pose from = move.frames.empty() ? Pose() : move.frames.back();
    Pose to = from;
    for (const QString& word : words)
        applyWord(word, poses, to);
    for (int step = 1; step <= frame - last; ++step)
        move.frames.push_back(between(from, to, easing.valueForProgress(double(step) / (frame - last))));
}

Move readMove(const Section& lines, const Sections& poses) {
    Move move;
    for (const QStringList& line : lines) {
        const int frame = int(numberIn(line.first()));
        if (line.value(1) == "event")
            move.events.push_back({frame, line.value(2), int(numberIn(line.value(3, "0")))});
        else if (line.value(1) == Move::kHeldSlot || line.value(1) == Move::kShellSlot)
            move.props.push_back({frame, line[1], line.value(2)});
        else
            addKey(frame, line.mid(1), poses, move);
    }
    if (move.frames.size() < 2)
        throw Error("a clip needs two keys");
    return move;
}

}  // namespace

Choreography::Choreography(const QDir& folder) {
    const Sections poses(folder, "*.poses");
    applyWord("stance", poses, stance);
    const Sections clips(folder, "*.clips");
    for (const QString& name : clips.names()) {
        try {
            moves[name] = readMove(clips.at(name), poses);
        } catch (const Error& error) {
            throw Error('[' + name + "]: " + error.what());
        }
    }
}

}  // namespace vl::bake
