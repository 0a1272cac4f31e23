#pragma once

#include <optional>

#include "sandbox/http.h"

namespace vl::sandbox {

// The maker's blog and other apps, invented like everything else. `address` is the server's own.

/// The `blog` of the server's settings.
Json blogEntries(const QString& address);

/// The answer of the cross-promotion service.
Json crossPromotions(const QString& address);

/// The page or picture that one of those points at.
Response showcaseFile(const QString& path);

}  // namespace vl::sandbox
