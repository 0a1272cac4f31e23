/*
 * Turns raw touches into presses with feedback, and settles whether a touch belongs to a node or
 * to the list around it. `onPress` builds on `touchHandlerV2`, which installs a `PressTracker`;
 * the tracker takes the input focus at the start and follows the touch until it lifts, leaves the
 * node or is handed to the list. `touch_handler` uses the same tracker without a list, while
 * `simpleTouchHandler` bypasses it. Tool tips and the shaking easing stand apart from this.
 */
#include "kit/base/press.h"

#include "core/globals.h"
#include "core/setup.h"
#include "engine/base/loop.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "kit/base/scroll_host.h"

namespace vl {
namespace {

constexpr double kPressedScale = 0.9;
constexpr double kMostShrinking = 16;  // A wide row would lurch if it lost a tenth of its width.
constexpr double kPressedAlpha = 0.6;
constexpr double kUnderlineShare = 0.8;
constexpr double kUnderlineHeight = 2;

// Keeps the state of one press between the phases of its touch. Everything after the first phase
// is ignored unless the node still holds the focus.
class PressTracker {
public:
    PressTracker(Node& node, PressReactions reactions) : node_(node), reactions_(std::move(reactions)) {}

    bool operator()(const Touch& touch) {
        if (touch.phase == Phase::Began)
            begin(touch);
        else if (stage().input().focus() == &node_)
            follow(touch);
        return true;
    }

private:
    ScrollHost scrollHost() const {
        // An infinite cutoff in both directions yields an empty host, which switches off both the
        // handover and the catching of a moving list.
        return qIsInf(reactions_.cutoff.width()) && qIsInf(reactions_.cutoff.height()) ? ScrollHost()
                                                                                       : ScrollHost(node_);
    }

    void begin(const Touch& touch) {
        // Returns before the node takes the focus, so landing on a moving list runs no
        // `touchStart`.
        if (const ScrollHost list = scrollHost(); list.isMoving())
            return list.catchWith(touch);
        stage().input().setFocus(node_);
        firstMove_ = reactions_.measuresFromLanding ? std::optional(touch.position) : std::nullopt;
        area_ = node_.bounds();  // Before any feedback shrinks the node away from under the finger.
        call(reactions_.touchStart, touch);
    }

    void follow(const Touch& touch) {
        call(reactions_.touchMove, touch);
        // `touchMove` may have ended the node, and the rest of the method would still use it.
        if (node_.hasEnded())
            return;
        // With a landing at y 100 and a first move to 106, a finger at 115 has dragged 9 and stays
        // within a cutoff of 10. Measured from the landing it would be 15 and hand over.
        firstMove_ = firstMove_.value_or(touch.position);
        const QPointF drag = touch.position - *firstMove_;
        const ScrollHost list = scrollHost();
        const bool handsOver = list && (std::abs(drag.x()) > reactions_.cutoff.width() ||
                                        std::abs(drag.y()) > reactions_.cutoff.height());
        const bool isOnNode = (list && reactions_.staysInList) || isOn(touch.position);
        if (isOnNode && !handsOver && !touch.isOver())
            return;

        // The focus is given up before the list takes the touch and before the final reaction
        // runs, so no later phase reaches this press.
        stage().input().releaseFocus(node_);
        // Leaving the node inside a list also passes the touch on, even if the drag is within the
        // cutoff.
        if (handsOver || (list && !isOnNode))
            list.take(touch);
        call(isOnNode && !handsOver && touch.phase == Phase::Ended ? reactions_.touchEnd
                                                                   : reactions_.touchCancel,
             touch);
    }

    bool isOn(QPointF position) const {
        if (const Node* shape = reactions_.boundsShape)
            return shape->localBounds().contains(shape->contentToLocal(position));
        const QPointF point = node_.parent()->contentToLocal(position);
        // Both rectangles are in the parent's coordinates. The area from the landing covers a node
        // that shrank, the current bounds one that has moved since.
        return area_.contains(point) || node_.bounds().contains(point);
    }

    Node& node_;
    PressReactions reactions_;
    std::optional<QPointF> firstMove_;
    QRectF area_;
};

/// Shows the feedback and returns what takes it back.
Callback showFeedback(Node& node, Feedback feedback) {
    if (feedback == Feedback::Dim) {
        const double alpha = node.alpha();
        node.setAlpha(alpha * kPressedAlpha);
        return [&node, alpha] { node.setAlpha(alpha); };
    }
    if (feedback == Feedback::Shrink) {
        const double x = node.xScale();
        const double y = node.yScale();
        // A node 100 wide shrinks to 0.9, one 320 wide only to 1 - 16 / 320 = 0.95; the two limits
        // meet at 160. The inner maximum keeps a width of 0 from dividing.
        const double factor = std::max(kPressedScale, 1 - kMostShrinking / std::max(node.width(), 1.0));
        node.setScale(x * factor, y * factor);
        return [&node, x, y] { node.setScale(x, y); };
    }
    return {};
}

}  // namespace

Task onPress(Node& node, Callback action, Feedback feedback) {
    // The reactions are separate closures with their own copies, so they share this slot to let
    // the end or the cancelling find what the start stored.
    const auto restore = std::make_shared<Callback>();
    node.onTap([] {});
    return touchHandlerV2(
        node, {.touchStart = [=, &node](const Touch&) { *restore = showFeedback(node, feedback); },
               .touchEnd =
                   [=](const Touch&) {
                       // Restoring comes first, because the action may end the node that the
                       // stored callback refers to.
                       call(*restore);
                       call(action);
                   },
               .touchCancel = [=](const Touch&) { call(*restore); }});
}

Task touchHandlerV2(Node& node, PressReactions reactions) {
    return node.onTouch(PressTracker(node, std::move(reactions)));
}

Task touch_handler(Node& node, PressReactions reactions) {
    reactions.cutoff = {qInf(), qInf()};
    return touchHandlerV2(node, std::move(reactions));
}

Task simpleTouchHandler(Node& node, PressReactions reactions) {
    return node.onTouch([reactions = std::move(reactions)](const Touch& touch) {
        if (touch.phase == Phase::Began)
            call(reactions.touchStart, touch);
        else if (touch.isOver())
            call(touch.phase == Phase::Ended ? reactions.touchEnd : reactions.touchCancel, touch);
        return true;
    });
}

void addToolTip(Node& node, const QString& title, const QString& body, TipAlert alert) {
    // The line is added to the node's parent, beside the node, and `keep` ties it to the node.
    node.keep(node.parent()
                  ->add<Rect>(node.bounds().width() * kUnderlineShare, kUnderlineHeight, setup().COLOR_ACCENT)
                  .inside(node, anchor::bottom));
    node.onTap([title, body, alert] {
        if (QVG().alert && alert == TipAlert::Card)
            QVG().alert({.title = title, .body = body, .buttons = {{.title = "Ok", .isDefault = true}}});
        else
            call(QVG().showAlert, KitAlert{title, body, {"OK"}});
    });
}

Easing shakeEasing(double amplitude) {
    return Easing([amplitude](double time, double duration, double start, double) {
        // The span shrinks linearly with time: for an amplitude of 40 it is 41 at the start, 21
        // halfway and 1 at the end.
        const double span = (duration - time) / duration * amplitude + 1;
        return start + rng().between(1, int(span)) - span / 2;
    });
}

}  // namespace vl
