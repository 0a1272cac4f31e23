#pragma once

#include <QRectF>

#include "engine/base/color.h"
#include "engine/base/owner.h"
#include "engine/display/motion.h"
#include "engine/display/touch.h"

class QTransform;

namespace vl {

class Group;
struct Canvas;

/// Points of a box, as fractions of its size.
namespace anchor {
inline constexpr QPointF topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr QPointF left{0, 0.5}, centre{0.5, 0.5}, right{1, 0.5};
inline constexpr QPointF bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
}  // namespace anchor

enum class Blend { Normal, Add };

/// A box of that size around the origin.
inline QRectF centred(QSizeF size) {
    return {QPointF(-size.width() / 2, -size.height() / 2), size};
}

/// Something on the stage. The tree owns its nodes: one is made by `Group::add` and ended by `clean`. Keep a
/// plain reference only to an own child, and a `Weak` to anything else.
class Node : public Owner {
public:
    /// Returns whether it took the touch; if not, the touch goes on to what lies beneath.
    using TouchListener = std::function<bool(const Touch&)>;

    Node();
    ~Node() override;

    /// Ends this node and its children with all that was started on them, and takes it off the stage. It may
    /// be called again, and from inside the node's own callbacks: the memory stays until the frame is over.
    void clean();

    /// Cleans `other`, which may lie anywhere on the stage, together with this node.
    void keep(Node& other);

    /// Whether something that `keep` tied to this node is still there, of what `which` picks when given: a
    /// page opened from it, say.
    bool keepsAny(const std::function<bool(const Node&)>& which = {}) const;

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    /// The nearest ancestor of that type.
    template <class T>
    T* enclosing() const {
        for (Node* node = parentNode(); node; node = node->parentNode()) {
            if (auto* found = dynamic_cast<T*>(node))
                return found;
        }
        return nullptr;
    }

    /// Where the anchor lies in the parent. Scale, mirroring and clockwise rotation are about the anchor.
    QPointF position() const { return position_; }
    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    void setPosition(QPointF position);
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void moveBy(double dx, double dy) { setPosition(position_ + QPointF(dx, dy)); }

    QPointF anchor() const { return anchor_; }
    void setAnchor(QPointF anchor);

    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double xScale, double yScale);

    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void setBlend(Blend blend);

    /// The size before scale and rotation. That of a group or a text follows from its content.
    QSizeF size() const { return localBounds().size(); }
    double width() const { return size().width(); }
    double height() const { return size().height(); }
    virtual void setSize(QSizeF) {}
    void setWidth(double width) { setSize({width, height()}); }
    void setHeight(double height) { setSize({width(), height}); }

    /// In the node's own coordinates, whose origin is the centre of a shape, picture or text.
    virtual QRectF localBounds() const = 0;

    /// In the parent's coordinates.
    QRectF bounds() const;
    double left() const { return bounds().left(); }
    double right() const { return bounds().right(); }
    double top() const { return bounds().top(); }
    double bottom() const { return bounds().bottom(); }

    QRectF contentBounds() const;
    QPointF localToContent(QPointF point) const;
    QPointF contentToLocal(QPointF point) const;

    /// Listeners end with this node, or with `owner` if that ends first. A group hears the touches that hit a
    /// child and that no child took.
    Task onTouch(TouchListener listener) { return onTouch(*this, std::move(listener)); }
    Task onTouch(Owner& owner, TouchListener listener);

    /// A tap is a touch that hardly moved. It is offered separately, and this listener takes it.
    Task onTap(Callback listener);

    /// Keeps every touch and tap that reaches this node from what lies beneath it.
    void swallowTouches();

    /// Lets the node be hit while it is invisible or at alpha 0.
    void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }

    bool listensToTouches() const;

    /// The text or the picture's name, by which the driver finds the node.
    virtual QString description() const { return {}; }

    /// Whether the node hides all of `area`, given in its own coordinates, from view.
    virtual bool isOpaqueOver(const QRectF& /*area*/) const { return false; }

    /// How many nodes exist, for finding leaks.
    static int liveCount();

protected:
    /// Runs once, at the start of `clean`, while the children are still there.
    virtual void onClean() {}

    virtual void draw(Canvas& canvas) const = 0;

    /// Whether the node moved its content by that much.
    virtual bool scrollByWheel(QPointF /*distance*/) { return false; }

    virtual bool usesAnchor() const { return true; }

    void lookChanged();
    void boundsChanged();

private:
    friend class Group;
    friend class Input;
    friend class Owner;
    friend class Stage;
    struct Extras;

    virtual void cleanChildren() {}
    virtual void forgetBounds() {}

    /// Whether the node, drawn as its parent draws it, hides all of `area`, given in the parent's
    /// coordinates.
    bool hidesInParent(const QRectF& area) const;

    Node* parentNode() const;
    Extras& extras();
    void endWithSelf(const std::shared_ptr<Job>& job);
    bool offerTouch(const Touch& touch);
    bool offerTap();
    bool listensToTaps() const;
    QTransform toParent() const;
    QTransform toContent() const;
    void render(Canvas& canvas) const;

    Group* parent_ = nullptr;
    QPointF position_;
    QPointF anchor_ = anchor::centre;
    double xScale_ = 1;
    double yScale_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    Blend blend_ = Blend::Normal;
    bool visible_ = true;
    bool hitTestable_ = false;
    std::unique_ptr<Extras> extras_;
};

/// Moves `node` so that the point `own` of its bounds lies at `target`, in its parent's coordinates.
void align(Node& node, QPointF own, QPointF target);

/// The point `fraction` of a box.
inline QPointF pointOf(const QRectF& box, QPointF fraction) {
    return {box.left() + fraction.x() * box.width(), box.top() + fraction.y() * box.height()};
}

/// The bounds of `other` in the coordinates in which `node` is placed.
QRectF boundsBeside(const Node& other, const Node& node);

}  // namespace vl
