#pragma once

#include "core/setup.h"
#include "screens/graphs/graph_page.h"
#include "screens/graphs/range_picker.h"

namespace vl {

/// The history of one metric of a tracked account, over a day up to a year.
class overlay_graph : public GraphPage {
public:
    struct Options {
        QString username = "USERNAME";
        QString nice_name = "NICENAME";
        /// The metric's key.
        QString graphname = metric::kPosts;
        GraphRanges graph;
        Color backgroundColor = setup().COLOR_PRIMARY;
        Callback onClose;
    };

    explicit overlay_graph(Options options);

private:
    void drawRange(StatRange range);
    void scrub(double x);
    void showValue(double value, std::optional<double> previous);
    void showLastValue();

    Options options_;
    StatRange range_ = StatRange::Day;
    std::vector<PlotSample> samples_;
    /// That of the line drawn last.
    Color direction_ = setup().COLOR_GREEN;
    QV_Text* value_ = nullptr;
    ChangeLine* change_ = nullptr;
    Text* rangeText_ = nullptr;
    RangePicker* picker_ = nullptr;
};

}  // namespace vl
