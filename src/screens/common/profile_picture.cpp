/*
 * Fills shapes with account pictures through one shared loader, which names the cached file after
 * the username and shows the empty profile as the default image. Where an account offers nothing
 * to load, the empty profile is set directly and the callback runs at once, so callers get their
 * signal on that path too.
 */
#include "screens/common/profile_picture.h"

#include "core/remote_image.h"
#include "core/setup.h"

namespace vl {
namespace {

/// A text of up to this many bytes stands for a missing address.
constexpr int kLongestPlaceholder = 10;
constexpr char kEmptyProfile[] = "QV_Modules/images/emptyProf.png";

// Counts UTF-8 bytes, not characters: a text of 10 is refused and one of 11 is taken for an
// address.
bool isAddress(const std::optional<QString>& text) {
    return text && text->toUtf8().size() > kLongestPlaceholder;
}

// The listener keeps its own copy of onFinish, since the reference may no longer be valid when a
// download ends.
void load(Shape& target, const QString& address, const QString& fileName, bool force,
          const Callback& onFinish) {
    new_remote_image(target, {.address = address,
                              .fileName = fileName,
                              .force_update = force,
                              .defaultImage = kEmptyProfile,
                              .listener = [onFinish](const Download&) { call(onFinish); }});
}

}  // namespace

void loadProfilePicture(Shape& target, const PictureSource& source, const Callback& onFinish) {
    // The ending keeps this file apart from the head picture of the same account: "amy" gives
    // "amyProf.png" here and "amyHead.png" for the head.
    load(target, source.address, source.username + "Prof.png", source.force_update, onFinish);
}

// The references are bound in the order the class declares them, so the circle is added first and
// the ring after it.
ProfilePicture::ProfilePicture(const AccountRecord& profile, Options options)
    : bg(add<Circle>(options.radius)),
      bg2(add<Image>("app_source_folder/images/emptycircle.png", options.ringSize)) {
    bg2.setTint(setup().COLOR_SECONDARY);
    if (const auto address = profile.profile_picture()) {
        loadProfilePicture(bg, {profile.username(), *address, options.force_update}, options.onFinish);
    } else {
        bg.setFill(Picture::resource(kEmptyProfile));
        // Runs while the constructor is still at work, so the callback cannot rely on a reference
        // that the caller gets from creating the picture.
        call(options.onFinish);
    }
}

Placed<ProfilePicture>& createProfileDefault(Group& parent, const AccountRecord& profile,
                                             ProfilePicture::Options options) {
    return parent.add<ProfilePicture>(profile, std::move(options));
}

Shape& createPlayerProfileHead(Group& parent, const AccountRecord& profile, ProfileHeadOptions options) {
    // The cast gives both branches a common type. The same size means different widths: 60 makes a
    // square 60 wide, but a circle 120 wide.
    Shape& head = profile.h2h_body() ? static_cast<Shape&>(parent.add<Rect>(options.size, options.size))
                                     : parent.add<Circle>(options.size);
    // The head comes first, and the ordinary picture is tried only if the head has no usable
    // address. The shape was chosen above and does not depend on which of them is found.
    if (const auto icon = profile.head_icon(); isAddress(icon))
        load(head, *icon, profile.username() + "Head.png", options.force_update, options.onFinish);
    else if (const auto picture = profile.profile_picture(); isAddress(picture))
        loadProfilePicture(head, {profile.username(), *picture, options.force_update}, options.onFinish);
    else {
        // Unlike a plain fill, which reads as a white blob, the empty profile says that no picture is known.
        head.setFill(Picture::resource(kEmptyProfile));
        // Comes before the shape is returned, so the callback must not expect the caller to hold
        // it yet.
        call(options.onFinish);
    }
    return head;
}

}  // namespace vl
