/*
 * Keeps a group of images in step with a posed skeleton. `update` advances the animation state,
 * which poses the skeleton, and `updateWorld` then works out the world transforms and places each
 * slot's image. An image is made or replaced only when its slot's attachment differs from the one
 * shown last, so most of the work in a steady pose is moving nodes.
 */
#include "engine/skeleton/skeleton_node.h"

#include "engine/display/shapes.h"

namespace vl {

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data, QString pictureFolder)
    : skeleton_(std::move(data)),
      pictureFolder_(std::move(pictureFolder)),
      shown_(skeleton_.data().drawOrder.size()) {}

void SkeletonNode::update(double seconds) {
    state_.update(seconds);
    updateWorld();
}

void SkeletonNode::updateWorld() {
    // The animation's callbacks run before this and may have ended the node.
    if (hasEnded())
        return;
    skeleton_.updateWorldTransform();
    bool hasNewImages = false;
    for (size_t slot = 0; slot < shown_.size(); ++slot) {
        const std::optional<SlotPlacement> placement = skeleton_.placement(slot);
        const Attachment* attachment = placement ? placement->attachment : nullptr;
        if (attachment != shown_[slot].attachment) {
            show(shown_[slot], attachment);
            hasNewImages = true;
        }
        // `show` sets an image only along with an attachment, so `placement` holds a value
        // whenever there is an image.
        if (Node* image = shown_[slot].image.get()) {
            image->setPosition(placement->centre);
            image->setRotation(placement->rotation);
            image->setScale(placement->xScale, placement->yScale);
        }
    }
    if (hasNewImages)
        restoreDrawOrder();
}

// Compares the attachment's own name, which can differ from its key in the skin. The first match
// in draw order wins.
Node* SkeletonNode::findImage(const QString& attachmentName) const {
    for (const Shown& shown : shown_) {
        if (shown.attachment && shown.attachment->name == attachmentName)
            return shown.image.get();
    }
    return nullptr;
}

Node& SkeletonNode::addPicture(const Attachment& attachment) {
    return add<Image>(pictureFolder_ + attachment.name + ".png");
}

void SkeletonNode::show(Shown& shown, const Attachment* attachment) {
    Node* supplied = attachment && createImage ? createImage(*attachment) : nullptr;
    // A node that is supplied again, such as an avatar under another skin, stays.
    if (shown.image.get() != supplied)
        shown.image.clean();
    shown = {attachment, nullptr};
    if (!attachment)
        return;
    Node& image = supplied ? *supplied : addPicture(*attachment);
    insert(image);
    image.setSize({attachment->width, attachment->height});
    shown.image = image;
}

// Going through the slots in order and bringing each image to the front leaves the last slot's
// image on top.
void SkeletonNode::restoreDrawOrder() {
    for (const Shown& shown : shown_) {
        if (shown.image)
            shown.image->toFront();
    }
}

}  // namespace vl
