/*
 * Chains a node's motions by letting the end of each one start the rest.
 */
#include "fight/kit/motions.h"

namespace vl::fight {

// Each round takes off the first step: two steps become one, then none, and then onEnd is called.
void playInTurn(Node& node, std::vector<Motion> steps, Callback onEnd) {
    if (steps.empty())
        return call(onEnd);
    Motion first = std::move(steps.front());
    steps.erase(steps.begin());
    first.onComplete = [&node, rest = std::move(steps), onEnd] { playInTurn(node, rest, onEnd); };
    node.animate(node, std::move(first));
}

void playAndRemove(Node& node, std::vector<Motion> steps) {
    playInTurn(node, std::move(steps), [&node] { node.clean(); });
}

// The steps must not be empty, or this would call itself without pause.
void playForever(Node& node, std::vector<Motion> steps) {
    playInTurn(node, steps, [&node, steps] { playForever(node, steps); });
}

}  // namespace vl::fight
