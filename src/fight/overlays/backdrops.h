#pragma once

#include "engine/display/group.h"

namespace vl::fight {

/// The moving scenery behind a stage.
class Backdrop : public Group {
public:
    /// One frame.
    virtual void Update() = 0;
};

/// The crowd of the boxing ring: five rows of fans that stand, bob or jump.
class overlay_audience : public Backdrop {
public:
    struct Options {
        double leftX = 0;
        double rightX = 0;
        double bottomY = 0;
    };

    explicit overlay_audience(Options options);
    void Update() override;

private:
    class Fan;

    void addRow(int row, const Options& options);

    std::vector<Fan*> fans_;
};

/// The dock of the pier with its ferris wheel. Its origin is the dock's bottom right corner.
class overlay_dockAndWheel : public Backdrop {
public:
    overlay_dockAndWheel();
    void Update() override;

private:
    void placeCarts();

    std::vector<Node*> carts_;
    Node* wheel_ = nullptr;
};

}  // namespace vl::fight
