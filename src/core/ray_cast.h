#pragma once

#include "engine/display/node.h"

namespace vl {

struct RayHit {
    Node* object;
    /// Where the ray enters it.
    QPointF position;
};

/// The nearest of the bodies that lies on the way from start to end and that `accepts` holds for. A body is
/// as large as its bounds, and points are in content coordinates.
std::optional<RayHit> filterRayCast(QPointF start, QPointF end, const std::vector<Node*>& bodies,
                                    const std::function<bool(const Node&)>& accepts);

}  // namespace vl
