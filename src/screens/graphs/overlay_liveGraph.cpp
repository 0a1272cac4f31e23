/*
 * Runs a page on which a count moves by itself. Once show() has started the ticks, tick() asks for
 * a fresh reading at every `kReadingSeconds`-th one and redraws the line from `count_` at every
 * second one. A reading only feeds `count_` and is seen with a later redraw. Each redraw refills
 * `samples_`, from which the dot, the counter, the change line and the scrubbing take their
 * values, so before the first redraw a finger on the plot changes nothing.
 */
#include "screens/graphs/overlay_liveGraph.h"

#include "core/number_text.h"
#include "core/setup.h"
#include "data/pages/live_page.h"
#include "engine/base/loop.h"
#include "kit/texts/rolling_numbers.h"
#include "screens/graphs/metric_look.h"
#include "screens/graphs/range_picker.h"

namespace vl {
namespace {

constexpr int kTickMs = 1000;
constexpr int kTicksPerRedraw = 2;
/// Over so many ticks the drift grows from nothing to the whole estimate, and then starts again.
constexpr int kTicksPerCycle = 600;

constexpr double kPlotInset = 82;
constexpr int kCounterDigits = 9;
constexpr double kDigitWidth = 40;
constexpr double kCommaWidth = 10;
constexpr double kCounterPadding = 10;
constexpr double kHaloSide = 64;
constexpr double kDotSide = 14;

// The sign is dropped first, so that 1234 and -1234 are given the same room.
int digitsOf(double count) {
    return int(fixedText(std::abs(count), 0).size());
}

}  // namespace

// The base copies what it needs before `options` is moved away, and `count_` then has to read from
// `options_`. That works only while `options_` is declared ahead of `count_`.
overlay_liveGraph::overlay_liveGraph(Options options)
    : GraphPage(
          "overlay_liveGraph",
          {.username = options.username,
           .nice_name = options.nice_name,
           .title = options.graphname == metric::kPosts ? "POSTS" : lookOfMetric(options.graphname).title,
           .backgroundColor = setup().COLOR_PRIMARY,
           .plotInset = kPlotInset,
           .fileSuffix = "_livegraph.png",
           .shareEvent = "liveGraphShare",
           .onClose = options.onClose}),
      options_(std::move(options)),
      count_(options_.data, double(now())) {
    addCounter();
    sheet()
        .add<Image>(appImage("stat_live.png"), pictureBox().size())
        .tinted(setup().YOUTUBE_RED)
        .inside(pictureBox());
    change_ = &sheet().add<ChangeLine>(remarkBox().width()).at(pointOf(remarkBox(), anchor::left));
    addText("LIVE", bold(30).in(setup().COLOR_GREEN)).at(footPoint());
    addDot();
    plot().onScrub = [this](double x) { scrub(x); };
    // Lifting the finger puts the newest value back in place of the scrubbed one.
    plot().onRelease = [this] {
        if (!samples_.empty())
            showValue(samples_.back().value);
    };
}

void overlay_liveGraph::addCounter() {
    // There is room for one digit more than the starting count has, and for nine at least: a count
    // of ten digits gets eleven.
    counter_ =
        &sheet()
             .add<QV_RollingNumbers>({.number = 0,
                                      .maxDigits = std::max(kCounterDigits, digitsOf(options_.data) + 1),
                                      .color = setup().COLOR_PRIMARY,
                                      .textColor = setup().COLOR_TEXT})
             .anchored(anchor::right);
    placeCounter(0);
}

// The counter fills from the right, and is moved so that its first digit stands at the margin.
void overlay_liveGraph::placeCounter(double value) {
    const int digits = digitsOf(value);
    // The integer division gives one comma for each three digits behind the first: 1234567 takes 7
    // * 40 + 2 * 10 + 10 = 310. In a box 248 wide that makes a scale of 0.8, and the right-hand
    // anchor goes 248 from the margin. A short number is never enlarged.
    const double width = digits * kDigitWidth + (digits - 1) / 3 * kCommaWidth + kCounterPadding;
    const double scale = std::min(valueBox().width() / width, 1.0);
    counter_->setScale(scale);
    counter_->setPosition(pointOf(valueBox(), anchor::left) + QPointF(scale * width, 0));
}

void overlay_liveGraph::addDot() {
    auto& dot = add<Group>().at(plot().position() + plot().area().center());
    halo_ =
        &dot.add<Image>(appImage("circle_icon.png"), kHaloSide).tinted(setup().YOUTUBE_RED).withAlpha(0.5);
    dot.add<Circle>(kDotSide / 2, setup().YOUTUBE_RED);
    dot_ = &dot;
    // Bridges the time until the first redraw, after which pulse() cancels it.
    halo_->animate(*halo_, {.scale = 0.25, .alpha = 0.2, .time = 5 * kTickMs});
}

void overlay_liveGraph::show() {
    GraphPage::show();
    if (!ticking_.isActive())
        ticking_ = every(kTickMs, [this] { tick(); });
}

void overlay_liveGraph::tick() {
    ++ticks_;
    if (ticks_ % LiveCount::kReadingSeconds == 0)
        read();
    if (ticks_ % kTicksPerRedraw == 0)
        redraw(double(ticks_) / kTicksPerCycle);
    // Wrapping comes after the redraw, so that tick 600 still draws the full share of 1; the next
    // redraw, at tick 2, starts over with 2 / 600. Readings stay evenly spaced across the wrap
    // only if `kReadingSeconds` divides 600.
    ticks_ %= kTicksPerCycle;
    if (!samples_.empty())
        pulse();
}

// The distance is taken without its sign, so that a clock set back by an hour does not hold up the
// readings until it has caught up.
void overlay_liveGraph::read() {
    // Ticks that catch up after a stall must not become a burst of requests.
    if (std::abs(loop().unixMs() - lastReadingMs_) < kTickMs)
        return;
    lastReadingMs_ = loop().unixMs();
    readLiveCount(*this, options_.username, [this](std::optional<double> count) {
        if (count)
            count_.takeReading(*count, double(now()));
    });
}

void overlay_liveGraph::redraw(double share) {
    count_.advance(share, double(now()), rng());
    plot().clearLines();
    samples_ = plot().addLine(count_.series(), trendColor(count_.series()));
    // The samples are oldest first, so the last is the newest. The dot takes its x from the plot's
    // edge and not from the sample, since a lone point is laid at x 0.
    dot_->setPosition(plot().position() + QPointF(plot().area().right(), samples_.back().position.y()));
    showValue(samples_.back().value);
}

void overlay_liveGraph::pulse() {
    // Without this, an animation still running would go on changing the scale and alpha set below.
    halo_->cancelWork();
    halo_->setScale(0.01);
    halo_->setAlpha(1);
    halo_->animate(*halo_, {.scale = 1, .alpha = 0.4, .time = kTickMs});
}

void overlay_liveGraph::scrub(double x) {
    if (samples_.empty())
        return;
    const PlotSample& sample = samples_[nearestSample(samples_, x)];
    plot().mark(sample.position.x(), sample.shownTime, textsOf(StatRange::Day).timeFormat);
    showValue(sample.value);
}

// Needs at least one sample, since the change is counted from the oldest one on the plot.
void overlay_liveGraph::showValue(double value) {
    counter_->change(value);
    placeCounter(value);
    change_->showChange(samples_.front().value, value);
}

}  // namespace vl
