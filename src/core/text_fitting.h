#pragma once

#include "engine/display/text.h"

namespace vl {

/// The largest font size, going down in steps of 1 from the style's, at which the text fits; at the least 1.
/// With a height the text may wrap at the width; with a width alone it stays on one line.
double calculate_fontsize(const QString& text, const TextStyle& style, TextFrame box);

inline double get_text_height(const QString& text, const TextStyle& style, double width) {
    return measureText(text, style, width).height();
}

inline double get_text_width(const QString& text, const TextStyle& style) {
    return measureText(text, style).width();
}

}  // namespace vl
