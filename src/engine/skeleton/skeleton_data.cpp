/*
 * Turns the JSON description of a skeleton into the data that skeletons share, and answers lookups
 * by name in it. `load` fetches a resource and hands it to `parse`, which runs a `Reader` over the
 * root object and keeps only the data it filled. The sections are read in the order bones, slots,
 * skins, animations, because the later ones name bones and slots that must already be there to
 * become indices. Lengths are scaled and frames turned into seconds while reading, so the finished
 * data holds neither file units nor frame numbers.
 */
#include "engine/skeleton/skeleton_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include "engine/base/resources.h"

namespace vl {
namespace {

// A linear search; of several items with the same name it finds the first.
template <class Item>
std::optional<size_t> indexOf(const std::vector<Item>& items, const QString& name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end())
        return std::nullopt;
    return found - items.begin();
}

// The public lookups answer an unknown name with nothing; inside the file such a name is an error,
// and this makes it one.
size_t required(std::optional<size_t> index, const char* kind, const QString& name) {
    if (!index)
        throw SkeletonError(QString("there is no %1 \"%2\"").arg(kind, name));
    return *index;
}

class Reader {
public:
    Reader(const QJsonObject& root, double scale) : scale_(scale), fps_(root["fps"].toDouble()) {
        // A missing "fps" reads as 0 and is refused here, before any frame number is divided by
        // it.
        if (fps_ <= 0)
            throw SkeletonError("\"fps\" must be above 0");
        for (const QJsonValue bone : root["bones"].toArray())
            readBone(bone.toObject());
        for (const QJsonValue slot : root["slots"].toArray())
            data.drawOrder.push_back(
                {slot["name"].toString(), bone(slot["bone"].toString()), slot["attachment"].toString()});
        forEachMember(root["skins"],
                      [&](const QString& name, const QJsonValue& skin) { readSkin(name, skin); });
        forEachMember(root["animations"],
                      [&](const QString& name, const QJsonValue& clip) { readClip(name, clip); });
    }

    SkeletonData data;

private:
    template <class Visit>
    static void forEachMember(const QJsonValue& value, Visit visit) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            visit(member.key(), member.value());
    }

    size_t bone(const QString& name) const { return required(data.findBone(name), "bone", name); }
    size_t slot(const QString& name) const { return required(data.findSlot(name), "slot", name); }

    BoneTransform transform(const QJsonValue& json) const {
        // Missing positions and rotations read as 0 and missing scales as 1, which together leave
        // a child exactly on its parent. Only x and y are lengths, so `scale_` applies to them
        // alone.
        return {json["x"].toDouble() * scale_, json["y"].toDouble() * scale_, json["rotation"].toDouble(),
                json["scaleX"].toDouble(1), json["scaleY"].toDouble(1)};
    }

    void readBone(const QJsonObject& json) {
        BoneData read{.name = json["name"].toString(), .setup = transform(json)};
        // The parent is looked up before this bone joins the list, so it has to come earlier in
        // the file. `Skeleton::updateWorldTransform` relies on that order to need only one pass.
        if (json.contains("parent"))
            read.parent = bone(json["parent"].toString());
        data.bones.push_back(read);
    }

    void readSkin(const QString& name, const QJsonValue& json) {
        SkeletonData::Skin& skin = data.skins[name];
        forEachMember(json, [&](const QString& slotName, const QJsonValue& attachments) {
            forEachMember(attachments, [&](const QString& key, const QJsonValue& region) {
                // The key is what slots and animations ask for, while `name` is the picture and
                // falls back to the key. Two skins can thus hold different pictures under one key.
                skin[{slot(slotName), key}] = {region["name"].toString(key), transform(region),
                                               region["width"].toDouble() * scale_,
                                               region["height"].toDouble() * scale_};
            });
        });
    }

    BoneTimeline timeline(size_t boneIndex, const QString& channel, const QJsonArray& numbers) const {
        static const std::map<QString, double BoneTransform::*> members{
            {"x", &BoneTransform::x},
            {"y", &BoneTransform::y},
            {"rotation", &BoneTransform::rotation},
            {"scaleX", &BoneTransform::scaleX},
            {"scaleY", &BoneTransform::scaleY}};
        if (!members.contains(channel))
            throw SkeletonError("a bone has no \"" + channel + '"');
        const double unit = channel == "x" || channel == "y" ? scale_ : 1;
        BoneTimeline read{boneIndex, members.at(channel)};
        read.keys.reserve(numbers.size() / 2);
        // The list alternates frame and value. At 30 frames a second and a scale of 0.5, [0, 0,
        // 15, 40] for "x" gives the keys (0 s, 0) and (0.5 s, 20).
        for (qsizetype index = 0; index + 1 < numbers.size(); index += 2)
            read.keys.push_back({numbers[index].toDouble() / fps_, numbers[index + 1].toDouble() * unit});
        // `valueAt` needs at least one key and ascending times. The loop above passes over an
        // unpaired last number, so an odd count is caught here. Two keys may share a time, which
        // makes a sudden jump.
        if (read.keys.empty() || numbers.size() % 2 != 0 ||
            !std::ranges::is_sorted(read.keys, {}, &BoneTimeline::Key::time))
            throw SkeletonError("the keys of \"" + channel + "\" must be pairs of frame and value, in order");
        return read;
    }

    void readClip(const QString& name, const QJsonValue& json) {
        Clip& clip = data.clips[name] = {name, json["frames"].toDouble() / fps_};
        // A missing "frames" reads as 0 and is refused as well; 45 frames at 30 a second last 1.5
        // seconds.
        if (clip.duration <= 0)
            throw SkeletonError("the animation \"" + name + "\" has no length");
        forEachMember(json["bones"], [&](const QString& boneName, const QJsonValue& channels) {
            const size_t index = bone(boneName);
            forEachMember(channels, [&](const QString& channel, const QJsonValue& keys) {
                clip.timelines.push_back(timeline(index, channel, keys.toArray()));
            });
        });
        for (const QJsonValue key : json["attachments"].toArray())
            clip.attachments.push_back(
                {key["frame"].toDouble() / fps_, slot(key["slot"].toString()), key["name"].toString()});
        for (const QJsonValue event : json["events"].toArray())
            clip.events.push_back(
                {event["frame"].toDouble() / fps_, event["string"].toString(), event["int"].toInt()});
        // The sort is stable, so keys at the same time keep the order of the file, and
        // `Skeleton::pose` lets the last of them win.
        std::ranges::stable_sort(clip.attachments, {}, &AttachmentKey::time);
        std::ranges::stable_sort(clip.events, {}, &SkeletonEvent::time);
    }

    double scale_;
    double fps_;
};

}  // namespace

double BoneTimeline::valueAt(double time) const {
    // Finds the first key after `time`. Before the first key its value holds, and after the last
    // key that one's; between (0 s, 0) and (0.5 s, 20), a time of 0.25 gives 10. As `next` is
    // strictly later than `time` and `last` is not, the division below is never by zero, even when
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return last.value + (next->value - last.value) * (time - last.time) / (next->time - last.time);
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(const QByteArray& json, double scale) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A document whose root is an array is not null, but its `object()` is empty, so the reader
    // refuses it for want of "fps".
    if (document.isNull())
        throw SkeletonError(QString("byte %1: %2").arg(error.offset).arg(error.errorString()));
    return std::make_shared<SkeletonData>(std::move(Reader(document.object(), scale).data));
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const QString& resource, double scale) {
    const std::optional<QByteArray> json = readResource(resource);
    if (!json)
        throw SkeletonError(resource + ": the file is missing");
    // `parse` does not know where its bytes came from, so the resource's name is put before its
    // message here.
    try {
        return parse(*json, scale);
    } catch (const SkeletonError& error) {
        throw SkeletonError(resource + ": " + error.what());
    }
}

std::optional<size_t> SkeletonData::findBone(const QString& name) const {
    return indexOf(bones, name);
}

std::optional<size_t> SkeletonData::findSlot(const QString& name) const {
    return indexOf(drawOrder, name);
}

// The pointer refers into the map and lasts as long as this data does.
const Clip* SkeletonData::findClip(const QString& name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

const Attachment* SkeletonData::findAttachment(size_t slot, const QString& name, const QString& skin) const {
    if (const auto attachments = skins.find(skin); attachments != skins.end()) {
        if (const auto found = attachments->second.find({slot, name}); found != attachments->second.end())
            return &found->second;
    }
    // The second call asks for the default skin itself, so it goes no further and ends in null
    // when the name is not there either.
    return skin == kDefaultSkin ? nullptr : findAttachment(slot, name);
}

}  // namespace vl
