/*
 * Finds a font size by measuring the text at one size after another, going down until it fits. For
 * a single line the search starts from an estimate; wrapped text is tried from the style's own
 * size.
 */
#include "core/text_fitting.h"

#include <cmath>
#include <stdexcept>

namespace vl {
namespace {

bool fits(const QString& text, const TextStyle& style, const TextFrame& box) {
    if (box.height)
        return measureText(text, style, box.width).height() <= *box.height;
    return !box.width || get_text_width(text, style) <= *box.width;
}

/// A line's width is all but proportional to its font size, so most steps need not be tried.
double firstWorthTrying(const QString& text, const TextStyle& style, const TextFrame& box) {
    if (box.height || fits(text, style, box))
        return style.size;
    // The lower bound of 1 keeps a zero width out of the division.
    const double share = *box.width / std::max(get_text_width(text, style), 1.0);
    return style.size - std::floor(style.size * std::max(1 - share, 0.0));
}

}  // namespace

std::optional<double> largestFittingSize(const QString& text, const TextStyle& style, TextFrame box) {
    for (double size = firstWorthTrying(text, style, box); size > 0; --size) {
        if (fits(text, style.sized(size), box))
            return size;
    }
    return std::nullopt;
}

double calculate_fontsize(const QString& text, const TextStyle& style, TextFrame box, SafeCheck safeCheck) {
    const auto size = largestFittingSize(text, style, box);
    if (!size && safeCheck == SafeCheck::Off)
        throw std::length_error("Text too long for text_width/height");
    return size.value_or(1);
}

}  // namespace vl
