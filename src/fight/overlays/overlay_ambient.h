#pragma once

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
        double leftWall = 0;
        double rightWall = 0;
        double streetY = 0;
    };

    enum class Type { leaf, newspaper, coke };

    explicit overlay_ambient(Options options) : options_(options) {}
    ~overlay_ambient() { clean(); }

    void Create(Group& layer, Type type, const DriftParams& params = {});

    /// Moves every prop by one frame. Those that pass the wall ahead are removed.
    void Update();
    void ShakeHappen();
    void RemoveAll();
    void clean() { RemoveAll(); }

private:
    class Drifter;
    class Can;

    Options options_;
    NodeList<Drifter> drifters_;
    NodeList<Can> cans_;
};

}  // namespace vl::fight
