#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace vl {

/// The round picture of a row or tile.
struct Avatar {
    QString username;
    /// Without one the circle stays invisible.
    std::optional<QString> address;
    double radius = 35;
    /// Downloads the picture even when the cached copy is fresh.
    bool force_update = false;
};

/// Fades in once there is something to show: the cached copy, the download or, failing both, the empty
/// profile.
Placed<Circle>& addAvatar(Group& parent, const Avatar& avatar);

inline constexpr QSizeF kVerifiedBadgeSize{34, 41};
Placed<Image>& addVerifiedBadge(Group& parent);

/// The edition's small sign for followers.
Placed<Image>& addPeopleIcon(Group& parent, Color color);

}  // namespace vl
