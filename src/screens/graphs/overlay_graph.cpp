/*
 * Shows one metric's history as a line, with its value and change above it. drawRange loads the
 * points of a range and keeps the plotted samples in samples_, from which the texts are filled.
 * While a finger moves over the plot, scrub shows the sample nearest to it, and on release the
 * last value returns.
 */
#include "screens/graphs/overlay_graph.h"

#include "data/history/series_text.h"
#include "screens/graphs/metric_look.h"

namespace vl {
namespace {

constexpr double kRangeTextWidth = 200;

}  // namespace

// The base is initialised first and copies from options, and only then does options_ take it over
// by move. From there on the body must read options_.
overlay_graph::overlay_graph(Options options)
    : GraphPage("overlay_graph", {.username = options.username,
                                  .nice_name = options.nice_name,
                                  .title = lookOfMetric(options.graphname).title,
                                  .backgroundColor = options.backgroundColor,
                                  .fileSuffix = "_graph.png",
                                  .shareEvent = "graphShare",
                                  .onClose = options.onClose}),
      options_(std::move(options)) {
    if (const QString image = lookOfMetric(options_.graphname).image; !image.isEmpty())
        sheet().add<Image>(image, pictureBox().size()).inside(pictureBox());
    value_ = &sheet()
                  .add<QV_Text>(QString(), bold(50), oneLine(valueBox().width()))
                  .anchored(anchor::left)
                  .at(pointOf(valueBox(), anchor::left));
    change_ = &sheet()
                   .add<ChangeLine>(remarkBox().width() - kRangeTextWidth - kCardPadding)
                   .at(pointOf(remarkBox(), anchor::left));
    rangeText_ =
        &sheet()
             .add<QV_Text>(QString(), regular(30).in(setup().COLOR_SUBTEXT), oneLine(kRangeTextWidth))
             .anchored(anchor::right)
             .at(pointOf(remarkBox(), anchor::right));
    picker_ = &addRangePicker([this](StatRange range) { drawRange(range); });
    plot().onScrub = [this](double x) { scrub(x); };
    plot().onRelease = [this] { showLastValue(); };
    // Comes last because it uses the texts and the picker created above.
    drawRange(StatRange::Day);
}

void overlay_graph::drawRange(StatRange range) {
    range_ = range;
    const std::vector<StatPoint> points = options_.graph.points(range, options_.graphname);
    // A trend needs two points. With fewer, the colour of the range drawn before stays, or green
    // at the start.
    if (points.size() >= 2)
        direction_ = trendColor(points);
    plot().clearLines();
    samples_ = plot().addLine(points, direction_);
    rangeText_->setText(textsOf(range).longText);
    picker_->showPicked(range, direction_);
    // Must follow the new samples_, as both the value and the change are read from them.
    showLastValue();
}

void overlay_graph::scrub(double x) {
    if (samples_.empty())
        return;
    const size_t picked = nearestSample(samples_, x);
    const PlotSample& sample = samples_[picked];
    plot().mark(sample.position.x(), sample.shownTime, textsOf(range_).timeFormat);
    // The first sample has no predecessor and serves as its own, which gives a step of 0.
    showValue(sample.value, samples_[picked == 0 ? 0 : picked - 1].value);
}

void overlay_graph::showValue(double value, std::optional<double> previous) {
    value_->setText(sampleText(options_.graphname, value));
    // The change counts from the start of the range. With samples 100, 120 and 150, scrubbing to
    // the last shows 150, a change from 100 and the step from 120. Without samples everything is
    // 0.
    change_->showChange(samples_.empty() ? 0 : samples_.front().value, value, previous);
}

void overlay_graph::showLastValue() {
    showValue(samples_.empty() ? 0 : samples_.back().value, std::nullopt);
}

}  // namespace vl
