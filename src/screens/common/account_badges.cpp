/*
 * Adds an account's picture and small signs to a parent group, and returns each one so that the
 * caller can place it.
 */
#include "screens/common/account_badges.h"

#include "core/setup.h"
#include "kit/base/styles.h"
#include "screens/common/profile_picture.h"

namespace vl {
namespace {

constexpr double kFadeInMs = 100;
constexpr QSizeF kPeopleIconSize{28, 18};

}  // namespace

Placed<Circle>& addAvatar(Group& parent, const Avatar& avatar) {
    auto& circle = parent.add<Circle>(avatar.radius).withAlpha(0);
    if (avatar.address) {
        // The fade starts from the loader's callback, as an earlier one would reveal a circle
        // without its picture.
        loadProfilePicture(circle, {avatar.username, *avatar.address, avatar.force_update},
                           [&circle] { circle.animate(circle, {.alpha = 1, .time = kFadeInMs}); });
    }
    return circle;
}

Placed<Image>& addVerifiedBadge(Group& parent) {
    return parent.add<Image>(appImage("verified_badge.png"), kVerifiedBadgeSize);
}

Placed<Image>& addPeopleIcon(Group& parent, Color color) {
    // Both editions' pictures are drawn at the same size, so layouts need not tell them apart.
    return parent
        .add<Image>(appImage(setup().isYoutube() ? "people_icon_yt.png" : "people_icon.png"), kPeopleIconSize)
        .tinted(color);
}

}  // namespace vl
