/*
 * Ties each `StatRange` to its texts, its history and its button by its number, so `kRanges`, the
 * tables in points() and the members of `GraphRanges` must all keep the order of the enum. The
 * picker only reports a pick through `onPick`; the colours change when showPicked() is called.
 */
#include "screens/graphs/range_picker.h"

namespace vl {
namespace {

constexpr double kTouchHeight = 50;
constexpr QSizeF kPillSize{60, 40};

/// In the order of `StatRange`.
constexpr std::array<RangeTexts, 5> kRanges{{{"1D", "Past 1 Day", "hh:mm AP"},
                                             {"1W", "Past 1 Week", "hh:mm AP, MMM dd"},
                                             {"1M", "Past 1 Month", "MMM dd, yyyy"},
                                             {"3M", "Past 3 Months", "MMM dd, yyyy"},
                                             {"1Y", "Past 1 Year", "MMM dd, yyyy"}}};

}  // namespace

// A range without stats becomes an empty optional and not an empty series, since points() falls
// back on the day only for the former.
GraphRanges GraphRanges::of(const PromotionRecord& promotion) {
    const auto given = [&](StatRange range) {
        return promotion.hasStats(range) ? std::optional(promotion.stats(range)) : std::nullopt;
    };
    return {given(StatRange::Day), given(StatRange::Week), given(StatRange::Month),
            given(StatRange::ThreeMonths), given(StatRange::Year)};
}

std::vector<StatPoint> GraphRanges::points(StatRange range, const QString& key) const {
    const std::array tables{&data, &data2, &data3, &data4, &data5};
    // If the day is absent too, an empty series answers. A range outside the table makes at()
    // throw.
    return tables.at(size_t(range))->value_or(data.value_or(StatSeries())).points(key);
}

const RangeTexts& textsOf(StatRange range) {
    return kRanges.at(size_t(range));
}

RangePicker::RangePicker(const Options& options) : pageColor_(options.pageColor) {
    // The row is centred on the picker's origin: a width of 500 gives a pitch of 100 and centres
    // from -200 to 200.
    const double pitch = options.width / kRanges.size();
    for (size_t i = 0; i < kRanges.size(); ++i) {
        auto& area =
            add<Rect>(pitch, kTouchHeight, kClear).atX((double(i) + 0.5) * pitch - options.width / 2);
        // The callback is copied, because `options` need not outlive the constructor.
        area.onTouch([onPick = options.onPick, i](const Touch& touch) {
            if (touch.phase == Phase::Began)
                call(onPick, StatRange(i));
            return true;
        });
        choices_.push_back(
            {&add<RoundedRect>(kPillSize, 10).inside(area),
             &add<QV_Text>(kRanges[i].button, bold(30), oneLine(kPillSize.width() - 10)).inside(area)});
    }
}

void RangePicker::showPicked(StatRange range, Color color) {
    for (size_t i = 0; i < choices_.size(); ++i) {
        const bool isPicked = StatRange(i) == range;
        // Pill and label trade the same two colours, so the pills that are not picked merge into
        // the page.
        choices_[i].pill->setFill(isPicked ? color : pageColor_);
        choices_[i].label->setColor(isPicked ? pageColor_ : color);
    }
}

}  // namespace vl
