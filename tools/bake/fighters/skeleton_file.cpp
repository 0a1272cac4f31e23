/*
 * Turns one build and its poses into the JSON of a skeleton. The constructor solves the stance
 * into a setup pose, and addAnimation solves each frame of a move with the same build, takes every
 * bone relative to that setup and thins the result to keys. json() then writes the setup pose
 * beside the slots, attachments and animations gathered so far. Attachments have to be added
 * before the moves that name them, because addAnimation looks its props up in the skin as it
 * stands at that moment.
 */
#include "bake/fighters/skeleton_file.h"

#include <QJsonDocument>

#include <cmath>

namespace vl::bake {
namespace {

constexpr int kFramesPerSecond = 30;

/// The app reads skeletons at this scale.
constexpr double kStageUnitsPerFileUnit = 0.35;

// The added zero turns a negative zero into a plain one: -0.001 rounds to -0.0, which would
// otherwise reach the file with its sign.
double rounded(double value) {
    return std::round(value * 100) / 100 + 0.0;
}

// 35 stage units make 100 file units.
double fileUnits(double length) {
    return length / kStageUnitsPerFileUnit;
}

/// One member of a bone, as the file holds it.
struct Channel {
    enum class Kind { Length, Angle, Scale };

    const char* name;
    Kind kind;
    // Reads the member from a joint, already in the file's units and direction.
    double (*of)(const Joint&);

    // What track() yields for a frame equal to the setup pose: lengths and angles are differences
    // from it, scales are quotients.
    double neutral() const { return kind == Kind::Scale ? 1 : 0; }

    /// How far a frame may lie off the line between two keys before it needs a key of its own.
    double tolerance() const { return kind == Kind::Scale ? 0.006 : 0.15; }
};

// Facing the other way flips x and the sense of turning but leaves y and the scales alone, hence
// the two minus signs.
constexpr Channel kChannels[]{
    {"x", Channel::Kind::Length, [](const Joint& joint) { return fileUnits(-joint.position.x()); }},
    {"y", Channel::Kind::Length, [](const Joint& joint) { return fileUnits(joint.position.y()); }},
    {"rotation", Channel::Kind::Angle, [](const Joint& joint) { return -joint.rotation; }},
    {"scaleX", Channel::Kind::Scale, [](const Joint& joint) { return joint.scaleX; }},
    {"scaleY", Channel::Kind::Scale, [](const Joint& joint) { return joint.scaleY; }},
};

/// The channel of one bone in every frame, relative to the setup pose. Angles never jump by a whole turn.
std::vector<double> track(const Channel& channel, const std::vector<std::vector<Joint>>& frames, size_t bone,
                          double setup) {
    std::vector<double> values;
    for (const std::vector<Joint>& joints : frames) {
        const double value = channel.of(joints[bone]);
        const double last = values.empty() ? 0 : values.back();
        switch (channel.kind) {
        case Channel::Kind::Length: values.push_back(value - setup); break;
        // The remainder takes the shorter way round from the previous frame. After 170, an offset
        // of -170 is stored as 190, a step of 20 rather than -340. The first frame is measured
        // from 0, so it lies within half a turn of the setup.
        case Channel::Kind::Angle: values.push_back(last + std::remainder(value - setup - last, 360)); break;
        case Channel::Kind::Scale: values.push_back(value / setup); break;
        }
    }
    return values;
}

// Tests only the frames strictly between the two ends, so neighbouring frames always pass.
bool isStraight(const std::vector<double>& values, int from, int to, double tolerance) {
    for (int frame = from + 1; frame < to; ++frame) {
        if (std::abs(std::lerp(values[from], values[to], double(frame - from) / (to - from)) -
                     values[frame]) > tolerance)
            return false;
    }
    return true;
}

/// Pairs of frame and value; nothing for a channel that stays in the setup pose.
QJsonArray keysOf(const Channel& channel, const std::vector<double>& values) {
    // Comparing rounded values lets noise too small for the file count as standing still. An empty
    // track also leaves here, before front() is called on it.
    if (std::ranges::all_of(values, [&](double value) { return rounded(value) == channel.neutral(); }))
        return {};
    QJsonArray keys{0, rounded(values.front())};
    const int last = int(values.size()) - 1;
    for (int key = 0, frame = 1; frame <= last; ++frame) {
        // A frame becomes a key when a line from the last key to the frame after it would miss one
        // in between. Angles 0, 1, 2, 2, 2 keep frames 0, 2 and 4: the line from 0 to 3 passes
        // frame 1 at 0.67, which is 0.33 off. Testing for the last frame first keeps `frame + 1`
        // inside the track.
        if (frame == last || !isStraight(values, key, frame + 1, channel.tolerance())) {
            key = frame;
            keys << frame << rounded(values[frame]);
        }
    }
    return keys;
}

}  // namespace

SkeletonFile::SkeletonFile(const Build& build, const Pose& stance)
    : build_(build), setup_(solveRig(build, stance)) {}

void SkeletonFile::addSlot(const QString& slot, const QString& bone, const QString& attachment) {
    QJsonObject json{{"name", slot}, {"bone", bone}};
    if (!attachment.isEmpty())
        json["attachment"] = attachment;
    slots_ << json;
}

void SkeletonFile::addAttachment(const QString& slot, const QString& name, const QRectF& bounds) {
    // value() hands out a copy, so the changed object has to be stored back below. A second
    // attachment of the same name replaces the first.
    QJsonObject attachments = skin_.value(slot).toObject();
    attachments[name] = QJsonObject{{"x", rounded(fileUnits(-bounds.center().x()))},
                                    {"y", rounded(fileUnits(bounds.center().y()))},
                                    {"width", rounded(fileUnits(bounds.width()))},
                                    {"height", rounded(fileUnits(bounds.height()))}};
    skin_[slot] = attachments;
}

void SkeletonFile::addAnimation(const QString& name, const Move& move) {
    std::vector<std::vector<Joint>> frames;
    for (const Pose& pose : move.frames)
        frames.push_back(solveRig(build_, pose));

    QJsonObject bones;
    // solveRig gives the same bones in the same order for every pose, so one index finds a bone in
    // the setup and in each frame.
    for (size_t bone = 0; bone < setup_.size(); ++bone) {
        QJsonObject channels;
        for (const Channel& channel : kChannels) {
            const QJsonArray keys = keysOf(channel, track(channel, frames, bone, channel.of(setup_[bone])));
            if (!keys.isEmpty())
                channels[channel.name] = keys;
        }
        if (!channels.isEmpty())
            bones[setup_[bone].name] = channels;
    }

    QJsonArray events;
    for (const Move::Event& event : move.events)
        events << QJsonObject{{"frame", event.frame}, {"string", event.text}, {"int", event.number}};
    QJsonArray props;
    for (const Move::Prop& prop : move.props) {
        if (prop.name.isEmpty() || skin_.value(prop.slot).toObject().contains(prop.name))
            props << QJsonObject{{"frame", prop.frame}, {"slot", prop.slot}, {"name", prop.name}};
    }
    // The length counts steps, not poses: 31 poses make 30 frames, one second at this rate.
    animations_[name] = QJsonObject{
        {"frames", int(frames.size()) - 1}, {"bones", bones}, {"events", events}, {"attachments", props}};
}

QByteArray SkeletonFile::json() const {
    QJsonArray bones;
    for (const Joint& joint : setup_) {
        QJsonObject bone{{"name", joint.name}};
        if (!joint.parent.isEmpty())
            bone["parent"] = joint.parent;
        // These are absolute values, unlike the animations, whose keys are offsets from them or
        // factors on them.
        for (const Channel& channel : kChannels)
            bone[channel.name] = rounded(channel.of(joint));
        bones << bone;
    }
    const QJsonObject root{{"fps", kFramesPerSecond},
                           {"bones", bones},
                           {"slots", slots_},
                           {"skins", QJsonObject{{"default", skin_}}},
                           {"animations", animations_}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

}  // namespace vl::bake
