#pragma once

#include <QPointF>

#include "engine/skeleton/skeleton_data.h"

namespace vl {

/// One bone of one skeleton. None of its transforms is mirrored.
struct Bone {
    BoneTransform setup;  ///< What animations are relative to. It is this skeleton's own and may be changed.
    BoneTransform local;  ///< Its pose within its parent.
    BoneTransform world;  ///< Its pose within the skeleton.
};

/// Where a slot's picture goes in the display tree: mirrored with the skeleton, y down, turning clockwise.
struct SlotPlacement {
    const Attachment* attachment = nullptr;
    QPointF centre;
    double rotation = 0;
    double xScale = 1;
    double yScale = 1;
};

/// The pose of one figure, apart from any display. Unknown names throw SkeletonError.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    /// Null when there is no such bone. The pointer lasts as long as the skeleton.
    Bone* findBone(const QString& name);

    bool flipX() const { return flipX_; }
    void setFlipX(bool flipX) { flipX_ = flipX; }

    void setSkin(const QString& name);

    /// Shows that attachment from now on, except while an animation keys the slot. The empty name empties it.
    void setAttachment(const QString& slotName, const QString& attachmentName);

    /// Takes the setup pose and the attachments set by hand.
    void setToSetupPose();

    /// Takes the clip's pose at `time`; with a `weight` below 1, goes only that part of the way to it.
    void pose(const Clip& clip, double time, double weight = 1);

    /// Works out every bone's `world` transform from the local ones.
    void updateWorldTransform();

    /// What the slot at that place of the draw order shows, and where; nothing for an empty slot.
    std::optional<SlotPlacement> placement(size_t slot) const;

private:
    struct Slot {
        QString resting;
        const Attachment* restingAttachment = nullptr;
        const Attachment* shown = nullptr;
    };

    void rest(size_t slot, const QString& attachmentName);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    QString skin_ = SkeletonData::kDefaultSkin;
    bool flipX_ = false;
};

/// Animation time is a sum of many steps, so it can fall this little short of the key that it has reached.
inline constexpr double kClipTimeTolerance = 1e-6;

}  // namespace vl
