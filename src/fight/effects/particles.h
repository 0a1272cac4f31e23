#pragma once

#include <functional>

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace vl::fight {

/// Pieces that fly and spin under gravity. Each is removed when it is out, and the group with the last.
class Flying : public Group {
public:
    using OutTest = std::function<bool(const Node& piece)>;

    /// `gravity` is added to each piece's downward speed after every frame.
    Flying(double gravity, OutTest isOut) : gravity_(gravity), isOut_(std::move(isOut)) {}

    /// Sets a child off, at a speed and a spin for one frame.
    void launch(Node& piece, QPointF speed, double spin = 0) { pieces_.push_back({&piece, speed, spin}); }

    void Update();

private:
    struct Piece {
        Node* node;
        QPointF speed;
        double spin;
    };

    double gravity_;
    OutTest isOut_;
    std::vector<Piece> pieces_;
};

/// Whether a piece of a group that was set in a match's layer, whose origin is the middle of the view, is out
/// of sight for good: wholly farther to either side than the view ever reaches (`farthestSeen`), or fallen
/// below the screen. One above the screen is not: it will fall back.
bool isOutOfSight(const Node& piece, double farthestSeen);

/// A scrap of paper that is shot sideways, brakes, drifts down and fades.
class Confetti : public Image {
public:
    Confetti();

    void Update();

private:
    QPointF speed_;
    double brake_ = 0;
    double gravity_;
    double drift_;
    double spin_;
    int framesToFade_;
};

}  // namespace vl::fight
