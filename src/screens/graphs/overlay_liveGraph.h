#pragma once

#include "data/history/live_count.h"
#include "screens/graphs/graph_page.h"

namespace vl {

class Odometer;

/// An account's count as it moves: read from its public page every few seconds, and estimated in between.
class overlay_liveGraph : public GraphPage {
public:
    struct Options {
        QString username = "USERNAME";
        QString nice_name;
        /// The metric's key, which chooses the title.
        QString graphname = metric::kFollowers;
        /// The count to start from.
        double data = 0;
        Callback onClose;
    };

    explicit overlay_liveGraph(Options options);

    void show() override;

private:
    void addCounter();
    void placeCounter(double value);
    void addDot();
    void tick();
    void read();
    void redraw(double share);
    void pulse();
    void scrub(double x);
    void showValue(double value);

    Options options_;
    LiveCount count_;
    std::vector<PlotSample> samples_;
    int ticks_ = 0;
    qint64 lastReadingMs_ = 0;
    Odometer* counter_ = nullptr;
    ChangeLine* change_ = nullptr;
    Node* dot_ = nullptr;
    Node* halo_ = nullptr;
    Task ticking_;
};

}  // namespace vl
