#pragma once

#include "core/metrics.h"
#include "kit/base/view.h"
#include "screens/tracking/tracked_figures.h"

namespace vl {

/// One row of the tracked accounts' list: who the account is, today's change, and the last day as bars.
class overlay_tracked_profile : public View {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 180;
        PromotionRecord promotion;
        /// The user has picked the metric that all rows show.
        Callback updateGraphs;
        /// The account's header was tapped.
        Callback callBack;
    };

    enum class Bars { Set, Grow };

    explicit overlay_tracked_profile(Options options);

    /// Draws the metric that is selected now.
    void refreshGraph(Bars bars);

private:
    const Node& addHeader(const QRectF& row);
    const Node& addPicture(const Node& header);
    void addFigure(const QString& icon, double value, QPointF rightEnd);
    void addChange(const Node& header);
    void addGraph(const QRectF& row, double top);
    void openMetricSheet();

    Options options_;
    Text* graphTitle_ = nullptr;
    std::vector<Rect*> bars_;
    Weak<Node> sheet_;
};

}  // namespace vl
