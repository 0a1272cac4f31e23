#pragma once

#include "core/json.h"
#include "engine/base/random.h"

namespace vl {

/// Gives that share of a value's members, at any depth, an odd value or none, and cuts lists short.
void spoil(const Json& value, double share, Random& random);

}  // namespace vl
