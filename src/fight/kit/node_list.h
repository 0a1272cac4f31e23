#pragma once

#include "engine/display/node.h"

namespace vl::fight {

/// Nodes that lie in other people's layers and may end at any time, in the order in which they were added.
template <class T = Node>
class NodeList {
public:
    template <std::derived_from<T> U>
    U& add(U& node) {
        std::erase_if(nodes_, [](const Weak<T>& listed) { return !listed; });
        nodes_.emplace_back(node);
        return node;
    }

    /// Visits those that are still there. The visit may clean any of them, but not add one.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const Weak<T>& listed : nodes_) {
            if (T* node = listed.get())
                std::invoke(visit, *node);
        }
    }

    int size() const {
        return int(std::ranges::count_if(nodes_, [](const Weak<T>& listed) { return bool(listed); }));
    }

    /// Cleans them all.
    void clear() {
        for (const Weak<T>& listed : std::exchange(nodes_, {}))
            listed.clean();
    }

private:
    std::vector<Weak<T>> nodes_;
};

}  // namespace vl::fight
