/*
 * Finds the list around a node and passes touches to it, whichever of the two kinds it is.
 */
#include "kit/base/scroll_host.h"

#include "engine/widgets/scroll_view.h"

namespace vl {

ScrollHost::ScrollHost(const Node& node) {
    // Climbs from the parent and stops at the first match, so an inner list wins over an outer
    // one.
    for (Group* group = node.parent(); group && !*this; group = group->parent()) {
        view_ = dynamic_cast<ScrollView*>(group);
        receiver_ = dynamic_cast<DragReceiver*>(group);
    }
}

bool ScrollHost::isMoving() const {
    return (view_ && view_->isCoasting()) || (receiver_ && receiver_->isScrolling());
}

void ScrollHost::catchWith(const Touch& touch) const {
    if (receiver_)
        receiver_->stop_scroll();
    take(touch);
}

void ScrollHost::take(const Touch& touch) const {
    // Unlike the engine's view, a receiver gets no touch that is already over.
    if (view_)
        view_->takeFocus(touch);
    else if (receiver_ && !touch.isOver())
        receiver_->takeFocus(touch);
}

}  // namespace vl
