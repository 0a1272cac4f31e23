#include "kit/base/QV_Text.h"

#include "engine/base/log.h"

namespace vl {
namespace {

/// A text shrinks by up to this much rather than break inside a word.
constexpr double kSmallestForWholeWords = 0.5;

/// The size from which on the text's longest word fits the width, unless that is too small to be worth it.
double sizeForWholeWords(const QString& text, const TextStyle& style, double width) {
    if (measureText(text, style).width() <= width)
        return style.size;
    const double widest = measureText(QString(text).replace(' ', '\n'), style).width();
    return widest * kSmallestForWholeWords > width ? style.size : style.size * width / widest;
}

}  // namespace

std::optional<double> fittingFontSize(const QString& text, const TextStyle& style, const Fit& fit) {
    double limit = style.size;
    if (fit.width && fit.staysOnOneLine)
        limit *= *fit.width / std::max(measureText(text, style).width(), 1.0);
    else if (fit.width && fit.height)
        limit = sizeForWholeWords(text, style, *fit.width);

    const std::optional<double> wrapWidth = fit.staysOnOneLine ? std::nullopt : fit.width;
    for (double size = style.size; size > 0; --size) {
        if (size <= limit &&
            (!fit.height || measureText(text, style.sized(size), wrapWidth).height() <= *fit.height))
            return size;
    }
    return std::nullopt;
}

QV_Text::QV_Text(const QString& text, TextStyle style, Fit fit)
    : Text({}, style), largestSize_(style.size), fit_(fit) {
    QV_Text::setText(text);
}

void QV_Text::setText(const QString& text) {
    const std::optional<double> size = fittingFontSize(text, style().sized(largestSize_), fit_);
    const double fullHeight = measureText({}, style().sized(largestSize_)).height();
    if (!size)
        logWarning("[QV_Text] Text too long for width/height, using original. [" + text + "]");
    TextFrame frame{.width = fit_.width, .height = fit_.height.value_or(fullHeight)};
    if (size)
        frame = {.width = fit_.staysOnOneLine ? std::nullopt : fit_.width};
    replace(text, style().sized(size.value_or(largestSize_)), frame);
}

}  // namespace vl
