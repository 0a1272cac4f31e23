#pragma once

#include "engine/display/picture.h"
#include "engine/display/placed.h"

namespace vl {

/// A node made of others, which it owns and draws in order. Its children lie around its origin, and its size
/// is their live bounds, invisible ones included.
class Group : public Node {
public:
    Group() = default;
    ~Group() override;

    /// Makes a node as the topmost child.
    template <class T, class... Args>
    Placed<T>& add(Args&&... args) {
        auto node = std::make_unique<Placed<T>>(std::forward<Args>(args)...);
        Placed<T>& added = *node;
        adopt(std::move(node));
        return added;
    }

    /// Lets a caller write `add<T>({.width = 10})`.
    template <class T>
    Placed<T>& add(typename T::Options&& options) {
        return add<T, typename T::Options>(std::move(options));
    }

    /// Takes a node from its parent and makes it the topmost child. Its local position stays.
    void insert(Node& node);

    /// Moves a child to that place in the drawing order, counted from 0 at the bottom.
    void moveChild(Node& child, int index);

    /// Cleans every child.
    void clear();

    int childCount() const { return int(children_.size()); }
    Node& child(int index) const { return *children_.at(index); }

    /// A copy of the list, so that a loop over it may clean or move children.
    std::vector<Node*> children() const;

    /// Makes the anchor count, as a point of the children's bounds. Otherwise the position is the origin's.
    void setAnchorsChildren(bool anchors);

    /// Shows the children only where the picture, centred on the mask offset, is white.
    void setMask(Picture mask, std::optional<QSizeF> size = std::nullopt);
    QPointF maskOffset() const { return maskOffset_; }
    void setMaskOffset(QPointF offset);

    virtual bool clipsChildren() const { return false; }
    QRectF localBounds() const override;
    bool isOpaqueOver(const QRectF& area) const override;

protected:
    /// Where every new child arrives.
    virtual void adopt(std::unique_ptr<Node> node);

    void draw(Canvas& canvas) const override;
    void drawChildren(Canvas& canvas) const;
    bool usesAnchor() const override { return anchorsChildren_; }

private:
    friend class Node;
    friend class ScrollView;

    void cleanChildren() override { clear(); }
    void forgetBounds() override { bounds_.reset(); }
    std::unique_ptr<Node> release(Node& child);
    int topmostOpaqueOver(const QRectF& area) const;
    void drawMasked(Canvas& canvas) const;

    std::vector<std::unique_ptr<Node>> children_;
    mutable std::optional<QRectF> bounds_;
    bool anchorsChildren_ = false;
    Picture mask_;
    QSizeF maskSize_;
    QPointF maskOffset_;
};

/// A group of a fixed size that clips its children, which lie around its centre.
class Container : public Group {
public:
    explicit Container(QSizeF size) : size_(size) {}
    Container(double width, double height) : size_(width, height) {}

    void setSize(QSizeF size) override;
    QRectF localBounds() const override { return centred(size_); }
    bool clipsChildren() const override { return true; }

protected:
    void draw(Canvas& canvas) const override;
    bool usesAnchor() const override { return true; }

private:
    QSizeF size_;
};

/// A container that is painted as one picture, which can be blurred.
class Snapshot : public Container {
public:
    using Container::Container;

    void setBlur(double radius);
    bool isOpaqueOver(const QRectF&) const override { return false; }

protected:
    void draw(Canvas& canvas) const override;

private:
    double blur_ = 0;
};

}  // namespace vl
