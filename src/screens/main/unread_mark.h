#pragma once

#include "engine/display/group.h"

namespace vl {

/// Adds a hidden red dot over an icon's upper right corner, which follows `QV_Event_unreadMsg`.
Node& addUnreadMark(Group& parent, const Node& icon);

}  // namespace vl
