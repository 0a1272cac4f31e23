/*
 * Builds one list row from a promotion record, from top to bottom: a tappable header, today's
 * change and a bar graph. The layout is made once in the constructor; afterwards refreshGraph
 * changes just the graph's title and its bars. The metric shown is not kept in the row but read
 * from the save file. A pick in the sheet is therefore stored there first, and then the owner is
 * told through updateGraphs so that it can redraw its rows.
 */
#include "screens/tracking/overlay_tracked_profile.h"

#include "core/globals.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "screens/common/account_badges.h"
#include "screens/common/change_badge.h"
#include "screens/tracking/display_data_sheet.h"

namespace vl {
namespace {

constexpr double kMargin = 15;
constexpr double kHeaderHeight = 80;
/// From the header's middle to its upper and its lower line.
constexpr double kLineOffset = 19;
constexpr double kRingSide = 64;
constexpr double kFigureIconSide = 26;
constexpr double kFigureWidth = 130;
constexpr double kAgeWidth = 100;
constexpr double kChangeWidth = 200;
constexpr double kTitleBandHeight = 60;
constexpr double kSlotHeight = 85;
constexpr double kBarInset = 3;
constexpr double kBarRadius = 4;
constexpr double kBarGrowMs = 250;

}  // namespace

overlay_tracked_profile::overlay_tracked_profile(Options options)
    : View("overlay_tracked_profile"), options_(std::move(options)) {
    // The ground is added first so that the rest lies on top of it, and its bounds are the frame
    // that the other parts are placed in.
    const QRectF row = add<Rect>(options_.width, options_.height, setup().COLOR_PRIMARY).bounds();
    const Node& header = addHeader(row);
    addChange(header);
    addGraph(row, header.bottom());
    add<Rect>(row.width(), 1, setup().SEP_COLOR).inside(row, anchor::bottom);
    // Must follow addGraph, which creates the title and the bars; until this call the title is
    // empty and the bars have no height.
    refreshGraph(Bars::Set);
}

const Node& overlay_tracked_profile::addHeader(const QRectF& row) {
    // A clear rectangle that gives the header its place and takes the tap; its bottom is also
    // where the graph begins.
    auto& header = add<Rect>(row.width(), kHeaderHeight, kClear).topAt(row.top() + kMargin);
    header.onTap([this] { call(options_.callBack); });

    const double left = addPicture(header).right() + kMargin;
    const double right = row.right() - kMargin;
    const double upper = header.y() - kLineOffset;
    const double lower = header.y() + kLineOffset;
    // The name gets what is left between the picture and the figures, so a long one is fitted
    // rather than run under the numbers.
    addText(options_.promotion.displayName(), titleFont(26).aligned(Align::Left),
            fitted(right - kFigureWidth - left, kHeaderHeight / 2))
        .leftAt(left)
        .atY(upper);
    addText(trackingAgeText(options_.promotion), subtitleFont(18).in(setup().COLOR_SUBTEXT),
            oneLine(kAgeWidth))
        .leftAt(left)
        .atY(lower);

    // The merged metrics are used here so that these figures agree with what a tap on the row
    // hands on to the profile.
    const Metrics figures = mergedMetrics(options_.promotion);
    addFigure("Channel.png", figures.count(metric::kFollowers), {right, upper});
    addFigure("Like.png", figures.count(metric::kStrength), {right, lower});
    return header;
}

const Node& overlay_tracked_profile::addPicture(const Node& header) {
    // The centre lies 15 + 80 / 2 = 55 in from the header's left edge, and the picture is then put
    // on the same centre as the ring.
    const auto& ring = add<Image>(iconImage("Circle.png"), kRingSide)
                           .tinted(hairlineColor())
                           .at(header.left() + kMargin + kHeaderHeight / 2, header.y());
    const PromotionRecord& account = options_.promotion;
    return addAvatar(*this, {account.id(), account.icon(), kHeaderHeight / 2}).at(ring.position());
}

void overlay_tracked_profile::addFigure(const QString& icon, double value, QPointF rightEnd) {
    const auto& image = add<Image>(iconImage(icon), kFigureIconSide)
                            .tinted(setup().COLOR_SUBTEXT)
                            .rightAt(rightEnd.x())
                            .atY(rightEnd.y());
    // The number has 130 - 26 - 15 = 89 units, what the figure's width leaves after the icon and a
    // margin.
    addText(pretty_number(value), bold(22), oneLine(kFigureWidth - kFigureIconSide - kMargin))
        .leftOf(image, 8);
}

void overlay_tracked_profile::addChange(const Node& header) {
    const auto note = options_.promotion.changes();
    // Without a note, or with a change of zero, the row shows neither badge nor tooltip.
    if (!note || note->value == 0)
        return;
    auto& text = addChangeBadge(*this, {.change = note->value,
                                        .form = ChangeForm::GroupedWhileSmall,
                                        .suffix = note->suffix,
                                        .fontSize = 20,
                                        .width = kChangeWidth})
                     .atY(header.y() + kLineOffset);
    addToolTip(text, note->title, changeExplanation(note->value));
}

void overlay_tracked_profile::addGraph(const QRectF& row, double top) {
    graphTitle_ = &addText({}, bold(22).in(setup().COLOR_SUBTEXT)).atY(top + kTitleBandHeight / 2);
    // The tap area is half the row wide and as high as the title's band, so it does not shrink
    // with a short title or while the title is still empty.
    add<Rect>(row.width() / 2, kTitleBandHeight, kClear).at(graphTitle_->position()).onTap([this] {
        openMetricSheet();
    });

    // One slot more than there are bars, so the bars stop short of the full width even though the
    // left margin shifts them to the right.
    const double slot = row.width() / (kMiniGraphBars + 1);
    for (int index = 0; index < kMiniGraphBars; ++index) {
        // Anchored at the bottom, the bars grow upwards from a common base line. The added 0.5
        // puts a bar in the middle of its slot, and the inset on both sides makes the gap between
        // neighbours 6 units.
        bars_.push_back(
            &add<RoundedRect>(slot - 2 * kBarInset, 0, kBarRadius, setup().COLOR_ACCENT)
                 .anchored(anchor::bottom)
                 .at(row.left() + kMargin + (index + 0.5) * slot, row.bottom() - kMargin - kBarInset));
    }
}

void overlay_tracked_profile::refreshGraph(Bars bars) {
    const QString key = selectedGraphMetric();
    graphTitle_->setText(graphTitle(key));
    const BarSizes sizes = miniGraphBars(options_.promotion.stats().points(key));
    for (size_t index = 0; index < bars_.size(); ++index) {
        Rect& bar = *bars_[index];
        // Sizes are shares of the slot's height: a full bar of 1 becomes 85 - 6 = 79 high, and one
        // of 0.5 becomes 36.5.
        bar.setHeight(sizes[index] * kSlotHeight - 2 * kBarInset);
        if (bars == Bars::Grow) {
            // The height is already final here; just the vertical scale runs from a hundredth to
            // 1, so the bar rises from its anchored foot.
            bar.setScale(1, 0.01);
            animate(bar, {.yScale = 1, .time = kBarGrowMs});
        }
    }
}

void overlay_tracked_profile::openMetricSheet() {
    // The former sheet goes before a new one is presented, so repeated taps do not stack sheets.
    sheet_.clean();
    sheet_ = present<DisplayDataSheet>(*this, {.choices = graphMetricsIn(options_.promotion.stats()),
                                               .selectedKey = selectedGraphMetric(),
                                               .onPick = [this](const QString& key) {
                                                   // Store before calling: the rows look the metric up
                                                   // in the save file while they redraw, and the other
                                                   // order would draw the old one again.
                                                   saveFile().setSectectdGraph(key);
                                                   call(options_.updateGraphs);
                                               }});
}

}  // namespace vl
