#pragma once

#include "core/metrics.h"
#include "engine/display/group.h"
#include "engine/display/text.h"

namespace vl {

/// A text that shrinks to a width or a height and keeps the size that it found. With a callback it is a link.
class QV_Label : public Group {
public:
    struct Options {
        QString text;
        QString font = metrics().FONT;
        double fontSize = 20;
        Align align = Align::Left;
        Color color = metrics().COLOR_TEXT;
        Color highLightColor = metrics().COLOR_SECONDARY;
        /// The box: lines wrap at its width and begin at its top.
        std::optional<double> width, height;
        /// The width that one line must fit. It does not count beside `text_height`.
        std::optional<double> text_width;
        /// The height that the wrapped text must fit.
        std::optional<double> text_height;
        Callback callBack;
        bool underline = true;
        double anchorX = 0.5, anchorY = 0.5;
        bool blur = false;
        bool embossedText = false;
        std::optional<Emboss> embossedColor;
        double rotateText = 0;
    };

    explicit QV_Label(Options options);

    /// The font size never grows back, and the label moves by half the change of its width, which keeps the
    /// left edge of a centred one in place.
    void setText(const QString& text);
    const QString& getText() const { return options_.text; }
    void setTextColor(Color color);

    /// Switches the callback. The underline follows at the next `setText`.
    void active(bool isActive) { isActive_ = isActive; }

    /// What the last fit measured; 0 for a label that fits nothing.
    double get_text_width() const { return fittedSize_.width(); }
    double get_text_height() const { return fittedSize_.height(); }

    /// Replaced by `setText`.
    Text& text() const { return *text_; }

private:
    TextStyle style() const { return {options_.font, options_.fontSize, options_.color, options_.align}; }
    void build();
    void fit();
    void blurText();
    void makeLink();

    Options options_;
    bool isActive_ = true;
    QSizeF fittedSize_{0, 0};
    Text* text_ = nullptr;
};

}  // namespace vl
