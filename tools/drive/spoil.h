#pragma once

#include "core/json.h"
#include "engine/base/random.h"

namespace vl {

/// A value of each JSON type, and the numbers and texts that code is least prepared for.
Json::Items oddValues();

/// Gives that share of a value's members, at any depth, an odd value or none.
void spoil(const Json& value, double share, Random& random);

}  // namespace vl
