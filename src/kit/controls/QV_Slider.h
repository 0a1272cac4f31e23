#pragma once

#include "engine/display/group.h"

namespace vl {

/// An upright slider from 0 to 100. Its origin is the foot of its track.
class QV_Slider : public Group {
public:
    struct Options {
        double width = 24;
        double height = 100;
        QString imageBack = "images/slider/back.png";
        QString imageFill = "images/slider/fill.png";
        QString imageButton = "images/slider/square.png";
        double imageButtonWidth = 60;
        double imageButtonHeight = 60;
        double value = 50;
        /// The step to which a touched value is rounded; 0 for none.
        double snap = 5;
        std::function<void(double value)> onMove;
        std::function<void(double value)> onEnded;
    };

    explicit QV_Slider(Options options);

    double value() const { return options_.value; }

    /// Calls nothing.
    void setValue(double value);
    void active(bool isActive) { isActive_ = isActive; }

    /// The value of a touch that lies `depth` below the top of a track.
    static double valueAt(double depth, double trackHeight, double snap);

private:
    bool handle(const Touch& touch);

    Options options_;
    Node* fill_ = nullptr;
    Node* knob_ = nullptr;
    bool isActive_ = true;
};

}  // namespace vl
