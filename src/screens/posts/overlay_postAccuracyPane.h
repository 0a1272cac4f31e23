#pragma once

#include "kit/base/overlay.h"

namespace vl {

/// Explains the post schedule card, its accuracy icon and its globe.
class overlay_postAccuracyPane : public Overlay {
public:
    struct Options {
        double width = cardWidth();
        double height = 940;
    };

    explicit overlay_postAccuracyPane(Options options);
};

}  // namespace vl
