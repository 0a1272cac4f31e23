#pragma once

#include "core/metrics.h"
#include "data/records/promotion_record.h"
#include "kit/base/card.h"

namespace vl {

/// A plain row for a tracked account: its name, one metric's last day as a line, and that metric's value.
class card_tracking : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 164;
        PromotionRecord promotion;
        /// The metric of the first line, in place of the one that the user has selected.
        std::optional<QString> selectedKey;
        /// The figure was tapped: the owner picks the next metric and calls `switchGraph`.
        Callback updateGraphs;
        std::function<void(const QString& id, const std::optional<QString>& nice_name)> callBack;
    };

    explicit card_tracking(Options options);

    /// Draws a series, newest point first, as the line. An empty one leaves the line as it is.
    void createContent(const std::vector<StatPoint>& series);
    void switchGraph(const QString& metric);

    /// Slides to the middle.
    void show() override;

private:
    void createContent() override;
    void addName();
    void showFigure(const QString& metric);

    Options options_;
    Weak<Node> line_;
    Weak<Node> figure_;
};

}  // namespace vl
