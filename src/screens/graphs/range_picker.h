#pragma once

#include "data/records/promotion_record.h"
#include "kit/base/view.h"

namespace vl {

/// A tracked account's history over the five ranges, from a day to a year.
struct GraphRanges {
    static GraphRanges of(const PromotionRecord& promotion);

    /// A range that is absent is stood in for by the day's.
    std::vector<StatPoint> points(StatRange range, const QString& key) const;

    std::optional<StatSeries> data, data2, data3, data4, data5;
};

struct RangeTexts {
    const char* button;
    const char* longText;
    /// How a sample's time is written, as a format of `QDateTime`.
    const char* timeFormat;
};

const RangeTexts& textsOf(StatRange range);

/// The row of range buttons below a graph. They act as the finger lands.
class RangePicker : public Group {
public:
    struct Options {
        double width = 0;
        Color pageColor;
        std::function<void(StatRange)> onPick;
    };

    explicit RangePicker(const Options& options);

    /// Fills that range's pill with the colour, and writes the others in it.
    void showPicked(StatRange range, Color color);

private:
    struct Choice {
        Shape* pill;
        Text* label;
    };

    Color pageColor_;
    std::vector<Choice> choices_;
};

}  // namespace vl
