/*
 * Draws a row with a name, a small trend line and one metric's figure. A tap on the figure asks
 * the owner for another metric, and the owner answers through switchGraph(), which swaps the line
 * and the figure without rebuilding the rest. Weak handles to those two parts let each be removed
 * before its successor is drawn. A tap on the row's background reports the account instead.
 */
#include "screens/tracking/card_tracking.h"

#include "core/numbers.h"
#include "core/setup.h"
#include "core/texts.h"
#include "screens/graphs/metric_look.h"
#include "screens/tracking/tracked_figures.h"

namespace vl {
namespace {

constexpr double kMargin = 25;
constexpr double kNameShare = 0.38;
constexpr int kLongestName = 12;
constexpr QSizeF kGraphSize{210, 75};
constexpr double kGraphCentre = 0.21 * kGraphSize.width();
constexpr Color kGraphGrey = Color::rgb(144, 144, 144);
constexpr double kLineWidth = 4;
constexpr QSizeF kFigureSize{100, 85};
constexpr double kSlideMs = 600;

}  // namespace

card_tracking::card_tracking(Options options) : Card("card_tracking"), options_(std::move(options)) {
    rebuild();
}

void card_tracking::createContent() {
    const PromotionRecord& promotion = options_.promotion;
    add<Rect>(options_.width, options_.height, setup().COLOR_PRIMARY).onTap([this] {
        call(options_.callBack, options_.promotion.id(), options_.promotion.nice_name());
    });
    addName();
    add<Image>(appImage("trend_graph.png"), kGraphSize).tinted(kGraphGrey).atX(kGraphCentre);
    // `selectedKey` steers only this line. The figure beside it starts with the metric that the
    // user has selected.
    createContent(promotion.stats().points(options_.selectedKey.value_or(selectedGraphMetric())));
    showFigure(selectedGraphMetric());
}

void card_tracking::addName() {
    const double left = -options_.width / 2 + kMargin;
    // The name takes its share of the row unless the graph starts sooner. At a width of 640 the
    // share is 243.2, but the graph's left edge at -60.9 leaves only 234.1 from -295, so 234.1 is
    // used.
    const double width = std::min(kNameShare * options_.width, kGraphCentre - kGraphSize.width() / 2 - left);
    const auto addLine = [&](const QString& text, const TextStyle& style) -> Placed<QV_Text>& {
        auto& line = addText(text, style, oneLine(width));
        // Text that reads from the right is set against the column's right edge, but the column
        // itself stays on the left.
        return leading() == Align::Left ? line.leftAt(left) : line.rightAt(left + width);
    };
    addLine(ellipsized(options_.promotion.displayName(), kLongestName), regular(34)).bottomAt(0);
    addLine(trackingAgeText(options_.promotion), light(24)).topAt(5);
}

void card_tracking::createContent(const std::vector<StatPoint>& series) {
    if (series.empty())
        return;
    // Comes after the test for an empty series, so that the old line survives one. A series that
    // gives no points to draw does remove it.
    line_.clean();
    // The newest point comes first, so front minus back is the net change: from 100 to 120 gives
    // +20, and that picks the colour.
    if (const auto points = trendLine(series, kGraphSize); !points.empty())
        line_ = add<Polyline>(points, changeColor(series.front().y - series.back().y), kLineWidth)
                    .atX(kGraphCentre);
}

void card_tracking::showFigure(const QString& metric) {
    const bool isMoney = metric == metric::kValueMax || metric == metric::kValueMin;
    const double count = mergedMetrics(options_.promotion).count(metric);
    const QString value = isMoney ? moneyText(count) : pretty_number(count);
    const MetricLook look = lookOfMetric(metric);

    figure_.clean();
    auto& figure = add<Group>();
    // An invisible area that fixes the figure's size, so its place and its glyph's don't shift
    // with the length of the value.
    const auto& area = figure.add<Rect>(kFigureSize, kClear);
    figure.add<Image>(look.glyph, look.glyphSize).tinted(setup().COLOR_TEXT).inside(area, anchor::top);
    figure.add<QV_Text>(value, bold(34), fitted(area.width(), 30)).inside(area, anchor::bottom);
    figure.rightAt(options_.width / 2 - kMargin).onTap([this] { call(options_.updateGraphs); });
    figure_ = figure;
}

void card_tracking::switchGraph(const QString& metric) {
    createContent(options_.promotion.stats().points(metric));
    showFigure(metric);
}

void card_tracking::show() {
    // Only x is animated, so the owner must have set the row aside first for a slide to be seen.
    animate(*this, {.x = 0, .time = kSlideMs, .easing = Ease::OutQuad});
}

}  // namespace vl
