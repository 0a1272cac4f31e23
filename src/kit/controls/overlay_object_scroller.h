#pragma once

#include "core/metrics.h"
#include "kit/base/scroll_host.h"
#include "kit/base/view.h"

namespace vl {

/// A frame in which objects are stacked and dragged up and down. They glide on after a release, and spring
/// back from beyond either end. It is invisible until it is shown.
class overlay_object_scroller : public View, public DragReceiver {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 370;
        /// From the frame's top edge to the first object.
        double object_insert_start_y = 0;
        /// The share of a drag that is lost for each unit beyond an end.
        double scroll_limit_elasticity = 0.01;
        double friction = 0.98;
        /// In units a step.
        double max_velocity = 50;
        std::function<void(const Touch&)> onScroll;
        Callback onClose;
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    explicit overlay_object_scroller(Options options);

    void show() { setVisible(true); }

    /// Reports and cleans.
    void hide();

    /// Stacks an object beneath the others, and leaves its x alone.
    void insert_object(Node& object);
    int object_count() const { return int(stacked_.size()); }

    /// Lets an object scroll along without stacking it.
    void insert_direct(Node& object) { content_->insert(object); }

    /// Stacks the objects again, at their present heights.
    void refresh();

    /// Where the content's origin lies in the frame, and with the frame's own y added.
    QPointF get_content_position_middle() const { return content_->position(); }
    QPointF get_content_position() const { return content_->position() + QPointF(0, y()); }

    /// Scrolls by half the content's height, less `amount`.
    void movetobottom(double amount = 0);

    bool isScrolling() const override { return glide_.isActive() && speed_ != 0; }
    void stop_scroll() override;
    void takeFocus(const Touch& touch) override { handle({Phase::Began, touch.position, touch.start}); }

private:
    bool scrollByWheel(QPointF distance) override;
    void stack(Node& object);
    void handle(const Touch& touch);
    void drag(double step);
    void release();
    void glide();
    void measureBottomLimit();

    /// How far the content would lie beyond an end at that y: positive at the top, negative at the bottom.
    double overshootAt(double y) const { return y - std::clamp(y, bottomLimit_, 0.0); }
    void moveTo(double y);

    Options options_;
    Node* view_ = nullptr;
    Group* content_ = nullptr;
    std::vector<Weak<Node>> stacked_;
    double nextTop_ = 0;
    double bottomLimit_ = 0;
    double fingerY_ = 0;
    double speed_ = 0;
    Task glide_, return_;
};

}  // namespace vl
