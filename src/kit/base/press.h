#pragma once

#include "engine/display/node.h"

namespace vl {

/// How a node shows that a finger rests on it.
enum class Feedback { None, Shrink, Dim };

/// Runs `action` when a finger is lifted on the node. Leaving the node cancels, and a drag inside a scroll
/// view scrolls instead. Neither the touch nor its tap reaches what lies beneath.
Task onPress(Node& node, Callback action, Feedback feedback = Feedback::Shrink);

/// The reactions of `touchHandlerV2`, and how it judges a press. Each press ends in exactly one of `touchEnd`
/// and `touchCancel`.
struct PressReactions {
    using Reaction = std::function<void(const Touch&)>;

    Reaction touchStart;
    /// Gets every phase after the first, the last one included.
    Reaction touchMove;
    Reaction touchEnd;
    Reaction touchCancel;
    /// How far a drag may go, from its first move unless told otherwise, before the enclosing scroll view
    /// gets the touch.
    QSizeF cutoff{10, 10};
    /// Drags count from where the finger landed rather than from its first move.
    bool measuresFromLanding = false;
    /// The shape the finger must stay on, when it is not the pressed node itself.
    const Node* boundsShape = nullptr;
    /// Inside a scroll view only a drag beyond the cutoff ends the press early, wherever the finger goes.
    bool staysInList = false;
};

/// The press handling beneath `onPress`, for a node that needs each step of it.
Task touchHandlerV2(Node& node, PressReactions reactions);

/// Likewise, but it never hands the touch to a scroll view.
Task touch_handler(Node& node, PressReactions reactions);

/// Reports the phases that hit the node, without focus or bounds.
Task simpleTouchHandler(Node& node, PressReactions reactions);

/// Which alert explains a tool tip: the app's alert card, or the kit's plain alert.
enum class TipAlert { Card, Kit };

/// Underlines a node that has been placed, and explains it in an alert when it is tapped. The kit's alert
/// stands in for the card where the app has none.
void addToolTip(Node& node, const QString& title, const QString& body, TipAlert alert = TipAlert::Card);

/// Jitters around the start value, less and less: for a transition to where the node already is.
Easing shakeEasing(double amplitude = 40);

}  // namespace vl
