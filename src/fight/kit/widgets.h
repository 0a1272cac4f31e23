#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "fight/kit/constants.h"

namespace vl::fight {

/// A text that, with a callback, is an underlined link.
class NRV_Label : public Group {
public:
    struct Options {
        QString text;
        TextFrame frame;
        QString font = FONT_TEXT;
        double fontSize = 20;
        Align align = Align::Left;
        Color color = TEXT_CLR;
        /// Called when the finger lifts, wherever it is by then.
        Callback callBack;
        QPointF anchor = anchor::centre;
    };

    explicit NRV_Label(Options options);

    /// The underline keeps its length.
    void setText(const QString& text) { text_.setText(text); }

private:
    void follow(const Touch& touch);

    Options options_;
    Text& text_;
    Polyline* underline_ = nullptr;
    bool isHeld_ = false;
};

/// A spinner on a veil that takes every touch.
class NRV_Spinner : public Group {
public:
    explicit NRV_Spinner(double dark = 0.5);

private:
    void onClean() override;
};

}  // namespace vl::fight
