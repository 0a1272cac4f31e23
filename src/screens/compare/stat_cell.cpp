#include "screens/compare/stat_cell.h"

#include "core/colors.h"
#include "core/setup.h"
#include "data/matchup.h"
#include "kit/base/view.h"

namespace vl {
namespace {

/// Leaves a gap between cells that touch.
constexpr double kInset = 4;
constexpr double kCircleRadius = 29;
constexpr double kIconSide = 40;
constexpr double kGap = 12;
// The middle of each line, from the middle of the cell.
constexpr double kTitleLine = -16;
constexpr double kValueLine = 14;

}  // namespace

StatCell::StatCell(const ComparedStat& stat, double width) {
    const bool wins = stat.outcome == Outcome::WIN;
    const Color ground = setup().COLOR_SECONDARY;
    add<Rect>(width, kHeight, kClear);
    Rect& panel = add<RoundedRect>(width - 2 * kInset, kHeight - 2 * kInset, kCardRadius, ground);
    // Tells the cells apart while their rows fly over one another.
    panel.setStroke(highlightColor(ground), 2);
    const Node& circle = add<Circle>(kCircleRadius, colorLerp(ground, setup().COLOR_TEXT, 0.07))
                             .inside(panel, anchor::left, 2 * kInset);
    add<Image>(iconImage(stat.icon), kIconSide)
        .tinted(stat.isVerifiedMark ? setup().COLOR_ACCENT : setup().COLOR_SUBTEXT)
        .at(circle.position());

    const double left = circle.right() + kGap;
    const Fit line = oneLine(panel.right() - kGap - left);
    add<QV_Text>(stat.title, regular(19), line).leftAt(left).atY(kTitleLine);
    add<QV_Text>(stat.valueText, bold(28).in(wins ? setup().COLOR_GREEN : setup().COLOR_SUBTEXT), line)
        .leftAt(left)
        .atY(kValueLine);
}

}  // namespace vl
