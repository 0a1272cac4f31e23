#pragma once

#include "data/events/goal_progress.h"
#include "kit/base/view.h"

namespace vl {

/// One goal on the goals card: a bar of its progress, the time spent, and where it is heading.
class GoalBlock : public View {
public:
    static constexpr double kHeight = 135;

    GoalBlock(const EventRecord& goal, double width, Callback onOpen);

private:
    const Node& addBar(const QRectF& block, const GoalProgress& progress);
    void addOutlook(const Node& bar, const GoalProgress& progress);
    Placed<QV_Text>& addNote(const QString& text, const TextStyle& style, double width);
};

}  // namespace vl
