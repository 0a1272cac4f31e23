#pragma once

#include "kit/base/view.h"

namespace vl {

/// The magnifying glass that expands and collapses a card. Its origin is the icon's centre, and its touch
/// area reaches to the left from there.
class Expander : public Group {
public:
    struct Options {
        QSizeF touchSize{120, 80};
        Callback onToggle;
    };

    explicit Expander(Options options);

    /// Shrinks away, and comes back as the minus of an expanded card or the plus of a collapsed one.
    void showExpanded(bool isExpanded);

private:
    Image* icon_ = nullptr;
};

}  // namespace vl
