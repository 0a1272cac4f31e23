#pragma once

#include "engine/display/node.h"

namespace vl {

class TextLayout;

enum class Align { Left, Center, Right };

struct TextStyle {
    /// A family and, after a hyphen, "Light", "Regular" or "Bold".
    QString font = "Comfortaa-Regular";
    double size = 20;
    Color color = kWhite;
    Align align = Align::Center;

    TextStyle in(Color other) const { return {font, size, other, align}; }
    TextStyle aligned(Align other) const { return {font, size, color, other}; }
    TextStyle sized(double other) const { return {font, other, color, align}; }
};

/// Lines wrap at the width; the height crops them.
struct TextFrame {
    std::optional<double> width;
    std::optional<double> height;
};

struct Emboss {
    Color highlight = kWhite.withAlpha(0.5);
    Color shadow = kBlack;
};

/// The widest line and the height of all lines, as a `Text` lays them out. What was measured to fit a width
/// does not wrap in it, at any scale of the window.
QSizeF measureText(const QString& text, const TextStyle& style,
                   std::optional<double> wrapWidth = std::nullopt);

/// Text in any script. It is as large as its frame, and where that leaves a side open, as its lines.
class Text : public Node {
public:
    Text(QString text, TextStyle style, TextFrame frame = {});

    const QString& text() const { return text_; }
    virtual void setText(const QString& text);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setColor(Color color);
    void setFrame(TextFrame frame);
    void setEmboss(std::optional<Emboss> emboss);

    QRectF localBounds() const override { return centred(size_); }
    QString description() const override { return text_; }

protected:
    /// Changes all three with one layout.
    void replace(QString text, TextStyle style, TextFrame frame);

    void draw(Canvas& canvas) const override;

private:
    void layOut();

    QString text_;
    TextStyle style_;
    TextFrame frame_;
    std::optional<Emboss> emboss_;
    std::shared_ptr<const TextLayout> layout_;
    QSizeF size_;
};

}  // namespace vl
