#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include "sandbox/channel.h"

namespace vl::sandbox {

/// A picture that advertises something: an emoji and a few words on a coloured ground.
struct Poster {
    QString emoji;
    QString words;
    int hue = 0;
};

// Each of these paints its picture afresh and returns it as a JPEG file.
QByteArray avatarPicture(const Channel& channel);
QByteArray thumbnailPicture(const Channel& channel, const Video& video);
QByteArray posterPicture(const Poster& poster, QSize size);

}  // namespace vl::sandbox
