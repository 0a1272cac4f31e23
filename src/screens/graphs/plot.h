#pragma once

#include "kit/base/view.h"
#include "screens/graphs/plot_samples.h"

namespace vl {

/// Lines without frame or axes, along which a finger reads single samples. The origin is the top left corner.
class Plot : public Group {
public:
    /// How much room the time label and the marker take above the plot.
    static constexpr double kHeadroom = 60;

    explicit Plot(QSizeF size);

    QRectF area() const { return {{}, size_}; }

    /// Lays a history out, and draws it if it has two points or more.
    std::vector<PlotSample> addLine(std::span<const StatPoint> points, Color color);
    void clearLines() { lines_->clear(); }

    /// Shows the marker at `x` with a time above it, written in a format of `QDateTime`, until the release.
    void mark(double x, double time, const QString& format);

    /// Gets the finger's x at each step.
    std::function<void(double x)> onScrub;
    Callback onRelease;

private:
    bool follow(const Touch& touch);

    QSizeF size_;
    Group* lines_ = nullptr;
    Node* surface_ = nullptr;
    Node* marker_ = nullptr;
    Text* timeLabel_ = nullptr;
};

/// Green unless the history, which is newest first, ends lower than it began.
Color trendColor(std::span<const StatPoint> points);

}  // namespace vl
