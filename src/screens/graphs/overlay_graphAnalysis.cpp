/*
 * Draws two metrics of an account in one plot and puts a verdict on their correlation in the
 * heading. drawRange fetches both series, keeps their plotted samples for scrub and stores the
 * verdict. Scrubbing replaces the verdict with the two values under the finger, and releasing
 * brings it back.
 */
#include "screens/graphs/overlay_graphAnalysis.h"

#include "core/colors.h"
#include "data/history/series_text.h"

namespace vl {
namespace {

constexpr double kIconSide = 94;

/// The pairs' colours are deep ones, which a dark page would swallow.
Color lineColor(Color color) {
    // On a dark page a colour moves a quarter of the way towards white, and otherwise it stays as
    // it is.
    return setup().isDark() ? colorLerp(color, kWhite, 0.25) : color;
}

}  // namespace

overlay_graphAnalysis::overlay_graphAnalysis(Options options)
    : GraphPage("overlay_graphAnalysis", {.username = options.username,
                                          .nice_name = options.nice_name,
                                          .title = options.meta.title,
                                          .backgroundColor = options.backgroundColor,
                                          .fileSuffix = "_analgraph.png",
                                          .shareEvent = "graphAnalysisShare",
                                          .onClose = options.onClose}),
      options_(std::move(options)) {
    sheet().add<Text>("Analysis", bold(50)).inside(valueBox(), anchor::left);
    sheet().add<Image>(options_.meta.icon, kIconSide).inside(pictureBox(), anchor::topLeft);
    // Two icons of 94 do not fit side by side into the picture's 141 and would overlap by 47. The
    // shift of 10 reduces that to 37.
    sheet().add<Image>(options_.meta.icon2, kIconSide).inside(pictureBox(), anchor::topRight).shifted(10, 0);
    remark_ = &sheet()
                   .add<QV_Text>(QString(), regular(30), oneLine(0.9 * screenBox().width()))
                   .anchored(anchor::left)
                   .at(pointOf(remarkBox(), anchor::left));
    picker_ = &addRangePicker([this](StatRange range) { drawRange(range); });
    plot().onScrub = [this](double x) { scrub(x); };
    // Restores the stored text, so nothing has to be computed again on release.
    plot().onRelease = [this] { remark_->setText(verdict_); };
    // Needs remark_ and picker_, so it stays at the end.
    drawRange(StatRange::Day);
}

void overlay_graphAnalysis::drawRange(StatRange range) {
    range_ = range;
    const AnalysisPair& pair = options_.meta;
    const std::vector<StatPoint> first = options_.graph.points(range, pair.name);
    const std::vector<StatPoint> second = options_.graph.points(range, pair.name2);
    plot().clearLines();
    first_ = plot().addLine(first, lineColor(pair.color));
    second_ = plot().addLine(second, lineColor(pair.color2));
    // Works on the points as loaded, not on the plotted samples. verdict_ has to be renewed with
    // each range, or a release would bring back the text of the previous one.
    verdict_ = correlationVerdict(correlation(first, second));
    remark_->setText(verdict_);
    picker_->showPicked(range, setup().COLOR_GREEN);
}

void overlay_graphAnalysis::scrub(double x) {
    // With either line empty there is no pair to show, and the verdict stays.
    if (first_.empty() || second_.empty())
        return;
    // Each line is searched on its own, because the same index need not mean the same place in
    // both.
    const PlotSample& first = first_[nearestSample(first_, x)];
    const PlotSample& second = second_[nearestSample(second_, x)];
    plot().mark(second.position.x(), first.shownTime, textsOf(range_).timeFormat);
    remark_->setText(sampleWithUnit(options_.meta.name, first.value) + " / " +
                     sampleWithUnit(options_.meta.name2, second.value));
}

}  // namespace vl
