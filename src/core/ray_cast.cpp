/*
 * Finds the first accepted body on a line by cutting the line's span from 0 to 1 down to the part
 * inside each box, one axis at a time.
 */
#include "core/ray_cast.h"

#include <QLineF>

namespace vl {
namespace {

/// How far along the ray, from 0 to 1, it first lies in the box.
std::optional<double> entryInto(const QRectF& box, const QLineF& ray) {
    double enters = 0;
    double leaves = 1;
    const auto crosses = [&](double from, double way, double low, double high) {
        // A ray parallel to this axis would divide by zero; it either lies between the two sides
        // all along or misses.
        if (way == 0)
            return from >= low && from <= high;
        // From 0 with a way of 40, a box from 10 to 20 gives 0.25 to 0.5. Sorting covers rays that
        // run backwards.
        const auto [first, last] = std::minmax({(low - from) / way, (high - from) / way});
        enters = std::max(enters, first);
        leaves = std::min(leaves, last);
        return enters <= leaves;
    };
    const bool hits = crosses(ray.x1(), ray.dx(), box.left(), box.right()) &&
                      crosses(ray.y1(), ray.dy(), box.top(), box.bottom());
    return hits ? std::optional(enters) : std::nullopt;
}

}  // namespace

std::optional<RayHit> filterRayCast(QPointF start, QPointF end, const std::vector<Node*>& bodies,
                                    const std::function<bool(const Node&)>& accepts) {
    const QLineF ray(start, end);
    std::optional<RayHit> hit;
    double nearest = qInf();
    for (Node* body : bodies) {
        const auto entry = entryInto(body->contentBounds(), ray);
        // Of two bodies entered at the same point, the earlier in the list wins. `accepts` is
        // asked last, and just for a body nearer than the best so far.
        if (entry && *entry < nearest && accepts(*body)) {
            nearest = *entry;
            hit = RayHit{body, ray.pointAt(nearest)};
        }
    }
    return hit;
}

}  // namespace vl
