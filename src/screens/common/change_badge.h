#pragma once

#include "kit/base/view.h"

namespace vl {

enum class ChangeForm {
    /// "+0.46" and "+1.5K".
    Short,
    /// "+1,500" and "+25,000".
    Grouped,
    /// Grouped up to 10,000, and short above.
    GroupedWhileSmall,
};

/// A change with its sign, to two decimals at most. No change reads "+0".
QString changeText(double change, ChangeForm form = ChangeForm::Short);

struct ChangeBadge {
    double change = 0;
    ChangeForm form = ChangeForm::Short;
    /// Such as " views today".
    QString suffix;
    double fontSize = 22;
    /// The text shrinks to stay within it.
    std::optional<double> width;
};

/// The change in bold: green for a rise, red for a fall.
Placed<QV_Text>& addChangeBadge(Group& parent, const ChangeBadge& badge);

}  // namespace vl
