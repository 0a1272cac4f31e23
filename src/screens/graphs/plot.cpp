/*
 * Draws histories as lines and lets a finger read them. A clear surface takes the input focus when
 * the finger lands, then passes each position to `onScrub` and the end to `onRelease`. The plot
 * does not choose a sample itself: its owner picks one and calls mark(), which brings up the
 * marker and the time label that the release hides again.
 */
#include "screens/graphs/plot.h"

#include <QLocale>

#include "core/metrics.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "engine/base/loop.h"
#include "engine/display/stage.h"

namespace vl {
namespace {

constexpr double kStrokeWidth = 4;
constexpr double kMarkerWidth = 2;
constexpr Color kMarkerColor = Color::rgb(109, 109, 109);

}  // namespace

Plot::Plot(QSizeF size) : size_(size) {
    surface_ = &add<Rect>(size, kClear).inside(area());
    surface_->onTouch([this](const Touch& touch) { return follow(touch); });
    marker_ = &add<Rect>(kMarkerWidth, size.height() + kHeadroom / 2 - 4, kMarkerColor)
                   .inside(area(), anchor::bottom)
                   .hidden();
    timeLabel_ = &add<Text>("0", regular(24).in(setup().isDark() ? setup().COLOR_SUBTEXT : kMarkerColor))
                      .above(*marker_, 4)
                      .hidden();
    lines_ = &add<Group>();
}

std::vector<PlotSample> Plot::addLine(std::span<const StatPoint> points, Color color) {
    std::vector<PlotSample> samples = plotSamples(points, size_, double(now()));
    if (samples.size() >= 2) {
        std::vector<QPointF> corners;
        std::ranges::transform(samples, std::back_inserter(corners), &PlotSample::position);
        lines_->add<Polyline>(std::move(corners), color, kStrokeWidth);
    }
    return samples;
}

void Plot::mark(double x, double time, const QString& format) {
    marker_->setX(x);
    timeLabel_->setText(QLocale::c().toString(localTime(time), format));
    // The label follows the marker only as far as it stays on the screen.
    const double middle = size_.width() / 2;
    // This takes the plot to be centred on the screen. With a plot 600 wide, a screen of 640 and a
    // label of 200, the middle is 300 and the reach 220, so a mark at 590 leaves the label at 520.
    const double reach = (metrics().ScreenWidth - timeLabel_->width()) / 2;
    timeLabel_->setX(clamp(x, middle - reach, middle + reach));
    marker_->setVisible(true);
    timeLabel_->setVisible(true);
}

bool Plot::follow(const Touch& touch) {
    if (touch.phase == Phase::Began)
        stage().input().setFocus(*surface_);
    // A finger scrubs only as long as no other node has taken the focus from the surface.
    if (stage().input().focus() != surface_)
        return false;
    if (touch.isOver()) {
        marker_->setVisible(false);
        timeLabel_->setVisible(false);
        call(onRelease);
    } else {
        call(onScrub, contentToLocal(touch.position).x());
    }
    return true;
}

Color trendColor(std::span<const StatPoint> points) {
    // With the newest point first, this is the net change; an empty history counts as no change.
    return changeColor(points.empty() ? 0 : points.front().y - points.back().y);
}

}  // namespace vl
