#include "kit/base/QV_Text.h"

#include <QTextBoundaryFinder>

#include "core/logger.h"
#include "core/number_text.h"
#include "core/text_fitting.h"
#include "engine/base/log.h"

namespace vl {
namespace {

/// A text shrinks by up to this much rather than break inside a word.
constexpr double kSmallestForWholeWords = 0.5;

/// The text with a line for each run that wrapping keeps together. In Chinese or Japanese that is a
/// character.
QString wordByWord(const QString& text) {
    QStringList words;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0; breaks.toNextBoundary() > 0; start = breaks.position())
        words << text.sliced(start, breaks.position() - start).trimmed();
    return words.join('\n');
}

/// The size from which on the text's longest word fits the width, unless that is too small to be worth it.
double sizeForWholeWords(const QString& text, const TextStyle& style, double width) {
    if (get_text_width(text, style) <= width)
        return style.size;
    const double size = largestFittingSize(wordByWord(text), style, {.width = width}).value_or(0);
    return size < kSmallestForWholeWords * style.size ? style.size : size;
}

}  // namespace

std::optional<double> fittingFontSize(const QString& text, const TextStyle& style, const Fit& fit) {
    if (fit.staysOnOneLine) {
        const auto size = largestFittingSize(text, style, {.width = fit.width});
        return size ? largestFittingSize(text, style.sized(*size), {.height = fit.height}) : size;
    }
    if (!fit.height)
        return style.size;
    // Shrinking first until the longest word fits keeps a word from being broken across two lines.
    const double start = fit.width ? sizeForWholeWords(text, style, *fit.width) : style.size;
    return largestFittingSize(text, style.sized(start), {fit.width, fit.height});
}

QV_Text::QV_Text(const QString& text, TextStyle style, Fit fit, Identity identity)
    : Text({}, style),
      largestSize_(style.size),
      fit_(fit),
      number_(countInstance("QV_Text", identity)),
      id_(instanceId("QV_Text", identity, number_)) {
    QV_Text::setText(text);
}

QV_Text::QV_Text(TextStyle style, Fit fit, Identity identity) : QV_Text({}, std::move(style), fit, identity) {
    QV_Text::setText("label" + QString::number(number_));
}

void QV_Text::setText(const QString& text) {
    const std::optional<double> size = fittingFontSize(text, style().sized(largestSize_), fit_);
    const double fullHeight = measureText({}, style().sized(largestSize_)).height();
    if (!size)
        logWarning('[' + id() + "] Text too long for width/height, using original. [" + text + ']');
    else if (*size < largestSize_)
        debugLine("QV_Text", {"Font smaller original:[" + numberText(largestSize_) + "] - new:[" +
                              numberText(*size) + ']'});
    TextFrame frame{.width = fit_.width, .height = fit_.height.value_or(fullHeight)};
    if (size)
        frame = {.width = fit_.staysOnOneLine ? std::nullopt : fit_.width};
    replace(text, style().sized(size.value_or(largestSize_)), frame);
}

}  // namespace vl
