/*
 * Simulates thrown paper frame by frame. The constructor makes all the pieces, with random shapes,
 * shades and thrusts, and on each frame `fly` moves those that are left. A piece is cleaned and
 * forgotten when it has fallen back past the origin, and the group cleans itself after the last
 * one.
 */
#include "kit/dialogs/confetti_burst.h"

#include "engine/base/loop.h"
#include "engine/display/shapes.h"

namespace vl {
namespace {

constexpr int kPieceCount = 100;
constexpr double kGravity = 1;
constexpr double kDrag = 0.9;

QPointF randomPoint(int left, int right, int top, int bottom) {
    return {double(rng().between(left, right)), double(rng().between(top, bottom))};
}

double randomShade() {
    return rng().between(1, 3) / 3.0;
}

}  // namespace

ConfettiBurst::ConfettiBurst() {
    for (int count = 0; count < kPieceCount; ++count)
        addPiece();
    onFrame([this] {
        for (Piece& piece : pieces_)
            fly(piece);
        // They never come back; once the last has left the screen there is nothing to move.
        std::erase_if(pieces_, [](const Piece& piece) {
            // The speed tells a falling piece from one still on its way up; its top must also be
            // below the group's origin.
            const bool hasFallen = piece.speed.y() > 0 && piece.scrap->top() > 0;
            if (hasFallen)
                piece.scrap->clean();
            return hasFallen;
        });
        if (pieces_.empty())
            clean();
    });
}

void ConfettiBurst::addPiece() {
    std::vector corners{randomPoint(1, 20, 1, 10), randomPoint(11, 30, 11, 20), randomPoint(-10, 10, 11, 20)};
    // With the corners centred on their mean, the scrap turns about its own middle.
    const QPointF middle = (corners[0] + corners[1] + corners[2]) / 3;
    for (QPointF& corner : corners)
        corner -= middle;
    auto& scrap = add<Polygon>(corners, Color{randomShade(), randomShade(), randomShade()});
    scrap.setRotation(rng().between(1, 360));
    const QPointF thrust = randomPoint(-10, 10, 30, 45);
    pieces_.push_back({&scrap, {2 * thrust.x(), -5 * thrust.y()}});
}

void ConfettiBurst::fly(Piece& piece) {
    // Drag limits the fall: the speed approaches 9, where (9 + 1) * 0.9 gives 9 again. The gust
    // shrinks with it, from 13 after a start at -150 to 0 below a speed of 10.
    piece.speed.ry() = (piece.speed.y() + kGravity) * kDrag;
    const int gust = int(std::abs(piece.speed.y()) / 10);
    const QPointF flutter = randomPoint(-gust, gust, -2, 2);
    piece.speed.rx() = piece.speed.x() * kDrag + flutter.x() + flutter.y() - piece.spin / 100;
    piece.spin = piece.spin * kDrag + piece.speed.x() / 2;
    piece.scrap->setPosition(piece.scrap->position() + piece.speed);
    piece.scrap->setRotation(piece.scrap->rotation() + piece.spin);
}

}  // namespace vl
