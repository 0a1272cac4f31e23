#pragma once

#include "data/history/monthly_change.h"
#include "kit/base/view.h"

namespace vl {

/// Stands where a figure is not known.
inline constexpr char kNoFigure[] = "__";

/// A count with commas, or in short form beyond 10,000.
QString monthlyCountText(double count);

/// The same with the sign of a change, and the colour that goes with it.
QString monthlyChangeText(std::optional<double> change);
Color monthlyChangeColor(std::optional<double> change);

/// A month's name above the changes of the first two metric slots.
class MonthBox : public Group {
public:
    enum class Emphasis { Normal, Current, Faded };

    struct Options {
        QSizeF size;
        QDate month;
        /// Nothing for a month of which nothing is known.
        std::optional<MonthlyChange> change;
        Emphasis emphasis = Emphasis::Normal;
        /// A spinner turns in place of the changes.
        bool isWaiting = false;
    };

    explicit MonthBox(const Options& options);

    /// Of each of three boxes that stand side by side in that width.
    static double widthIn(double rowWidth) { return (rowWidth - 4 * kCardPadding) / 3; }
};

}  // namespace vl
