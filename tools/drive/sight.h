#pragma once

#include <QStringList>

#include "engine/display/node.h"

namespace vl {

/// The texts and pictures that a user can see or scroll to, from the bottom of the stage to its top. What is
/// hidden, off the screen or behind something opaque is left out.
std::vector<Node*> nodesInSight();

}  // namespace vl
