#pragma once

#include "core/metrics.h"
#include "kit/buttons/button.h"

namespace vl {

/// The general button: a face filled with a picture, under one or two lines of text.
class QV_Button : public Button {
public:
    enum class FaceShape { Rect, RoundedRect, Circle };

    struct Line {
        QString text;
        QString font = metrics().FONT;
        double fontSize = 24;
        Align align = Align::Center;
        double anchorY = 0.5;
        Color textColor = metrics().COLOR_TEXT;
        /// Room that stays free: on the left when positive, on the right when negative.
        double offset = 0;
    };

    /// Places that end in `pos_offset` run from -1, flush left or top, to 1, flush right or bottom.
    struct Options {
        double width = 100;
        double height = 50;
        /// Shrinks until it fits; the second line keeps its size.
        Line line;
        std::optional<Line> secondLine;
        double text_y_pos_offset = 0;

        QString image = kitImage("clear.png");
        QString imageSelected = kitImage("clear.png");
        Color image_color = kWhite;
        Color image_color_selected = kWhite;
        FaceShape image_shape = FaceShape::Rect;
        /// By default half the width.
        std::optional<double> image_radius;
        Color backgroundColor = kWhite;

        /// A further picture beneath the face, or empty.
        QString background_image;
        QSizeF background_image_size;
        std::optional<double> background_image_x;
        double background_x_pos_offset = 0;
        double background_y_pos_offset = 0;

        ButtonCallback callBack;
        bool exclusiveTouch = true;
        int identifier = 0;
    };

    explicit QV_Button(Options options);

    /// Keeps the font size. The second text shows only on a button that was made with two lines.
    void setText(const QString& text, const std::optional<QString>& secondText = std::nullopt);
    void setTextColor(Color color);

    /// Colours the first line and the further picture.
    void set_fill(Color textColor, Color imageColor);

    /// Flashes the text in that colour.
    void blinkText(Color color);

private:
    void showPressed(bool isPressed) override;
    void addBackgroundImage();
    void addFace();
    void addLines();
    Text& addLine(const Line& line, bool shrinksToFit);

    Options options_;
    Image* backgroundImage_ = nullptr;
    Snapshot* faceLayer_ = nullptr;
    Rect* face_ = nullptr;
    std::vector<Text*> lines_;
};

}  // namespace vl
