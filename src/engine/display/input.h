#pragma once

#include "engine/display/node.h"

class QEvent;

namespace vl {

class Editor;

/// Takes the finger, the wheel and the keyboard from the window or the driver to the nodes.
class Input {
public:
    /// A touch that stays within this distance of its start is also a tap.
    static constexpr double kTapSlop = 10;

    explicit Input(Group& root) : root_(root) {}

    /// Offers the phase to the node with the focus, or else to the nodes under the finger from the top down.
    void touch(Phase phase, QPointF position);

    /// Ends a touch that is under way as cancelled.
    void cancelTouch();

    /// Gives every later phase of the present touch to `node`.
    void setFocus(Node& node) { focus_ = node; }

    /// Does nothing unless `node` has the focus.
    void releaseFocus(const Node& node);
    Node* focus() const { return focus_.get(); }

    void wheel(QPointF position, QPointF distance);

    /// The press and the release of a hardware key.
    void pressKey(const QString& name);

    /// Moves the keyboard to an editor or, with null, away. The editors report "ended" and "began" at once.
    void setKeyboardFocus(Editor* editor);
    Editor* keyboardFocus() const;

    /// Hands a key or input-method event to the editor with the keyboard, if there is one.
    void edit(QEvent& event);

    /// The nodes under a point in the order in which they are offered a touch: from the top down, and each
    /// group after its children.
    std::vector<Node*> nodesAt(QPointF position) const;

    /// The device's own dialogs hear a key before the app does.
    Signal<Key&> systemKey;
    Signal<Key&> key;

private:
    static bool collect(Node& node, QPointF pointInParent, std::vector<Node*>& hits);
    void deliver(const Touch& touch);

    Group& root_;
    std::optional<Touch> touch_;
    bool isTap_ = false;
    Weak<Node> focus_;
    Weak<Node> keyboardFocus_;
};

}  // namespace vl
