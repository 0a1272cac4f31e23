#pragma once

#include "core/metrics.h"
#include "data/records/promotion_record.h"
#include "kit/base/overlay.h"

namespace vl {

class overlay_tracked_profile;
class RefreshingTitle;

/// The page that lists the tracked accounts of the save record. After `hide` it waits to be cleaned.
class overlay_tracking : public Overlay {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        std::function<void(const QString& id, const Metrics& metrics, const StatSeries& stats)> openProfile;
        /// The page has slid out. It tells whether the user picked an account meanwhile.
        std::function<void(bool dataChanged)> callBack;
    };

    explicit overlay_tracking(Options options);

    /// Lists the accounts anew, and counts them.
    void update();
    void hide() override;

private:
    void addHeader();
    void updateTitle();
    void addRow(Group& cell, const PromotionRecord& promotion);
    void pick(const PromotionRecord& promotion);
    void updateGraphs();

    Options options_;
    bool dataChanged_ = false;
    RefreshingTitle* title_ = nullptr;
    double listTop_ = 0;
    Weak<Node> list_;
    std::vector<Weak<overlay_tracked_profile>> rows_;
};

}  // namespace vl
