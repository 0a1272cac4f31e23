#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace vl::fight {

/// Runs the motions on the node, each when the one before has ended, and then calls back.
void playInTurn(Node& node, std::vector<Motion> steps, Callback onEnd = {});

/// The same, and then cleans the node.
void playAndRemove(Node& node, std::vector<Motion> steps);

/// The same, over and over for as long as the node lasts.
void playForever(Node& node, std::vector<Motion> steps);

/// A black sheet of the screen's size, on the screen's centre, that takes every touch.
Placed<Rect>& addTouchBlocker(Group& group, double alpha = 0.01);

}  // namespace vl::fight
