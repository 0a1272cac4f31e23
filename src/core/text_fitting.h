#pragma once

#include "engine/display/text.h"

namespace vl {

/// The largest font size, going down in steps of 1 from the style's, at which the text fits. With a height
/// the text may wrap at the width; with a width alone it stays on one line.
std::optional<double> largestFittingSize(const QString& text, const TextStyle& style, TextFrame box);

/// What `calculate_fontsize` does when no size fits: give 1, or throw `std::length_error`.
enum class SafeCheck { On, Off };

/// Likewise, for a caller that needs a size whatever the text.
double calculate_fontsize(const QString& text, const TextStyle& style, TextFrame box,
                          SafeCheck safeCheck = SafeCheck::On);

inline double get_text_height(const QString& text, const TextStyle& style, double width) {
    return measureText(text, style, width).height();
}

inline double get_text_width(const QString& text, const TextStyle& style) {
    return measureText(text, style).width();
}

}  // namespace vl
