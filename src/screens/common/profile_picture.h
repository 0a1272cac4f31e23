#pragma once

#include "data/records/account_record.h"
#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace vl {

struct PictureSource {
    /// Names the cached file, which every screen shares.
    QString username;
    QString address;
    /// Downloads the picture even when the cached copy is fresh.
    bool force_update = false;
};

/// Fills a shape with an account's picture, and with the empty profile until it is there. Calls back at once
/// for a cached copy, and when a download ends.
void loadProfilePicture(Shape& target, const PictureSource& source, const Callback& onFinish);

/// An account's round picture inside a tinted ring; the empty profile if it has none.
class ProfilePicture : public Group {
public:
    struct Options {
        double radius = 52;
        double ringSize = 110;
        /// Downloads the picture even when the cached copy is fresh.
        bool force_update = false;
        /// Called at once for a cached copy or when there is nothing to load, and when a download ends.
        Callback onFinish;
    };

    ProfilePicture(const AccountRecord& profile, Options options);

    /// The picture and the ring.
    Circle& bg;
    Image& bg2;
};

Placed<ProfilePicture>& createProfileDefault(Group& parent, const AccountRecord& profile,
                                             ProfilePicture::Options options = {});

struct ProfileHeadOptions {
    /// The side of the square, or the radius of the circle.
    double size = 60;
    bool force_update = false;
    /// As that of `ProfilePicture`.
    Callback onFinish;
};

/// The account's cut-out head if it has one, else its picture: square when the account has a fighter's body
/// of its own, and otherwise round.
Shape& createPlayerProfileHead(Group& parent, const AccountRecord& profile, ProfileHeadOptions options = {});

}  // namespace vl
