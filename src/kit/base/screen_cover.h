#pragma once

#include "engine/display/shapes.h"

namespace vl {

/// A rectangle as large as the screen, practically invisible, that stops every touch and tap.
class QV_ScreenCover : public Rect {
public:
    struct Options {
        double dark = 0.01;
        Color color = kBlack;
        /// In place of stopping every touch; taps are stopped all the same.
        TouchListener callBack;
    };

    QV_ScreenCover() : QV_ScreenCover(Options()) {}
    explicit QV_ScreenCover(Options options);
};

/// Lays a cover over everything, until it or `holder` is cleaned.
Weak<Node> coverScreen(Node& holder);

}  // namespace vl
