#include "screens/common/profile_picture.h"

#include "core/remote_image.h"
#include "core/setup.h"

namespace vl {
namespace {

/// A text of up to this many bytes stands for a missing address.
constexpr int kLongestPlaceholder = 10;

bool isAddress(const std::optional<QString>& text) {
    return text && text->toUtf8().size() > kLongestPlaceholder;
}

Task load(Shape& target, const QString& address, const QString& fileName, bool force,
          const Callback& onFinish) {
    return new_remote_image(target, {.address = address,
                                     .fileName = fileName,
                                     .force_update = force,
                                     .defaultImage = "QV_Modules/images/emptyProf.png",
                                     .listener = [onFinish](const Download&) { call(onFinish); }});
}

}  // namespace

QString profilePictureFile(const QString& username) {
    return username + "Prof.png";
}

Task loadProfilePicture(Shape& target, const QString& username, const QString& address) {
    return load(target, address, profilePictureFile(username), false, {});
}

ProfilePicture::ProfilePicture(const AccountRecord& profile, Options options)
    : bg(add<Circle>(options.radius)),
      bg2(add<Image>("app_source_folder/images/emptycircle.png", options.ringSize)) {
    bg2.setTint(setup().COLOR_SECONDARY);
    if (const auto address = profile.profile_picture())
        load(bg, *address, profilePictureFile(profile.username()), options.force_update, options.onFinish);
    else
        call(options.onFinish);
}

Placed<ProfilePicture>& createProfileDefault(Group& parent, const AccountRecord& profile,
                                             ProfilePicture::Options options) {
    return parent.add<ProfilePicture>(profile, std::move(options));
}

Shape& createPlayerProfileHead(Group& parent, const AccountRecord& profile, ProfileHeadOptions options) {
    Shape& head = profile.h2h_body() ? static_cast<Shape&>(parent.add<Rect>(options.size, options.size))
                                     : parent.add<Circle>(options.size);
    if (const auto icon = profile.head_icon(); isAddress(icon))
        load(head, *icon, profile.username() + "Head.png", options.force_update, options.onFinish);
    else if (const auto picture = profile.profile_picture(); isAddress(picture))
        load(head, *picture, profilePictureFile(profile.username()), options.force_update, options.onFinish);
    else
        call(options.onFinish);
    return head;
}

}  // namespace vl
