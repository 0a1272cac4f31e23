#pragma once

#include "core/metrics.h"
#include "kit/base/view.h"

namespace vl {

class Pill;

/// A pill that unfolds a panel with an explanation, and with a button for a video if there is one.
class QV_FancyInfoButton : public View {
public:
    struct Options {
        QString text;
        double width = 100;
        double height = 50;
        QString font = metrics().FONT;
        Align align = Align::Center;
        double fontSize = 24;
        double textfontSize = 24;
        Color textColor = metrics().COLOR_TEXT;
        Color buttonColor{1, 0, 1};
        QString longText = "Lots of instructions here, figure out how to format. Maybe 1) and 2). idk??";
        QString linkText = "Watch Video Here";
        /// The address of the video, or empty.
        QString linkVideo;
        Align longTextAlign = Align::Left;
        /// Called as it begins to unfold, so that the owner can raise it above its neighbours.
        Callback moveToTop;
        /// Called when it has folded.
        Callback onToggleClose;
        double openHeight = 500;
    };

    explicit QV_FancyInfoButton(Options options);

    /// The y to which it returns when it folds; until told, the one at which it first unfolds.
    void notifyOfY(double y) { restingY_ = y; }
    bool isOpen() const { return isOpen_; }
    void active(bool isActive) { isActive_ = isActive; }

    /// Keeps the font size.
    void setText(const QString& text) { title_->setText(text); }
    void setTextColor(Color color) { title_->setColor(color); }

    /// Colours the title and the pill; the panel stays as it is.
    void set_fill(Color textColor, Color buttonColor);

    /// The body and its caps; the panel, its rounded bottom, and the area that clips the explanation.
    Pill& pill() const { return *pill_; }
    Rect& dropdownRect() const { return *panel_; }
    Group& dropdownRectBottom() const { return *panelBottom_; }
    Container& container() const { return *window_; }

private:
    void addPanel();
    void addExplanation();
    bool handle(const Touch& touch);
    void unfold();
    void fold();
    void movePanel(double height, double ms);
    void slideUpIfNeeded();

    Options options_;
    Rect* panel_ = nullptr;
    Group* panelBottom_ = nullptr;
    Container* window_ = nullptr;
    Text* longText_ = nullptr;
    Pill* pill_ = nullptr;
    Text* title_ = nullptr;
    std::optional<double> restingY_;
    bool isOpen_ = false;
    bool isActive_ = true;
};

}  // namespace vl
