/*
 * Builds the label's content from its options and builds it anew on each setText(). build() clears
 * the children, fits the font size, adds the text and then applies emboss, blur and link. The
 * fitted size goes back into options_ and is where the next fit starts, and text_ points to a new
 * object after each build.
 */
#include "kit/texts/QV_Label.h"

#include "core/text_fitting.h"
#include "engine/display/shapes.h"
#include "kit/base/press.h"

namespace vl {
namespace {

constexpr double kHeightForNoRoom = 5;
constexpr double kBlurRadius = 4;
constexpr double kUnderlineGap = 2;
constexpr QPointF kUnderlineOverrun{4, 1};
constexpr Color kEmbossShadow = Color::grey(0.3);

}  // namespace

QV_Label::QV_Label(Options options) : options_(std::move(options)) {
    if (options_.text_height && *options_.text_height <= 0)
        options_.text_height = kHeightForNoRoom;
    if (!options_.embossedColor)
        options_.embossedColor = Emboss{options_.color.withAlpha(1), kEmbossShadow};
    build();
}

void QV_Label::setText(const QString& text) {
    if (hasEnded())
        return;
    // Read before build() replaces the text. When the width falls from 100 to 60 the label moves
    // by -20, and a centred left edge stays at x - 50.
    const double oldWidth = text_->width();
    options_.text = text;
    build();
    moveBy((text_->width() - oldWidth) / 2, 0);
}

void QV_Label::setTextColor(Color color) {
    // Kept in the options too, so that the next build() uses it.
    options_.color = color;
    text_->setColor(color);
}

void QV_Label::build() {
    clear();
    fit();
    text_ = &add<Text>(options_.text, style(), TextFrame{options_.width, options_.height})
                 .anchored({options_.anchorX, options_.anchorY})
                 .rotated(options_.rotateText);
    if (options_.embossedText)
        text_->setEmboss(options_.embossedColor);
    if (options_.blur)
        blurText();
    if (options_.callBack && isActive_)
        makeLink();
}

void QV_Label::fit() {
    if (!options_.text_width && !options_.text_height)
        return;
    // Lines wrap only when a height is to be fitted; a fit to text_width measures the text
    // unwrapped.
    const std::optional<double> wrapWidth = options_.text_height ? options_.width : std::nullopt;
    const TextFrame room{options_.text_height ? wrapWidth : options_.text_width, options_.text_height};
    options_.fontSize = calculate_fontsize(options_.text, style(), room);
    fittedSize_ = measureText(options_.text, style(), wrapWidth);
}

void QV_Label::blurText() {
    const QRectF box = text_->bounds();
    // The two offsets cancel: for a box centred at (30, 0) the snapshot sits at 30 and the text
    // inside it at -30, so the text stays where it was.
    auto& snapshot = add<Snapshot>(box.size()).at(box.center());
    snapshot.insert(*text_);
    text_->setPosition(-box.center());
    snapshot.setBlur(kBlurRadius);
}

void QV_Label::makeLink() {
    Polyline* line = nullptr;
    if (options_.underline) {
        // Measured before the line joins the label. For a box 80 wide the line runs 84 to the
        // right and ends 1 lower than it began.
        const QRectF box = localBounds();
        line = &add<Polyline>(std::vector{box.bottomLeft(), box.bottomRight() + kUnderlineOverrun},
                              options_.color, 1)
                    .atY(kUnderlineGap);
    }
    const auto paint = [this, line](Color color) {
        text_->setColor(color);
        if (line)
            line->setColor(color);
    };
    text_->onTap([] {});
    touch_handler(*text_, {.touchStart = [=, this](const Touch&) { paint(options_.highLightColor); },
                           .touchEnd =
                               [=, this](const Touch&) {
                                   // The colour is restored first, because the callback may call
                                   // setText(), which removes the line that paint() holds.
                                   paint(options_.color);
                                   // Asked at the touch, since active(false) leaves this handler
                                   // in place.
                                   if (isActive_)
                                       call(options_.callBack);
                               },
                           .touchCancel = [=, this](const Touch&) { paint(options_.color); }});
}

}  // namespace vl
