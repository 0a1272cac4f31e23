#pragma once

#include <QMarginsF>

#include "engine/display/group.h"

namespace vl {

class Rect;

enum class Axis { Vertical, Horizontal, Both };

struct ScrollEvent {
    enum class Kind { Began, Moved, Ended, Limit, Stopped };
    /// The way that the content moves; at a limit, the way it was moving.
    enum class Direction { None, Up, Down, Left, Right };

    Kind kind = Kind::Began;
    Direction direction = Direction::None;
    /// For the three kinds that a finger causes.
    Touch touch;
};

/// A window onto larger content, with momentum and elastic edges. What is added to it goes into the content,
/// whose origin is its top left corner; the view itself is placed by its centre like any node.
class ScrollView : public Container {
public:
    struct Options {
        QSizeF size;
        Axis axis = Axis::Vertical;
        Color background = kClear;
        /// Room around the content, within the scrolled range.
        QMarginsF padding;
        bool bounces = true;
        /// When set, the view comes to rest only at multiples of this.
        double snap = 0;
    };

    explicit ScrollView(Options options);

    Group& content() const { return *content_; }

    /// How far the view is scrolled: from 0 to `largestOffset`, and a little beyond while it bounces.
    QPointF offset() const { return offset_; }
    QPointF largestOffset() const;

    /// Where the view will come to rest: the end of a `scrollTo` or wheel motion under way, within the range
    /// as it stands now, or else `offset`. A drag or a fling has no known end, so it gives the present
    /// offset.
    QPointF restingOffset() const;

    /// The size of the scrolled content. It grows by itself to hold what is added or inserted later.
    QSizeF scrollSize() const;
    void setScrollHeight(double height);
    void setScrollWidth(double width);

    /// The offset is kept within the range, so `qInf()` is the far end.
    void scrollTo(QPointF offset, double ms = 0, Callback onComplete = {});

    /// Scrolls at once and no further than it takes to show a box, given in content coordinates.
    void reveal(const QRectF& box);

    /// Adopts a touch that began on something else. A drag across this view's axis goes on to an enclosing
    /// scroll view that runs that way.
    void takeFocus(const Touch& touch);

    void setLocked(bool locked) { locked_ = locked; }
    Axis axis() const { return options_.axis; }

    /// Whether the content is still flying fast from a flick.
    bool isCoasting() const;

    void setSize(QSizeF size) override;

    Signal<const ScrollEvent&> scrolled;
    /// The offset changed, whatever moved it.
    Signal<> moved;

protected:
    void adopt(std::unique_ptr<Node> node) override;
    bool scrollByWheel(QPointF distance) override;

private:
    struct Drag {
        QPointF fingerAtStart;
        QPointF offsetAtStart;
        bool hasDirection = false;
    };

    bool follow(const Touch& touch);
    void beginDrag(const Touch& touch);
    void moveDrag(const Touch& touch);
    void endDrag(const Touch& touch);
    bool passAcross(const Touch& touch);
    void coast(double passedMs);
    void settle();
    void setOffset(QPointF offset);
    QPointF alongAxis(QPointF vector) const;
    QPointF clamped(QPointF offset) const;
    QPointF restingPlace(QPointF offset) const;
    void report(ScrollEvent::Kind kind, QPointF offsetChange, const Touch& touch = {});

    Options options_;
    Rect* background_ = nullptr;
    Group* content_ = nullptr;
    QPointF offset_;
    QPointF velocity_;  // Units per millisecond.
    mutable QSizeF scrollSize_{0, 0};
    mutable bool mayHaveGrown_ = false;
    bool locked_ = false;
    std::optional<Drag> drag_;
    std::optional<QPointF> wheelTarget_;
    /// Where the running `scrollTo` motion is headed, before clamping.
    std::optional<QPointF> motionTarget_;
    Task motion_;
};

}  // namespace vl
