#pragma once

#include "engine/display/node.h"

namespace vl::fight {

/// Runs the motions on the node, each when the one before has ended, and then calls back.
void playInTurn(Node& node, std::vector<Motion> steps, Callback onEnd = {});

/// The same, and then cleans the node.
void playAndRemove(Node& node, std::vector<Motion> steps);

/// The same, over and over for as long as the node lasts.
void playForever(Node& node, std::vector<Motion> steps);

}  // namespace vl::fight
