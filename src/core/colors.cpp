#include "core/colors.h"

#include <array>

#include "core/numbers.h"

namespace vl {
namespace {

constexpr double kStep = 0.1;

struct Shift {
    Color color;
    /// How far the three channels moved in all.
    double change = 3 * kStep;
};

Shift shifted(Color color, double step) {
    Shift shift{color};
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
        parts[index] = component > 1 ? component / 255 : component;
    }
    if (components.size() < 3)
        parts.fill(double(parts[0]));
    return {parts[0], parts[1], parts[2], parts[3]};
}

Color darkenColor(Color color) {
    return shifted(color, -kStep).color;
}

Color lightenColor(Color color) {
    return shifted(color, kStep).color;
}

Color highlightColor(Color color) {
    const Shift darker = shifted(color, -kStep);
    const Shift lighter = shifted(color, kStep);
    return darker.change <= lighter.change ? lighter.color : darker.color;
}

Color colorLerp(Color start, Color end, double amount) {
    return {lerp(start.r, end.r, amount), lerp(start.g, end.g, amount), lerp(start.b, end.b, amount), 1};
}

}  // namespace vl
