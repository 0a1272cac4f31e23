/*
 * Sets an icon against one end of a clear, larger rectangle. That rectangle is both the hit area
 * and the bounds of the press, while the swelling shows on the icon.
 */
#include "kit/buttons/QV_BackButton.h"

namespace vl {

QV_BackButton::QV_BackButton(Options options)
    : Button("QV_BackButton",
             {options.callBack, options.identifier, options.exclusiveTouch, options.touchDown}) {
    auto& area = add<Rect>(options.width, options.height, kClear);
    icon_ = &add<Image>(options.image, options.iconSizeSquare)
                 .tinted(options.color)
                 .inside(area, options.iconLeftOriented ? anchor::left : anchor::right)
                 .rotated(options.rotation.value_or(options.pointLeft ? 180 : 0));
    listenOn(area, area);
}

QV_BackButton::Options QV_BackButton::iconOptions(const QString& image, Color color,
                                                  ButtonCallback callBack) {
    // The height keeps its default of 60, so a width of 60 makes the area square.
    return {.image = image,
            .color = color,
            .width = 60,
            .pointLeft = false,
            .iconLeftOriented = false,
            .touchDown = false,
            .callBack = std::move(callBack)};
}

}  // namespace vl
