#pragma once

#include "engine/display/node.h"

namespace vl {

class ScrollView;

/// A scroller other than the engine's, to which the controls inside it hand their drags.
class DragReceiver {
public:
    virtual bool isScrolling() const = 0;
    virtual void stop_scroll() = 0;

    /// Begins a drag with a touch that began on something else.
    virtual void takeFocus(const Touch& touch) = 0;

protected:
    ~DragReceiver() = default;
};

/// The nearest scrolling list around a node, of either kind. It may be empty, and is not kept across events.
class ScrollHost {
public:
    ScrollHost() = default;
    explicit ScrollHost(const Node& node);

    explicit operator bool() const { return view_ || receiver_; }

    /// A finger that lands on a flying list means to stop it, not to press what flies by.
    bool isMoving() const;

    /// Stops the list under a finger that has just landed, and lets it drag on.
    void catchWith(const Touch& touch) const;
    void take(const Touch& touch) const;

private:
    ScrollView* view_ = nullptr;
    DragReceiver* receiver_ = nullptr;
};

}  // namespace vl
