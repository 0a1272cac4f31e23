#pragma once

#include "data/pages/service_info.h"

namespace vl {

/// How the script element that holds a page's data begins.
inline constexpr char kTikTokDataElement[] = R"(<script id="__NEXT_DATA__")";

/// Fills the record from a profile page in any of the three layouts that the service has used.
std::optional<ParsedPage> readTikTokProfile(const AccountRecord& account, const QByteArray& page);

}  // namespace vl
