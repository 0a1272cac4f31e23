#pragma once

namespace vl {

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    /// From channels of 0 to 255.
    static constexpr Color rgb(double red, double green, double blue) {
        return {red / 255, green / 255, blue / 255, 1};
    }

    static constexpr Color grey(double level) { return {level, level, level, 1}; }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace vl
