#pragma once

#include "engine/display/group.h"
#include "engine/skeleton/animation_state.h"

namespace vl {

/// A skeleton on the stage: a group with one image for each slot that shows something, in draw order.
/// The images appear at the first `updateWorld`.
class SkeletonNode : public Group {
public:
    /// An attachment's picture is the resource `pictureFolder` + its name + ".png".
    SkeletonNode(std::shared_ptr<const SkeletonData> data, QString pictureFolder);

    /// Supplies the node that shows an attachment, or null for the attachment's own picture. The node is
    /// moved in here and sized to the attachment; a change of attachment cleans it unless it is supplied
    /// again.
    std::function<Node*(const Attachment& attachment)> createImage;

    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    AnimationState& state() { return state_; }

    /// Advances the animation, which may call back, and then updates the world.
    void update(double seconds);

    /// Makes, removes and places the images to match the skeleton's pose.
    void updateWorld();

    /// The image that shows that attachment now, or null. Hold it by a `Weak` if its slot can change.
    Node* findImage(const QString& attachmentName) const;

    /// Adds the attachment's own picture, for a `createImage` that only wants to adjust it.
    Node& addPicture(const Attachment& attachment);

private:
    struct Shown {
        const Attachment* attachment = nullptr;
        Weak<Node> image;
    };

    void show(Shown& shown, const Attachment* attachment);
    void restoreDrawOrder();

    Skeleton skeleton_;
    AnimationState state_{skeleton_};
    QString pictureFolder_;
    std::vector<Shown> shown_;
};

}  // namespace vl
