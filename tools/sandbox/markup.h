#pragma once

#include "sandbox/http.h"

namespace vl::sandbox {

/// `value` inside one object for each key of the path, which is written "outer/inner".
Json nest(const QString& path, Json value);

/// JSON for a page's script. No text in it can pass for the end of the script or of a statement.
QByteArray scriptJson(const Json& value);

/// A page that shows a person who follows a link a picture and a few words, and carries `data` for the app.
Response htmlPage(const QString& title, const QString& picture, const QString& text, const QByteArray& data);

Response missingPage();

}  // namespace vl::sandbox
