#pragma once

#include "core/setup.h"
#include "kit/base/view.h"

namespace vl {

/// An icon and a word on the page's own colour, for the bar at a page's top.
class BarButton : public Group {
public:
    static constexpr double kHeight = 50;

    struct Options {
        QString icon;
        double iconSide = 40;
        Color iconColor = setup().COLOR_SUBTEXT;
        QString text;
        Color textColor = setup().COLOR_TEXT;
        Callback onPress;
    };

    explicit BarButton(Options options);

    /// The options of the button that leaves a page.
    static Options back(Callback onPress);
};

}  // namespace vl
