/*
 * Builds a pressable plate three tenths of the screen wide, with a tinted icon at its left and one
 * line of text beside it. The group itself takes the press, so the plate, icon and text act as one
 * button.
 */
#include "screens/common/bar_button.h"

#include "core/metrics.h"

namespace vl {
namespace {

constexpr double kScreenShare = 0.3;
constexpr double kTextSize = 26;
constexpr double kGap = 10;
constexpr double kBackIconSide = 30;

}  // namespace

BarButton::BarButton(Options options) {
    const auto& face =
        add<RoundedRect>(kScreenShare * metrics().ScreenWidth, kHeight, kCardRadius, setup().COLOR_PRIMARY);
    const auto& icon = add<Image>(options.icon, options.iconSide)
                           .tinted(options.iconColor)
                           .inside(face, anchor::left, kCardPadding);
    // The text starts kGap after the icon, so taking that gap off the remaining width lets it
    // reach the plate's right edge and no further.
    add<QV_Text>(options.text, titleFont(kTextSize).in(options.textColor),
                 oneLine(face.right() - icon.right() - kGap))
        .rightOf(icon, kGap);
    onPress(*this, std::move(options.onPress));
}

BarButton::Options BarButton::back(Callback onPress) {
    return {.icon = iconImage("Chevron.png"),
            .iconSide = kBackIconSide,
            .text = "Back",
            .textColor = setup().COLOR_SUBTEXT,
            .onPress = std::move(onPress)};
}

}  // namespace vl
