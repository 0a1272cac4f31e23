#pragma once

#include "kit/buttons/button.h"

namespace vl {

/// An icon at one end of a larger, invisible touch area. By default it is a page's back arrow.
class QV_BackButton : public Button {
public:
    struct Options {
        QString image = kitImage("button_large_greater.png");
        Color color = kWhite;
        double width = 100;
        double height = 60;
        double iconSizeSquare = 30;
        /// Turns the icon half round, unless `rotation` is given.
        bool pointLeft = true;
        std::optional<double> rotation;
        bool iconLeftOriented = true;
        /// Calls back as the finger lands; otherwise it is pressed like any button.
        bool touchDown = true;
        ButtonCallback callBack;
        bool exclusiveTouch = true;
        int identifier = 0;
    };

    explicit QV_BackButton(Options options);

    /// The options of an upright icon at the right end of a square area, which calls back on release.
    static Options iconOptions(const QString& image, Color color, ButtonCallback callBack);

    Image& icon() const { return *icon_; }

private:
    void showPressed(bool isPressed) override { swell(*icon_, isPressed); }

    Image* icon_ = nullptr;
};

}  // namespace vl
