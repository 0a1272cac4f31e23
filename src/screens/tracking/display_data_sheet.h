#pragma once

#include "kit/base/overlay.h"
#include "screens/tracking/tracked_figures.h"

namespace vl {

/// The sheet in which the user picks the metric of the tracked accounts' mini graphs. Any tap closes it.
class DisplayDataSheet : public Overlay {
public:
    struct Options {
        std::vector<GraphMetric> choices;
        QString selectedKey;
        std::function<void(const QString& key)> onPick;
    };

    explicit DisplayDataSheet(Options options);

    void show() override;

private:
    void addChoice(Group& list, const GraphMetric& choice, double top);

    Options options_;
};

}  // namespace vl
