#pragma once

#include "engine/display/group.h"

namespace vl {

struct ComparedStat;

/// One account's side of a statistic: its icon in a circle, and beside that the title above the value, which
/// is green where the account wins.
class StatCell : public Group {
public:
    static constexpr double kHeight = 80;

    StatCell(const ComparedStat& stat, double width);
};

}  // namespace vl
