#include "core/text_fitting.h"

namespace vl {
namespace {

bool fits(const QString& text, const TextStyle& style, const TextFrame& box) {
    if (box.height)
        return measureText(text, style, box.width).height() <= *box.height;
    return !box.width || get_text_width(text, style) <= *box.width;
}

}  // namespace

double calculate_fontsize(const QString& text, const TextStyle& style, TextFrame box) {
    for (double size = style.size; size > 0; --size) {
        if (fits(text, style.sized(size), box))
            return size;
    }
    return 1;
}

}  // namespace vl
