/*
 * Puts a hidden dot on an icon's corner and shows or hides it by the phase of the unread message
 * event, so it stays hidden until phase `set` arrives.
 */
#include "screens/main/unread_mark.h"

#include "core/globals.h"
#include "core/setup.h"
#include "engine/display/shapes.h"

namespace vl {

Node& addUnreadMark(Group& parent, const Node& icon) {
    constexpr double kRadius = 10;
    constexpr double kOverhang = 4;
    Node& mark =
        parent.add<Circle>(kRadius, setup().COLOR_RED).inside(icon, anchor::topRight, -kOverhang).hidden();
    mark.listen(QVG().QV_Event_unreadMsg, [&mark](const UnreadMessageEvent& event) {
        mark.setVisible(event.phase == UnreadMessageEvent::Phase::set);
    });
    return mark;
}

}  // namespace vl
