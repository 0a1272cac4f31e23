/*
 * Keeps a text, its style and its frame together with the layout made from them. What can move a
 * line goes through `layOut`, which also renews the size; colour and emboss only ask for a
 * repaint. Drawing uses the finished layout, once for plain text and three times for embossed.
 */
#include "engine/display/text.h"

#include "engine/display/canvas.h"
#include "engine/display/text_layout.h"

namespace vl {

QSizeF measureText(const QString& text, const TextStyle& style, std::optional<double> wrapWidth) {
    return Typesetter::current().layOut(text, style, wrapWidth)->size();
}

Text::Text(QString text, TextStyle style, TextFrame frame)
    : text_(std::move(text)), style_(std::move(style)), frame_(frame) {
    layOut();
}

void Text::setText(const QString& text) {
    if (text_ == text)
        return;
    text_ = text;
    layOut();
}

void Text::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOut();
}

void Text::setColor(Color color) {
    if (std::exchange(style_.color, color) != color)
        lookChanged();
}

void Text::setFrame(TextFrame frame) {
    frame_ = frame;
    layOut();
}

void Text::setEmboss(std::optional<Emboss> emboss) {
    emboss_ = emboss;
    lookChanged();
}

void Text::replace(QString text, TextStyle style, TextFrame frame) {
    text_ = std::move(text);
    style_ = std::move(style);
    // The frame goes last, because `setFrame` makes the layout and must find the new text and
    // style in place.
    setFrame(frame);
}

void Text::layOut() {
    layout_ = Typesetter::current().layOut(text_, style_, frame_.width);
    size_ = {frame_.width.value_or(layout_->size().width()),
             frame_.height.value_or(layout_->size().height())};
    boundsChanged();
}

void Text::draw(Canvas& canvas) const {
    const QRectF box = localBounds();
    std::optional<Canvas::Clip> crop;
    // Clips only when the lines are over half a unit taller than the box, and leaves room at the
    // sides for glyphs that reach past it.
    if (layout_->size().height() > box.height() + 0.5)
        crop.emplace(canvas, box.adjusted(-Canvas::kOverhang, 0, Canvas::kOverhang, 0));

    QPainter& painter = canvas.begin(Edges::Smooth);
    const auto drawIn = [&](Color color, double offset) {
        painter.setPen(toQColor(color));
        layout_->draw(painter, box.translated(offset, offset), style_.align);
    };
    // The highlight lies one unit down and right, the shadow one up and left; the text itself
    // comes last, to cover both.
    if (emboss_) {
        drawIn(emboss_->highlight, 1);
        drawIn(emboss_->shadow, -1);
    }
    drawIn(style_.color, 0);
}

}  // namespace vl
