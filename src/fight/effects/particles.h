#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace vl::fight {

/// Pieces that fly and spin under gravity. Each is removed when it is out, and the group with the last.
class Flying : public Group {
public:
    using OutTest = bool (*)(const Node& piece);

    /// `gravity` is added to each piece's downward speed after every frame.
    Flying(double gravity, OutTest isOut) : gravity_(gravity), isOut_(isOut) {}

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
