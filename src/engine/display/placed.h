#pragma once

#include "engine/display/node.h"

namespace vl {

/// What `Group::add<T>` makes: a `T` whose placement reads as one sentence.
///
///     auto& icon = add<Image>("star.png", 40).inside(background, anchor::topLeft, 15);
///     add<Text>("Favourite", style).rightOf(icon, 10);
///
/// All but `at`, `atX` and `atY` go by the node's present bounds, whatever its anchor.
template <class T>
class Placed final : public T {
public:
    template <class... Args>
    explicit Placed(Args&&... args) : T(std::forward<Args>(args)...) {}

    Placed& at(QPointF position) { return with(&Node::setPosition, position); }
    Placed& at(double x, double y) { return at({x, y}); }
    Placed& atX(double x) { return with(&Node::setX, x); }
    Placed& atY(double y) { return with(&Node::setY, y); }

    Placed& leftAt(double x) { return atX(Node::x() + x - Node::left()); }
    Placed& rightAt(double x) { return atX(Node::x() + x - Node::right()); }
    Placed& topAt(double y) { return atY(Node::y() + y - Node::top()); }
    Placed& bottomAt(double y) { return atY(Node::y() + y - Node::bottom()); }

    /// Next to `other` and centred on it.
    Placed& below(const Node& other, double gap = 0) { return beside(other, anchor::bottom, {0, gap}); }
    Placed& above(const Node& other, double gap = 0) { return beside(other, anchor::top, {0, -gap}); }
    Placed& leftOf(const Node& other, double gap = 0) { return beside(other, anchor::left, {-gap, 0}); }
    Placed& rightOf(const Node& other, double gap = 0) { return beside(other, anchor::right, {gap, 0}); }

    /// In a corner, at an edge or in the middle of a box, `inset` away from the edges that it touches.
    Placed& inside(const QRectF& box, QPointF where = anchor::centre, double inset = 0) {
        vl::align(*this, where, pointOf(box.adjusted(inset, inset, -inset, -inset), where));
        return *this;
    }
    Placed& inside(const Node& other, QPointF where = anchor::centre, double inset = 0) {
        return inside(boundsBeside(other, *this), where, inset);
    }

    Placed& shifted(double dx, double dy) { return at(Node::position() + QPointF(dx, dy)); }
    Placed& anchored(QPointF anchor) { return with(&Node::setAnchor, anchor); }
    Placed& rotated(double degrees) { return with(&Node::setRotation, degrees); }
    Placed& withAlpha(double alpha) { return with(&Node::setAlpha, alpha); }
    Placed& hidden() { return with(&Node::setVisible, false); }
    Placed& scaled(double scale) { return scaled(scale, scale); }

    Placed& scaled(double xScale, double yScale) {
        Node::setScale(xScale, yScale);
        return *this;
    }

    /// For pictures and shapes.
    Placed& tinted(Color color) {
        this->setTint(color);
        return *this;
    }

private:
    template <class Value>
    Placed& with(void (Node::*setter)(Value), Value value) {
        (this->*setter)(value);
        return *this;
    }

    Placed& beside(const Node& other, QPointF side, QPointF gap) {
        vl::align(*this, QPointF(1, 1) - side, pointOf(boundsBeside(other, *this), side) + gap);
        return *this;
    }
};

}  // namespace vl
