#pragma once

#include "data/records/api_reply.h"

namespace vl {

/// Tells the user of a call's error, unless it is one of those that the client has announced itself.
void alertUnlessShown(const ApiError& error);

}  // namespace vl
