#pragma once

#include "kit/base/overlay.h"

namespace vl {

/// Explains what tracking can and cannot do for a private account.
class overlay_privateAccount : public Overlay {
public:
    struct Options {
        double width = cardWidth();
        double height = 940;
    };

    explicit overlay_privateAccount(Options options);

private:
    struct Section;

    /// Gives the y at which it ends.
    double addSection(const Section& section, double top);

    double textWidth_;
};

}  // namespace vl
