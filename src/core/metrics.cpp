/*
 * Keeps the screen's measures in step with the visible area and scales sizes by them. The
 * constructor copies colours and fonts out of the settings, so `setup()` must be ready first, and
 * leaves the measuring to `recompute`. Each later change of the visible area goes through
 * `recompute` as well, which ends by telling the listeners.
 */
#include "core/metrics.h"

#include <cmath>

#include "core/setup.h"

namespace vl {
namespace {

constexpr double kShortSide = 640;
constexpr double kLongSide = 960;

}  // namespace

QV_Defaults::QV_Defaults(const QRectF& visible, const QMarginsF& insets, QString platformName)
    : DEVICE_TYPE(std::move(platformName)),
      COLOR_BACKGROUND(setup().COLOR_BACKGROUND),
      COLOR_BACKGROUND_SECONDARY(setup().COLOR_BACKGROUND_SECONDARY),
      COLOR_PRIMARY(setup().COLOR_PRIMARY),
      COLOR_SECONDARY(setup().COLOR_SECONDARY),
      COLOR_ACCENT(setup().COLOR_ACCENT),
      COLOR_TEXT(setup().COLOR_TEXT),
      FONT(setup().FONT.value_or("Comfortaa-Regular")),
      FONT_LIGHT(setup().FONT_LIGHT.value_or("Comfortaa-Light")),
      FONT_BOLD(setup().FONT_BOLD.value_or("Comfortaa-Bold")),
      FONT_TITLE(setup().FONT_TITLE.value_or("Arvo-Bold")),
      FONT_SUBTITLE(setup().FONT_SUBTITLE.value_or("Arvo")) {
    // The measures still hold their defaults here, so a visible rectangle other than the empty one
    // at the origin gets past the comparison in `recompute`.
    recompute(visible, insets);
}

void QV_Defaults::recompute(const QRectF& visible, const QMarginsF& insets) {
    if (visible == screenRect())
        return;
    // Read before the fields are overwritten; during construction it is still (0, 0).
    const QPointF oldCentre = centre();

    visible.getRect(&ScreenLeftX, &ScreenTopY, &ScreenWidth, &ScreenHeight);
    ScreenRightX = visible.right();
    ScreenBottomY = visible.bottom();
    ScreenCenterX = kShortSide / 2;
    ScreenCenterY = kLongSide / 2;

    visible.marginsRemoved(insets).getRect(&safeLeft, &safeTop, &safeWidth, &safeHeight);
    safeRight = ScreenCenterX + safeWidth / 2;
    safeBottom = ScreenCenterY + safeHeight / 2;
    topInset = insets.top();
    leftInset = insets.left();
    bottomInset = insets.bottom();
    rightInset = insets.right();

    const bool isPortrait = ScreenWidth <= ScreenHeight;
    orientation = isPortrait ? "portrait" : "landscape";
    // The longer side is measured against 960 either way round: 960 by 640 gives scales of 1 and
    // 1. A square screen counts as portrait.
    standardXScale = ScreenWidth / (isPortrait ? kShortSide : kLongSide);
    standardYScale = ScreenHeight / (isPortrait ? kLongSide : kShortSide);

    // Comes last, so that listeners read the new measures.
    resized.dispatch(oldCentre);
}

double QV_Defaults::standardizeSize(double size) const {
    // Size 21 with scales of 1.2 and 1 gives 23.1, hence 23.
    return std::floor(size * (standardXScale + standardYScale) / 2);
}

double QV_Defaults::fullScreenXScale() const {
    // Ignores the orientation, unlike `standardXScale`: a width of 960 gives 1.5.
    return ScreenWidth / kShortSide;
}

double QV_Defaults::fullScreenYScale() const {
    return ScreenHeight / kLongSide;
}

double QV_Defaults::deviceSize(double size) const {
    // With both scales at 0.5, 30 becomes 15, but 1 would round down to 0 and so comes back as 1.
    const double scaled = std::floor((fullScreenXScale() + fullScreenYScale()) / 2 * size);
    return scaled > 0 && scaled < size ? scaled : size;
}

}  // namespace vl
