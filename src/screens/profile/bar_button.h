#pragma once

#include "core/setup.h"
#include "kit/base/view.h"

namespace vl {

/// An icon and a word on the page's own colour, as the account screen's bars hold them.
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
};

}  // namespace vl
