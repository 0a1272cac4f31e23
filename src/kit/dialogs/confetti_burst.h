#pragma once

#include "engine/display/group.h"

namespace vl {

/// A hundred scraps of paper that shoot up from the group's origin and flutter down.
class ConfettiBurst : public Group {
public:
    ConfettiBurst();

private:
    struct Piece {
        Node* scrap;
        /// In units and degrees a frame.
        QPointF speed;
        double spin = 0;
    };

    void addPiece();
    static void fly(Piece& piece);

    std::vector<Piece> pieces_;
};

}  // namespace vl
