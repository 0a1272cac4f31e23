#pragma once

namespace vl::fight {

/// The scale of a fighter's head, which throbs twice and pops up when the big-head mode begins, and shrinks
/// with a little bounce when it ends.
class HeadSize {
public:
    void animateTo(bool isBig);
    void jumpTo(bool isBig);

    /// One frame.
    void step();
    double scale() const { return scale_; }

private:
    bool isBig_ = false;
    bool isMoving_ = false;
    int leg_ = 0;
    int waited_ = 0;
    double scale_ = 1;
};

}  // namespace vl::fight
