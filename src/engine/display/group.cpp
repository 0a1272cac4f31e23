/*
 * Keeps a list of owned child nodes and paints them directly, through a mask, or as one blurred
 * picture. Nodes enter through `adopt` and leave through `release`, which keep the parent pointer,
 * the list and the bounds in step. The bounds are worked out on demand and kept until
 * `forgetBounds`. Masks and snapshots share `drawLayer`, which paints into a picture of its own
 * first.
 */
#include "engine/display/group.h"

#include "engine/base/loop.h"
#include "engine/display/bitmap.h"
#include "engine/display/canvas.h"

namespace vl {
namespace {

/// Unlike Qt's own, this counts a box without width or height.
QRectF unite(const QRectF& a, const QRectF& b) {
    return {QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
            QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()))};
}

/// Paints into a clear picture that stands for the device pixels of `area`, and lays it on the canvas.
void drawLayer(Canvas& canvas, const QRectF& area, const std::function<void(Canvas&, QImage&)>& paint) {
    const QRect pixels = canvas.transform.mapRect(area).intersected(canvas.clip).toAlignedRect();
    if (pixels.isEmpty())
        return;
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The shift comes after the transform: with `pixels` starting at (30, 40), the device point
    // (35, 48) lands on (5, 8). The layer has full opacity and normal blending, so the canvas's
    // own settings apply just once, when the finished picture is laid down.
    Canvas layer{painter, canvas.transform * QTransform::fromTranslate(-pixels.x(), -pixels.y()),
                 image.rect()};
    paint(layer, image);
    if (painter.isActive())
        painter.end();
    canvas.transform.reset();
    canvas.begin(Edges::Hard).drawImage(pixels.topLeft(), image);
}

}  // namespace

Group::~Group() = default;

void Group::adopt(std::unique_ptr<Node> node) {
    // A node that cannot be attached is cleaned instead. `add` still returns a reference to it, so
    // it must not be destroyed right here.
    if (hasEnded() || node->hasEnded()) {
        node->clean();
        loop().freeLater(std::move(node));
        return;
    }
    node->parent_ = this;
    children_.push_back(std::move(node));
    boundsChanged();
}

void Group::insert(Node& node) {
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &node)
            qFatal("A group cannot be inserted into itself");
    }
    // A node that is already in this group moves to the top; one without a parent is left alone.
    if (node.parent_)
        adopt(node.parent_->release(node));
}

std::unique_ptr<Node> Group::release(Node& child) {
    // From the top, where `clear` takes them.
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&](const auto& candidate) { return candidate.get() == &child; });
    std::unique_ptr<Node> node = std::move(*found);
    // The base of a reverse iterator lies one past its element, so the step to the next one makes
    // it point at the child itself.
    children_.erase(std::next(found).base());
    node->parent_ = nullptr;
    boundsChanged();
    return node;
}

void Group::moveChild(Node& child, int index) {
    const auto from = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    if (from == children_.end())
        return;
    const auto to = children_.begin() + std::clamp(index, 0, childCount() - 1);
    // The children between the two places shift by one: in a b c d, moving a to 2 gives b c a d,
    // and moving d to 1 gives a d b c.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else if (to < from)
        std::rotate(to, from, from + 1);
    if (from != to)
        lookChanged();
}

void Group::clear() {
    const std::vector<Node*> nodes = children();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if ((*node)->parent_ != this)
            continue;
        (*node)->clean();
        // A child whose own cleaning brought us here is still attached, and this group may be freed first.
        if ((*node)->parent_ == this)
            loop().freeLater(release(**node));
    }
}

std::vector<Node*> Group::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_)
        nodes.push_back(child.get());
    return nodes;
}

void Group::setAnchorsChildren(bool anchors) {
    anchorsChildren_ = anchors;
    boundsChanged();
}

void Group::setMask(Picture mask, std::optional<QSizeF> size) {
    // The default size has to be read before `mask` is moved from.
    maskSize_ = size.value_or(mask.size());
    mask_ = std::move(mask);
    lookChanged();
}

void Group::setMaskOffset(QPointF offset) {
    if (std::exchange(maskOffset_, offset) != offset)
        lookChanged();
}

QRectF Group::localBounds() const {
    if (bounds_)
        return *bounds_;
    std::optional<QRectF> all;
    for (const auto& child : children_) {
        // A child without any extent, such as an empty group, would otherwise pull its position
        // into the bounds.
        if (child->localBounds().isNull())
            continue;
        all = all ? unite(*all, child->bounds()) : child->bounds();
    }
    bounds_ = all.value_or(QRectF());
    return *bounds_;
}

bool Group::isOpaqueOver(const QRectF& area) const {
    return !mask_ && localBounds().contains(area) && topmostOpaqueOver(area) >= 0;
}

int Group::topmostOpaqueOver(const QRectF& area) const {
    for (int i = childCount() - 1; i >= 0; --i) {
        // One child has to hide the whole area by itself; two that cover half each do not count.
        if (children_[i]->hidesInParent(area))
            return i;
    }
    return -1;
}

void Group::draw(Canvas& canvas) const {
    if (mask_)
        drawMasked(canvas);
    else
        drawChildren(canvas);
}

void Group::drawChildren(Canvas& canvas) const {
    // A page that fills the view spares the painting of everything beneath it.
    int first = 0;
    // Under partial opacity or additive blending the canvas shows through, and a turned view would
    // map only to its enclosing box.
    if (canvas.opacity == 1 && !canvas.additive && !canvas.transform.isRotating()) {
        // Half a pixel less on each side lets a page count as filling the view when rounding puts
        // its edge just inside the clip.
        const QRectF view = canvas.transform.inverted().mapRect(canvas.clip.adjusted(0.5, 0.5, -0.5, -0.5));
        if (localBounds().contains(view))
            first = std::max(topmostOpaqueOver(view), 0);
    }
    for (int i = first; i < childCount(); ++i)
        children_[i]->render(canvas);
}

void Group::drawMasked(Canvas& canvas) const {
    const QRectF maskBox = centred(maskSize_).translated(maskOffset_);
    drawLayer(canvas, maskBox.intersected(localBounds()), [&](Canvas& layer, QImage& image) {
        drawChildren(layer);
        // The stencil spans the whole layer and starts clear, so `DestinationIn` also wipes what
        // lies outside the mask box, such as the corners under a rotation.
        QImage stencil(image.size(), image.format());
        stencil.fill(Qt::transparent);
        QPainter stencilPainter(&stencil);
        stencilPainter.setTransform(layer.transform);
        stencilPainter.setRenderHint(QPainter::SmoothPixmapTransform);
        stencilPainter.drawImage(maskBox, mask_.bitmap().asStencil());
        stencilPainter.end();
        layer.painter.resetTransform();
        layer.painter.setOpacity(1);
        layer.painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layer.painter.drawImage(0, 0, stencil);
    });
}

void Container::setSize(QSizeF size) {
    // A negative side becomes 0: (-5, 20) is kept as (0, 20).
    size_ = size.expandedTo({0, 0});
    boundsChanged();
}

void Container::draw(Canvas& canvas) const {
    // This narrows `canvas.clip` too, so a page need only fill this box for `drawChildren` to skip
    // what is beneath it.
    const Canvas::Clip clip(canvas, localBounds());
    Group::draw(canvas);
}

void Snapshot::setBlur(double radius) {
    blur_ = radius;
    lookChanged();
}

void Snapshot::draw(Canvas& canvas) const {
    drawLayer(canvas, localBounds(), [&](Canvas& layer, QImage& image) {
        Container::draw(layer);
        // The image is replaced below, which must not happen while a painter is active on it.
        layer.painter.end();
        // Averaging down and interpolating up in two steps comes close to a Gaussian at a fraction of its
        // cost.
        const double shrink = blur_ * layer.pixelsPerUnit();
        if (shrink <= 1)
            return;
        const QSize full = image.size();
        // A radius of 4 at 2 pixels per unit shrinks 400 pixels to 50, then grows them to 141 and
        // back to 400, the size at which `drawLayer` lays the picture down. Each side keeps at
        // least one pixel, as an empty size would give a null image.
        for (const QSize size : {full / shrink, full / std::sqrt(shrink), full})
            image = image.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

}  // namespace vl
