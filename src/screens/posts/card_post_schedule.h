#pragma once

#include "data/posts/schedule_analysis.h"
#include "screens/posts/expanding_card.h"

namespace vl {

/// On which day and at which hour an account posts most. Expanded, it has a row for each weekday and a globe
/// that switches to the schedule of all accounts.
class card_post_schedule : public ExpandingCard {
public:
    struct Options {
        double width = cardWidth();
        double height = 160;
        bool fromLocal = false;
        std::optional<ScheduleTable> schedule;
        std::optional<ScheduleTable> global_schedule;
    };

    explicit card_post_schedule(Options options);

    /// A schedule that is not given stays as it was.
    void update(std::optional<ScheduleTable> schedule, std::optional<ScheduleTable> globalSchedule);

private:
    enum class Scope { Personal, Global };

    void createContent() override;
    void onToggled(bool isExpanded) override;
    ScheduleAnalysis analysis() const;
    void showScope(Scope scope);
    void switchScope();
    void addAccuracyIcon(const ScheduleAnalysis& analysis);
    void addDetails();
    void addDayRow(const ScheduleAnalysis& analysis, int day, double top);
    void addLegend(double top);

    Options options_;
    Scope scope_ = Scope::Personal;
    Weak<Node> accuracyIcon_;
};

}  // namespace vl
