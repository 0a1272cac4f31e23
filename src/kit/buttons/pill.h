#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace vl {

/// `Radius` is flat with gently rounded corners; `Rounded` has half-round ends and a shaded lower lip.
enum class PillStyle { Radius, Rounded };

/// The tinted face of a pill-shaped button: a body between two caps, and a circle with an icon on its right
/// end.
class Pill : public Group {
public:
    struct Options {
        /// Of the body; each cap adds half the height to the width.
        QSizeF size;
        Color color;
        PillStyle style = PillStyle::Radius;
        bool hasCaps = true;
        std::optional<double> circleSize;
        /// By default an arrow.
        QString icon;
    };

    explicit Pill(const Options& options);

    void setColor(Color color);

    /// Swaps the plain and the darker colour of the body and the circle.
    void setPressed(bool isPressed);

    Image& body() const { return *body_; }
    Image& leftCap() const { return *caps_.back(); }
    Image& rightCap() const { return *caps_.front(); }
    /// Null on a pill without a circle.
    Image* circle() const { return circle_; }
    Image* icon() const { return icon_; }

private:
    Color color_;
    bool isPressed_ = false;
    std::vector<Image*> caps_;
    Image* body_ = nullptr;
    Image* circle_ = nullptr;
    Image* icon_ = nullptr;
};

}  // namespace vl
