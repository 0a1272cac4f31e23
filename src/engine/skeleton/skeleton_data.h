#pragma once

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vl {

/// Skeleton data that cannot be read, or a name that it does not hold.
class SkeletonError : public std::runtime_error {
public:
    explicit SkeletonError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A placement within a parent: y points up, and rotation is in degrees, counter-clockwise.
struct BoneTransform {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
};

struct BoneData {
    QString name;
    std::optional<size_t> parent;  ///< Always earlier in the list.
    BoneTransform setup;
};

struct SlotData {
    QString name;
    size_t bone = 0;
    QString attachment;  ///< What it shows in the setup pose; empty for nothing.
};

/// A picture that a slot can show, centred on `offset` from the slot's bone.
struct Attachment {
    QString name;
    BoneTransform offset;
    double width = 0;
    double height = 0;
};

/// Something that happens at a moment of an animation.
struct SkeletonEvent {
    double time = 0;
    QString stringValue;
    int intValue = 0;
};

/// How one member of one bone changes: its scales are multiplied by the value, anything else is added to.
struct BoneTimeline {
    struct Key {
        double time = 0;
        double value = 0;
    };

    size_t bone = 0;
    double BoneTransform::*member = nullptr;
    std::vector<Key> keys;

    bool isScale() const { return member == &BoneTransform::scaleX || member == &BoneTransform::scaleY; }
    double valueAt(double time) const;
};

/// From `time` on, the slot shows that attachment.
struct AttachmentKey {
    double time = 0;
    size_t slot = 0;
    QString attachment;
};

/// One animation. Times are in seconds, and every list is in the order of time.
struct Clip {
    QString name;
    double duration = 0;
    std::vector<BoneTimeline> timelines;
    std::vector<AttachmentKey> attachments;
    std::vector<SkeletonEvent> events;
};

/// The contents of a skeleton file (see docs/fighters.md). It never changes, so skeletons can share it.
struct SkeletonData {
    /// The attachments of one skin, by slot and name.
    using Skin = std::map<std::pair<size_t, QString>, Attachment>;
    static constexpr char kDefaultSkin[] = "default";

    std::vector<BoneData> bones;
    std::vector<SlotData> drawOrder;
    std::map<QString, Skin> skins;
    std::map<QString, Clip> clips;

    /// Reads a file's contents with every length multiplied by `scale`. Throws SkeletonError.
    static std::shared_ptr<const SkeletonData> parse(const QByteArray& json, double scale);

    /// Likewise for the resource of that name.
    static std::shared_ptr<const SkeletonData> load(const QString& resource, double scale);

    std::optional<size_t> findBone(const QString& name) const;
    std::optional<size_t> findSlot(const QString& name) const;
    const Clip* findClip(const QString& name) const;

    /// Looks in `skin`, then in the default skin.
    const Attachment* findAttachment(size_t slot, const QString& name,
                                     const QString& skin = kDefaultSkin) const;
};

}  // namespace vl
