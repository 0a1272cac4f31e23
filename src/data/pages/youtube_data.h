#pragma once

#include <QJsonValue>

#include "core/json.h"

/// Shapes that recur in the data of all YouTube pages.

namespace vl {

/// The `simpleText` of a text, else its first run.
std::optional<QString> youtubeText(const QJsonValue& text);

/// The address of the first thumbnail of a picture, with "https:" before one that begins "//".
std::optional<QString> youtubePicture(const QJsonValue& picture);

/// Marks an account or a search row as verified, and as an artist, by the first badge that says so.
void readBadges(const QJsonValue& badges, const Json& record);

}  // namespace vl
