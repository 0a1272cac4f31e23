#pragma once

#include "engine/base/random.h"
#include "engine/display/group.h"
#include "fight/kit/constants.h"
#include "fight/kit/node_list.h"

namespace vl::fight {

/// How a leaf or newspaper sets off. What is not given is drawn at random.
struct DriftParams {
    std::optional<double> speedX;
    std::optional<double> y;
    Facing direction = IS_FACING_RIGHT;
};

/// The props of the street stages: leaves and newspapers in the wind, and a can that hops when the ground
/// shakes.
class overlay_ambient {
public:
    struct Options {
        /// How far the view can ever reach to either side. Leaves and newspapers come in and go out beyond
        /// it, so that none is seen to appear or vanish.
        double leftEdge = 0;
        double rightEdge = 0;
        double streetY = 0;
    };

    enum class Type { leaf, newspaper, coke };

    explicit overlay_ambient(Options options) : options_(options) {}
    ~overlay_ambient() { clean(); }

    const Options& options() const { return options_; }

    void Create(Group& layer, Type type, const DriftParams& params = {});

    /// Moves every prop by one frame. Those wholly past the edge ahead are removed.
    void Update();
    void ShakeHappen();
    void RemoveAll();
    void clean() { RemoveAll(); }

    /// What the props draw at random comes from here, so that however they drift, the match draws as it would
    /// without them.
    Random& random() { return random_; }

private:
    class Drifter;
    class Can;

    Options options_;
    Random random_{0};
    NodeList<Drifter> drifters_;
    NodeList<Can> cans_;
};

}  // namespace vl::fight
