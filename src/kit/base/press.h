#pragma once

#include "engine/display/node.h"

namespace vl {

/// How a node shows that a finger rests on it.
enum class Feedback { None, Shrink, Dim };

/// Runs `action` when a finger is lifted on the node. Leaving the node cancels, and a drag inside a scroll
/// view scrolls instead. Neither the touch nor its tap reaches what lies beneath.
Task onPress(Node& node, Callback action, Feedback feedback = Feedback::Shrink);

/// The reactions of `touchHandlerV2`. Each press ends in exactly one of `touchEnd` and `touchCancel`.
struct PressReactions {
    using Reaction = std::function<void(const Touch&)>;

    Reaction touchStart;
    /// Gets every phase after the first, the last one included.
    Reaction touchMove;
    Reaction touchEnd;
    Reaction touchCancel;
    /// How far a drag may go, from its first move, before the enclosing scroll view gets the touch.
    QSizeF cutoff{10, 10};
};

/// The press handling beneath `onPress`, for a node that needs each step of it.
Task touchHandlerV2(Node& node, PressReactions reactions);

/// Likewise, but it never hands the touch to a scroll view.
Task touch_handler(Node& node, PressReactions reactions);

/// Reports the phases that hit the node, without focus or bounds.
Task simpleTouchHandler(Node& node, PressReactions reactions);

/// Underlines a node that has been placed, and explains it in an alert when it is tapped.
void addToolTip(Node& node, const QString& title, const QString& body);

/// Jitters around the start value, less and less: for a transition to where the node already is.
Easing shakeEasing(double amplitude = 40);

}  // namespace vl
