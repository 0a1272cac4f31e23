/*
 * Turns a signed number into text and adds that text to a group in the colour of its direction.
 * The badge takes its wording from changeText, so text and badge agree on sign, rounding and
 * grouping.
 */
#include "screens/common/change_badge.h"

#include "core/numbers.h"

namespace vl {
namespace {

constexpr double kLargestGrouped = 10'000;

}  // namespace

QString changeText(double change, ChangeForm form) {
    // Rounded before the comparison with the limit, so 10,000.004 counts as 10,000 and is still
    // grouped.
    const double magnitude = round_decimal(std::abs(change), 2);
    const bool isGrouped = form == ChangeForm::Grouped ||
                           (form == ChangeForm::GroupedWhileSmall && magnitude <= kLargestGrouped);
    // The number is formatted without its sign, which is put back here; zero takes the plus.
    return (change < 0 ? "-" : "+") +
           pretty_number(magnitude, isGrouped ? NumberKind::Thousands : NumberKind::Decimal);
}

Placed<QV_Text>& addChangeBadge(Group& parent, const ChangeBadge& badge) {
    return parent.add<QV_Text>(changeText(badge.change, badge.form) + badge.suffix,
                               bold(badge.fontSize).in(changeColor(badge.change)),
                               badge.width ? oneLine(*badge.width) : Fit());
}

}  // namespace vl
