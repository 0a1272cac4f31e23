/*
 * Holds the pose of one figure as a local transform for each bone and a shown attachment for each
 * slot, and turns them into places for pictures. Posing writes only the local transforms and the
 * shown attachments, so `updateWorldTransform` has to run after it and before `placement`, which
 * reads the world transforms. Each slot also remembers a resting attachment, to which a pose
 * returns before the clip's keys apply. Bones and slots keep the indices that they have in the
 * shared data.
 */
#include "engine/skeleton/skeleton.h"

#include <QtMath>

#include <cmath>

namespace vl {
namespace {

/// Scales multiply along each child's own axes, so that a picture is never sheared.
BoneTransform within(const BoneTransform& parent, const BoneTransform& child) {
    // With the parent at (10, 0), turned by 90 degrees and with a scaleX of 2, a child at (3, 0)
    // lands at (10, 6).
    const double angle = qDegreesToRadians(parent.rotation);
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    const double x = child.x * parent.scaleX;
    const double y = child.y * parent.scaleY;
    return {parent.x + x * cos - y * sin, parent.y + x * sin + y * cos, parent.rotation + child.rotation,
            parent.scaleX * child.scaleX, parent.scaleY * child.scaleY};
}

BoneTransform blend(const BoneTransform& from, const BoneTransform& to, double weight) {
    // From 350 to 10 degrees the difference of -340 becomes a turn of 20, so half the weight gives
    // 360 and not 180.
    const double shortestTurn = std::remainder(to.rotation - from.rotation, 360);
    return {std::lerp(from.x, to.x, weight), std::lerp(from.y, to.y, weight),
            from.rotation + shortestTurn * weight, std::lerp(from.scaleX, to.scaleX, weight),
            std::lerp(from.scaleY, to.scaleY, weight)};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), slots_(data_->drawOrder.size()) {
    for (const BoneData& bone : data_->bones)
        bones_.push_back({bone.setup, bone.setup});
    for (size_t slot = 0; slot < slots_.size(); ++slot)
        rest(slot, data_->drawOrder[slot].attachment);
    updateWorldTransform();
}

Bone* Skeleton::findBone(const QString& name) {
    const std::optional<size_t> index = data_->findBone(name);
    return index ? &bones_[*index] : nullptr;
}

void Skeleton::setSkin(const QString& name) {
    if (!data_->skins.contains(name))
        throw SkeletonError("there is no skin \"" + name + '"');
    skin_ = name;
    // The resting names stay and are looked up again under the new skin; a name that neither it
    // nor the default skin holds leaves its slot empty.
    for (size_t slot = 0; slot < slots_.size(); ++slot)
        rest(slot, slots_[slot].resting);
}

void Skeleton::setAttachment(const QString& slotName, const QString& attachmentName) {
    const std::optional<size_t> slot = data_->findSlot(slotName);
    if (!slot)
        throw SkeletonError("there is no slot \"" + slotName + '"');
    // Checked before `rest`, which would store null for an unknown name; a failed call leaves the
    // slot as it was.
    if (!attachmentName.isEmpty() && !data_->findAttachment(*slot, attachmentName, skin_))
        throw SkeletonError("the slot \"" + slotName + "\" has no attachment \"" + attachmentName + '"');
    rest(*slot, attachmentName);
}

void Skeleton::rest(size_t slot, const QString& attachmentName) {
    const Attachment* attachment = data_->findAttachment(slot, attachmentName, skin_);
    slots_[slot] = {attachmentName, attachment, attachment};
}

void Skeleton::setToSetupPose() {
    for (Bone& bone : bones_)
        bone.local = bone.setup;
    for (Slot& slot : slots_)
        slot.shown = slot.restingAttachment;
}

void Skeleton::pose(const Clip& clip, double time, double weight) {
    // Copied before the reset, because the blend starts from the pose that the bones have now. At
    // full weight the copy stays empty, and the blending loop below does nothing.
    const std::vector<Bone> before = weight < 1 ? bones_ : std::vector<Bone>();
    setToSetupPose();
    for (const BoneTimeline& timeline : clip.timelines) {
        double& member = bones_[timeline.bone].local.*timeline.member;
        // A setup rotation of 30 with a value of 15 gives 45; a setup scale of 2 with a value of
        // 0.5 gives 1.
        member = timeline.isScale() ? member * timeline.valueAt(time) : member + timeline.valueAt(time);
    }
    for (size_t index = 0; index < before.size(); ++index)
        bones_[index].local = blend(before[index].local, bones_[index].local, weight);
    // Attachments cannot be blended, so they switch at once whatever the weight. The keys are in
    // order of time, so the last one due wins.
    for (const AttachmentKey& key : clip.attachments) {
        if (key.time <= time + kClipTimeTolerance)
            slots_[key.slot].shown = data_->findAttachment(key.slot, key.attachment, skin_);
    }
}

void Skeleton::updateWorldTransform() {
    for (size_t index = 0; index < bones_.size(); ++index) {
        const std::optional<size_t> parent = data_->bones[index].parent;
        Bone& bone = bones_[index];
        // A parent comes earlier in the list, so its world transform is already up to date here.
        bone.world = parent ? within(bones_[*parent].world, bone.local) : bone.local;
    }
}

std::optional<SlotPlacement> Skeleton::placement(size_t slot) const {
    const Attachment* attachment = slots_.at(slot).shown;
    if (!attachment)
        return std::nullopt;
    const BoneTransform world = within(bones_[data_->drawOrder[slot].bone].world, attachment->offset);
    // A bone at (10, 20) turned by 30 is placed at (10, -20) with a rotation of -30; mirrored, at
    // (-10, -20) with 30.
    const double mirror = flipX_ ? -1 : 1;
    return SlotPlacement{attachment,
                         {world.x * mirror, -world.y},
                         -world.rotation * mirror,
                         world.scaleX * mirror,
                         world.scaleY};
}

}  // namespace vl
