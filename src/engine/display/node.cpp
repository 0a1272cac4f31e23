/*
 * Places, shows, notifies and ends the nodes of the display tree. Setters store a value and, if it
 * differs, call boundsChanged or lookChanged, which climb through the parents to decide whether
 * the stage has to repaint. Painting runs the other way: render hands the combined transform and
 * opacity down to draw. Touch listeners and kept nodes sit in extras_, made on first use.
 */
#include "engine/display/node.h"

#include <algorithm>

#include "engine/base/loop.h"
#include "engine/display/canvas.h"
#include "engine/display/stage.h"

namespace vl {
namespace {

int liveNodes = 0;

template <class T>
bool assign(T& member, const T& value) {
    return std::exchange(member, value) != value;
}

}  // namespace

/// What most nodes never need.
struct Node::Extras {
    Signal<const Touch&, bool&> touched;
    Signal<> tapped;
    bool swallows = false;
    std::vector<Weak<Node>> kept;
    Owner othersTransitions;  // Apart from the node's own jobs, which it may cancel by tag.
};

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

// The node ends before onClean and the children's turn, so a clean called from in there returns at
// the guard.
void Node::clean() {
    if (hasEnded())
        return;
    end();
    onClean();
    cleanChildren();
    if (extras_) {
        extras_->othersTransitions.cancelAll();
        // The list is swapped out first, so a callback that changes `kept` cannot disturb the
        // loop.
        for (const Weak<Node>& other : std::exchange(extras_->kept, {}))
            other.clean();
    }
    if (parent_)
        loop().freeLater(parent_->release(*this));
}

void Node::keep(Node& other) {
    // The pass over `kept` in clean has gone by, so `other` would otherwise outlive this node.
    if (hasEnded())
        return other.clean();
    std::erase_if(extras().kept, [](const Weak<Node>& node) { return !node; });
    extras().kept.emplace_back(other);
}

bool Node::keepsAny(const std::function<bool(const Node&)>& which) const {
    return extras_ && std::ranges::any_of(extras_->kept, [&which](const Weak<Node>& node) {
               return node && (!which || which(*node));
           });
}

void Node::toFront() {
    if (parent_)
        parent_->moveChild(*this, parent_->childCount() - 1);
}

void Node::toBack() {
    if (parent_)
        parent_->moveChild(*this, 0);
}

void Node::setPosition(QPointF position) {
    if (assign(position_, position))
        boundsChanged();
}

void Node::setAnchor(QPointF anchor) {
    if (assign(anchor_, anchor))
        boundsChanged();
}

void Node::setScale(double xScale, double yScale) {
    // A single | runs both assignments; || would leave yScale_ as it was whenever xScale_ changed.
    if (assign(xScale_, xScale) | assign(yScale_, yScale))
        boundsChanged();
}

void Node::setRotation(double degrees) {
    if (assign(rotation_, degrees))
        boundsChanged();
}

void Node::setAlpha(double alpha) {
    if (assign(alpha_, std::clamp(alpha, 0.0, 1.0)))
        lookChanged();
}

void Node::setVisible(bool visible) {
    // The parent reports it, because lookChanged gives up at an invisible node and hiding would go
    // unpainted.
    if (assign(visible_, visible) && parent_)
        parent_->lookChanged();
}

void Node::setBlend(Blend blend) {
    if (assign(blend_, blend))
        lookChanged();
}

QRectF Node::bounds() const {
    return toParent().mapRect(localBounds());
}

QRectF Node::contentBounds() const {
    return toContent().mapRect(localBounds());
}

QPointF Node::localToContent(QPointF point) const {
    return toContent().map(point);
}

QPointF Node::contentToLocal(QPointF point) const {
    return toContent().inverted().map(point);
}

Task Node::onTouch(Owner& owner, TouchListener listener) {
    return owner.listen(extras().touched, [listener = std::move(listener)](const Touch& touch, bool& taken) {
        taken = listener(touch);
    });
}

Task Node::onTap(Callback listener) {
    return listen(extras().tapped, std::move(listener));
}

void Node::swallowTouches() {
    extras().swallows = true;
}

bool Node::listensToTouches() const {
    return listensToTaps() || (extras_ && extras_->touched.hasListeners());
}

bool Node::listensToTaps() const {
    return extras_ && (extras_->swallows || extras_->tapped.hasListeners());
}

bool Node::offerTouch(const Touch& touch) {
    if (!extras_)
        return false;
    bool taken = false;
    // Stops once a listener has taken the touch, or has ended this node.
    extras_->touched.dispatchUntil([&] { return taken || hasEnded(); }, touch, taken);
    return taken || extras_->swallows;
}

bool Node::offerTap() {
    if (!listensToTaps())
        return false;
    extras_->tapped.dispatch();
    return true;
}

// Climbs to the root with `window`, the part that the clipping ancestors leave open, in the
// coordinates of the level reached. A clipping box 300 wide, placed from 250 to 550 in one that
// spans 0 to 400, leaves 250 to 400. Without a clipping ancestor there is no window and the change
// is reported.
void Node::lookChanged() {
    if (!Stage::exists() || stage().needsPaint())
        return;
    // Later children lie in front, so the search runs from the last one down to the node itself.
    const auto liesUnderASibling = [](const Node& node, const QRectF& area) {
        const Group& parent = *node.parent_;
        for (int i = parent.childCount() - 1; &parent.child(i) != &node; --i) {
            if (parent.child(i).hidesInParent(area))
                return true;
        }
        return false;
    };

    // A change stays within the containers around the node, which may be scrolled away or under a page.
    std::optional<QRectF> window;
    bool isCovered = false;
    const Node* node = this;
    for (; const Group* parent = node->parent_; node = parent) {
        if (!node->visible_)
            return;
        if (window) {
            window = node->toParent().mapRect(*window);
            // Half a unit less on each side, so that rounding in mapRect does not spoil an exact
            // cover.
            isCovered = isCovered || liesUnderASibling(*node, window->adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (parent->clipsChildren())
            window = window.value_or(parent->localBounds()) & parent->localBounds();
        // Through a translucent or additive parent, what lies beneath the cover shows again.
        isCovered &= parent->alpha_ == 1 && parent->blend_ == Blend::Normal;
    }
    if (!isCovered && (!window || window->intersects(stage().visibleArea())))
        stage().treeChanged(*node);
}

bool Node::hidesInParent(const QRectF& area) const {
    return visible_ && alpha_ == 1 && blend_ == Blend::Normal && rotation_ == 0 && xScale_ * yScale_ != 0 &&
           isOpaqueOver(toParent().inverted().mapRect(area));
}

// A group's bounds follow from its content, so the ancestors forget theirs too, before lookChanged
// reads them.
void Node::boundsChanged() {
    for (Node* node = this; node; node = node->parent_)
        node->forgetBounds();
    lookChanged();
}

Node* Node::parentNode() const {
    return parent_;
}

Node::Extras& Node::extras() {
    if (!extras_)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

void Node::endWithSelf(const std::shared_ptr<Job>& job) {
    if (hasEnded())
        job->cancel();
    else
        extras().othersTransitions.own(job);
}

// Points go through these steps last to first: pivot to the origin, scale, rotate, move. A 100 by
// 40 box around the origin with anchor topLeft has its pivot at (-50, -20); at scale 2 and
// position (10, 10) its corner (50, 20) becomes (100, 40), then (200, 80), then (210, 90).
QTransform Node::toParent() const {
    QTransform transform = QTransform::fromTranslate(position_.x(), position_.y());
    transform.rotate(rotation_).scale(xScale_, yScale_);
    if (usesAnchor()) {
        const QPointF pivot = pointOf(localBounds(), anchor_);
        transform.translate(-pivot.x(), -pivot.y());
    }
    return transform;
}

// In a QTransform product the left factor applies first, so the node's own step precedes its
// parent's.
QTransform Node::toContent() const {
    return parent_ ? toParent() * parent_->toContent() : toParent();
}

void Node::render(Canvas& canvas) const {
    const double opacity = canvas.opacity * alpha_;
    if (!visible_ || opacity < Canvas::kFaintest)
        return;
    const QTransform transform = toParent() * canvas.transform;
    constexpr double kOverhang = Canvas::kOverhang;
    // Strokes reach past the bounds, so the box is widened before it is judged to be out of sight.
    const QRectF reach =
        transform.mapRect(localBounds().adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang));
    if (!reach.intersects(canvas.clip))
        return;
    Canvas own{canvas.painter, transform, canvas.clip, opacity, canvas.additive || blend_ == Blend::Add};
    draw(own);
}

void align(Node& node, QPointF own, QPointF target) {
    // Moving the position shifts the bounds equally, whatever the anchor or scale: a right edge at
    // 50 with target 80 moves the node by 30.
    node.setPosition(node.position() + target - pointOf(node.bounds(), own));
}

QRectF boundsBeside(const Node& other, const Node& node) {
    const Node* parent = node.parent();
    if (other.parent() == parent)
        return other.bounds();
    if (&other == parent)
        return other.localBounds();
    const QRectF box = other.contentBounds();
    if (!parent)
        return box;
    // Mirroring in the parent swaps the corners; normalized puts them back in order.
    return QRectF(parent->contentToLocal(box.topLeft()), parent->contentToLocal(box.bottomRight()))
        .normalized();
}

}  // namespace vl
