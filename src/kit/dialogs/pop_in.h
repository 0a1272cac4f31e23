#pragma once

#include "engine/display/node.h"

namespace vl {

/// Grows a node from almost nothing to a little above its size, calls `onPeak` and lets it settle.
void popIn(Node& node, double ms, Callback onPeak);

/// Stops that motion where it is.
void cancelPopIn(Node& node);

}  // namespace vl
