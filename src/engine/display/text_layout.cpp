/*
 * Breaks text into lines and keeps the results for reuse. The typesetter looks a layout up by
 * font, size, width and text, and on a miss builds it with a font of a whole pixel size. The
 * layout works in that font's units inside, and its scale turns sizes into the caller's units and
 * back.
 */
#include "engine/display/text_layout.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vl {
namespace {

constexpr double kNoWrapWidth = 1e6;
constexpr double kWrapTolerance = 0.25;  // Qt lays out in sixty-fourths, and rounds each glyph.
constexpr int kLayoutCost = 40;          // What an empty layout weighs, in characters.
constexpr int kLongestText = 20000;

// 12.4 gives 12, and anything below 1 gives 1, as a font needs a positive pixel size.
int wholeSize(double size) {
    return size >= 1 ? qRound(std::min(size, 2000.0)) : 1;
}

}  // namespace

TextLayout::TextLayout(QString text, const QFont& font, double fontSize, std::optional<double> wrapWidth)
    : scale_(std::max(fontSize, 0.01) / font.pixelSize()) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setTextDirection(Qt::LayoutDirectionAuto);  // A text that begins in Arabic runs from the right.
    option.setUseDesignMetrics(true);
    // `QTextLayout` breaks at the line separator, not at '\n'. Dropping '\r' first makes "\r\n" a
    // single break.
    layout_.setText(text.left(kLongestText).remove('\r').replace('\n', QChar::LineSeparator));
    layout_.setFont(font);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);

    // Lines keep the pitch of the main font, or one emoji or Arabic word would push the layout apart.
    const QFontMetricsF metrics(font);
    const double pitch = metrics.ascent() + metrics.descent();
    const double lineWidth = wrapWidth ? std::clamp(*wrapWidth / scale_, 0.0, kNoWrapWidth) : kNoWrapWidth;
    QSizeF size(0, 0);
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(lineWidth + kWrapTolerance);
        // Puts the baseline at the main font's ascent. With that at 20, a line whose fallback font
        // rises 26 starts 6 higher and still has its baseline at 20.
        line.setPosition({0, size.height() + metrics.ascent() - line.ascent()});
        size = {std::max(size.width(), line.naturalTextWidth()), size.height() + pitch};
    }
    layout_.endLayout();
    size_ = size * scale_;
}

void TextLayout::draw(QPainter& painter, const QRectF& box, Align align) const {
    const double share = align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
    const QTransform before = painter.transform();
    painter.translate(box.topLeft());
    painter.scale(scale_, scale_);
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        const QRectF ink = line.naturalTextRect();
        // `share` is the part of the spare width that goes to the left: at scale 1, a line of 120
        // centred in 200 starts at 40. Subtracting `ink.left()` cancels the line's own indent, and
        // y is 0 because the line's position already holds its height.
        line.draw(&painter, {(box.width() / scale_ - ink.width()) * share - ink.left(), 0});
    }
    painter.setTransform(before);
}

QFont Typesetter::font(const QString& name, double size) {
    const std::pair key(name, wholeSize(size));
    if (const auto found = fonts_.constFind(key); found != fonts_.cend())
        return *found;

    QStringList families{name.section('-', 0, 0)};
    if (families.first() == "Arvo")
        families << "Roboto Slab";
    QFont font;
    // The family asked for comes first; the ones after it supply the glyphs that it lacks.
    font.setFamilies(families << "Comfortaa"
                              << "Noto Sans Arabic"
                              << "Noto Color Emoji"
                              << "Noto Sans CJK JP");
    font.setWeight(name.endsWith("-Bold")    ? QFont::Bold
                   : name.endsWith("-Light") ? QFont::Light
                                             : QFont::Normal);
    font.setPixelSize(key.second);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return *fonts_.insert(key, font);
}

std::shared_ptr<const TextLayout> Typesetter::layOut(const QString& text, const TextStyle& style,
                                                     std::optional<double> wrapWidth) {
    const QString key = style.font + '|' + QString::number(style.size) + '|' +
                        QString::number(wrapWidth.value_or(-1)) + '|' + text;
    if (const auto* cached = layouts_.object(key))
        return *cached;
    auto layout =
        std::make_shared<const TextLayout>(text, font(style.font, style.size), style.size, wrapWidth);
    // The cache holds a handle of its own, so dropping an entry leaves alive a layout that a
    // `Text` still shows. A text of 20 characters weighs 60, so about 1000 such fit.
    layouts_.insert(key, new std::shared_ptr(layout), text.size() + kLayoutCost);
    return layout;
}

}  // namespace vl
