#pragma once

#include "engine/display/group.h"
#include "fight/kit/constants.h"
#include "fight/kit/node_list.h"

namespace vl::fight {

/// The comic speech bubbles over one fighter's head.
class player_bubble_text {
public:
    enum class Type { ohno, hoho };

    ~player_bubble_text() { clean(); }

    /// `layer` has its origin at the fighter's feet.
    void Create(Type type, Facing direction, Group& layer);

    /// Bobs the "hoho" bubbles by one frame, and removes those that have faded.
    void Update();
    void Remove();
    void RemoveAll();
    void clean() { RemoveAll(); }

private:
    class Bubble;

    NodeList<Bubble> bubbles_;
};

}  // namespace vl::fight
