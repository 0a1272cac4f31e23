/*
 * Makes colours from loose components and shifts, compares and blends them. Both directions of
 * shifting go through one helper, which also measures how far the colour really moved, and
 * `highlightColor` uses that measure to choose between them.
 */
#include "core/colors.h"

#include <array>

#include "core/numbers.h"

namespace vl {
namespace {

constexpr double kStep = 0.1;

ShiftedColor shifted(Color color, double step) {
    ShiftedColor shift{color, 3 * kStep};
    for (double* channel : {&shift.color.r, &shift.color.g, &shift.color.b}) {
        const double wanted = *channel + step;
        *channel = clamp(wanted, 0, 1);
        shift.change -= std::abs(wanted - *channel);
    }
    return shift;
}

}  // namespace

Color getColor(std::initializer_list<double> components) {
    std::array<double, 4> parts{0, 0, 0, 1};
    for (size_t index = 0; index < std::min(components.size(), parts.size()); ++index) {
        const double component = std::data(components)[index];
        // Exactly 1 stays 1, full strength, while 255 is divided down to it.
        parts[index] = component > 1 ? component / 255 : component;
    }
    // The `double` copy matters, as `fill` takes a reference and would otherwise read from the
    // array it is overwriting. An empty list gives 0 in all four parts.
    if (components.size() < 3)
        parts.fill(double(parts[0]));
    return {parts[0], parts[1], parts[2], parts[3]};
}

ShiftedColor darkened(Color color) {
    return shifted(color, -kStep);
}

ShiftedColor lightened(Color color) {
    return shifted(color, kStep);
}

Color darkenColor(Color color) {
    return darkened(color).color;
}

Color lightenColor(Color color) {
    return lightened(color).color;
}

Color highlightColor(Color color) {
    const ShiftedColor darker = darkened(color);
    const ShiftedColor lighter = lightened(color);
    // White cannot get lighter, so the darker colour wins; a mid grey moves 0.3 both ways and
    // takes the lighter.
    return darker.change <= lighter.change ? lighter.color : darker.color;
}

Color colorLerp(Color start, Color end, double amount) {
    return {lerp(start.r, end.r, amount), lerp(start.g, end.g, amount), lerp(start.b, end.b, amount), 1};
}

}  // namespace vl
