#pragma once

#include "core/json.h"

namespace vl {

/// Escapes every byte but ASCII letters and digits. A blank becomes "+", and a line feed CR LF.
QString urlEncode(const QString& text);

/// A text as `urlEncode` writes it but with "%20" for a blank; a number or boolean as it reads.
QString urlencode_str(const Json& value);

/// "name=value" for each member, joined by "&".
QString url_encode_query(const Json& fields);

}  // namespace vl
