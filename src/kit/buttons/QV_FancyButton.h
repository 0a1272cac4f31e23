#pragma once

#include "kit/buttons/button.h"
#include "kit/buttons/pill.h"

namespace vl {

/// The coloured pill button, with one line of text that shrinks to fit.
class QV_FancyButton : public Button {
public:
    struct Options {
        QString text;
        /// Of the body, which alone takes touches; each cap adds half the height.
        double width = 100;
        double height = 50;
        QString font = "HelveticaNeue";
        double fontSize = 24;
        /// Moves the text to the right by half of this.
        double offset = 0;
        Align align = Align::Center;
        Color textColor = kWhite;
        Color buttonColor{1, 0, 1};
        bool circleEdge = true;
        bool roundedEdge = true;
        PillStyle style = PillStyle::Radius;
        /// A picture in place of the circle's arrow; it brings the circle with it.
        QString customIcon;
        /// By default half the height.
        std::optional<double> circl_size;
        ButtonCallback callBack;
        bool exclusiveTouch = true;
        int identifier = 0;
    };

    explicit QV_FancyButton(Options options);

    void setText(const QString& text);
    const QString& getText() const { return caption_->text(); }
    void setTextColor(Color color) { caption_->setColor(color); }
    void set_fill(Color textColor, Color buttonColor);

    Image& buttonLeft() const { return pill_->leftCap(); }
    Image& buttonRight() const { return pill_->rightCap(); }

private:
    void showPressed(bool isPressed) override;

    double largestFontSize_;
    Pill* pill_ = nullptr;
    Text* caption_ = nullptr;
};

}  // namespace vl
