/*
 * Derives the kit's text styles, colours, card width and image paths from the app's setup and the
 * screen's metrics. The values are worked out at each call, so a result reflects the settings at
 * that moment and does not follow later changes.
 */
#include "kit/base/styles.h"

#include "core/colors.h"
#include "core/globals.h"
#include "core/metrics.h"
#include "core/setup.h"

namespace vl {
namespace {

TextStyle styleOf(const QString& font, double size) {
    return {.font = font, .size = size, .color = setup().COLOR_TEXT};
}

}  // namespace

double cardWidth() {
    return metrics().ScreenWidth - 2 * kCardMargin;
}

TextStyle regular(double size) {
    return styleOf(metrics().FONT, size);
}

TextStyle light(double size) {
    return styleOf(metrics().FONT_LIGHT, size);
}

TextStyle bold(double size) {
    return styleOf(metrics().FONT_BOLD, size);
}

TextStyle titleFont(double size) {
    return styleOf(metrics().FONT_TITLE, size);
}

TextStyle subtitleFont(double size) {
    return styleOf(metrics().FONT_SUBTITLE, size);
}

Align leading() {
    // The side where a line of text begins, which is the right one in right-to-left languages.
    return QVG().isRightToLeft() ? Align::Right : Align::Left;
}

Color hairlineColor() {
    return highlightColor(setup().COLOR_SECONDARY);
}

Color changeColor(double change) {
    // No change counts as a gain: 0 is green.
    return change < 0 ? setup().COLOR_RED : setup().COLOR_GREEN;
}

QString appImage(const QString& fileName) {
    return "app_source_folder/images/" + fileName;
}

QString iconImage(const QString& fileName) {
    return setup().icon(fileName);
}

QString kitImage(const QString& fileName) {
    return "QV_Modules/images/" + fileName;
}

}  // namespace vl
