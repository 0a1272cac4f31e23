#pragma once

#include "kit/base/view.h"

namespace vl {

class Odometer;

/// One figure of a campaign's results in a coloured frame. It is invisible until it is shown or animated.
class card_animateAdStats : public View {
public:
    enum class Mode { Views, Impressions, Clicks, ViewRate };

    struct Options {
        Mode mode = Mode::Views;
        double number = 0;
        /// Otherwise the figure may still change, and a spinner says so.
        bool complete = true;
        double width = 290;
        double height = 200;
    };

    explicit card_animateAdStats(Options options);

    using View::animate;

    /// Pops in, rolls up to its number and raises its title.
    void animate();

    /// All of that at once.
    void show();

private:
    void addFigure(const QRectF& body, const QString& icon, Color color);
    void addSpinner(QPointF centre);

    Options options_;
    Rect* frame_ = nullptr;
    Text* title_ = nullptr;
    Odometer* digits_ = nullptr;
    Group* spinner_ = nullptr;
};

}  // namespace vl
