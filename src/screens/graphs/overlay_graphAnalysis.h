/*
 * Declares a graph page that is handed two metrics through an `AnalysisPair` and their histories
 * through `GraphRanges`, and that keeps the picked range, the day to begin with, beside one list
 * of plotted samples for each metric.
 */
#pragma once

#include "core/setup.h"
#include "screens/common/analysis_pair.h"
#include "screens/graphs/graph_page.h"
#include "screens/graphs/range_picker.h"

namespace vl {

/// The histories of two metrics in one plot, each to its own scale, and whether they move together.
class overlay_graphAnalysis : public GraphPage {
public:
    struct Options {
        QString username = "USERNAME";
        QString nice_name = "NICENAME";
        AnalysisPair meta{.title = "Posts + Followers",
                          .name = metric::kPosts,
                          .icon = appImage("stat_posts.png"),
                          .color = {1, 0.333, 0.122},
                          .name2 = metric::kFollowers,
                          .icon2 = appImage("stat_followers.png"),
                          .color2 = {0.224, 0.078, 0.682}};
        GraphRanges graph;
        // Evaluated anew for each `Options` that leaves it out, so it takes the primary colour in
        // force when the page is asked for.
        Color backgroundColor = setup().COLOR_PRIMARY;
        Callback onClose;
    };

    explicit overlay_graphAnalysis(Options options);

private:
    void drawRange(StatRange range);
    void scrub(double x);

    Options options_;
    StatRange range_ = StatRange::Day;
    std::vector<PlotSample> first_, second_;
    QString verdict_;
    QV_Text* remark_ = nullptr;
    RangePicker* picker_ = nullptr;
};

}  // namespace vl
