/*
 * Lists the described nodes that can be seen on the stage, by walking its layers from back to
 * front. Each node adds itself to the list, and an opaque one first strikes out those it covers,
 * so the order of the walk matters.
 */
#include "drive/sight.h"

#include "engine/display/stage.h"
#include "engine/widgets/scroll_view.h"

namespace vl {
namespace {

constexpr double kFaintestSeen = 0.02;

class Survey {
public:
    /// `window` is the part of the screen through which the node shows; inside a scroll view, all of that
    /// view.
    void visit(Node& node, double alpha, QRectF window, const Node* scrollView) {
        alpha *= node.alpha();
        const QRectF bounds = node.contentBounds();
        // Inside a scroll view the bounds are not tested, so content that is scrolled out of the
        // window still counts.
        if (!node.isVisible() || alpha < kFaintestSeen || (!scrollView && !bounds.intersects(window)))
            return;
        // A group that describes itself, such as a rolling number, is seen as one thing.
        if (auto* group = dynamic_cast<Group*>(&node); group && node.description().isEmpty()) {
            // Comes before `scrollView` is set, so that a scroll view's own clipping still narrows
            // the window.
            if (group->clipsChildren() && !scrollView)
                window &= bounds;
            if (!scrollView)
                scrollView = dynamic_cast<ScrollView*>(group);
            for (Node* child : group->children())
                visit(*child, alpha, window, scrollView);
            return;
        }
        // Must run before the node is added, or it could strike out itself.
        if (alpha == 1)
            hideBehind(node, window, scrollView);
        if (!node.description().isEmpty() && !bounds.isEmpty())
            seen_.push_back({&node, scrollView ? window : bounds & window, scrollView});
    }

    std::vector<Node*> nodes() const {
        std::vector<Node*> nodes;
        for (const Seen& seen : seen_)
            nodes.push_back(seen.node);
        return nodes;
    }

private:
    struct Seen {
        Node* node;
        QRectF area;
        const Node* scrollView;
    };

    void hideBehind(const Node& node, const QRectF& window, const Node* scrollView) {
        std::erase_if(seen_, [&](const Seen& seen) {
            // Two nodes in one scroll view move together, so their full bounds are compared.
            // Otherwise the cover must hide the whole area noted for the node, which for scrolled
            // content is the view's window.
            const bool scrollsAlong = scrollView && seen.scrollView == scrollView;
            const QRectF area =
                (scrollsAlong ? seen.node->contentBounds() : seen.area).adjusted(1, 1, -1, -1);
            return (scrollsAlong || window.contains(area)) &&
                   node.isOpaqueOver(
                       {node.contentToLocal(area.topLeft()), node.contentToLocal(area.bottomRight())});
        });
    }

    std::vector<Seen> seen_;
};

}  // namespace

std::vector<Node*> nodesInSight() {
    Survey survey;
    for (Node* layer : stage().root().children())
        survey.visit(*layer, 1, stage().visibleArea(), nullptr);
    return survey.nodes();
}

}  // namespace vl
