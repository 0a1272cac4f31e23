/*
 * Shows the months of a tracked account as a grid of tiles and opens a popup with details on a
 * tap. hasHistory_ is settled once in the constructor and decides in both addMonths and openMonth
 * whether figures are passed on or left empty. At most one popup is kept open by this page,
 * through popup_.
 */
#include "screens/graphs/overlay_calender_view.h"

#include "core/setup.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/graphs/card_calender_popup.h"
#include "screens/graphs/month_box.h"

namespace vl {
namespace {

constexpr int kColumns = 3;
constexpr double kButtonBand = 90;
constexpr double kTileHeight = 170;

}  // namespace

overlay_calender_view::overlay_calender_view(Options options)
    : Overlay("card_calender_popup", {.onClose = options.onClose}),
      hasHistory_(hasMonthlyHistory(options.promotion)) {
    hideOnSwipe(backdrop());
    const QRectF safe = safeBox();
    add<QV_BackButton>({.color = setup().COLOR_TEXT, .callBack = [this] { hide(); }})
        .leftAt(safe.left() + kCardMargin)
        .atY(safe.top() + kButtonBand / 2);
    auto& title = addText("MONTHLY CHANGE", titleFont(40))
                      .leftAt(safe.left() + kCardMargin)
                      .topAt(safe.top() + kButtonBand);
    addMonths(options.promotion, title.bottom() + kCardMargin);
}

void overlay_calender_view::addMonths(const PromotionRecord& promotion, double top) {
    const QSizeF size(MonthBox::widthIn(screenBox().width()), kTileHeight);
    const QDate present = thisMonth();
    for (int index = 0; const MonthlyChange& month : calendarMonths(promotion)) {
        using enum MonthBox::Emphasis;
        // Without history no month is faded. With it, in March the tiles from April to December
        // belong to the year before and are faded.
        const bool isOfLastYear = hasHistory_ && month.month.year() < present.year();
        // The current month is found by comparing whole dates, so calendarMonths and thisMonth
        // must use the same day of the month. Columns run from -1 to 1 around the middle: index 4
        // lands in column 0 of the second row, since index / kColumns is a whole number.
        auto& tile = add<MonthBox>({.size = size,
                                    .month = month.month,
                                    .change = hasHistory_ ? std::optional(month) : std::nullopt,
                                    .emphasis = month.month == present ? Current
                                                : isOfLastYear         ? Faded
                                                                       : Normal})
                         .atX((index % kColumns - 1) * (size.width() + kCardPadding))
                         .topAt(top + index / kColumns * (kTileHeight + kCardPadding));
        // Captures the month by value, because the handler runs long after the loop has ended.
        tile.onTap([this, month] { openMonth(month); });
        ++index;
    }
}

void overlay_calender_view::openMonth(const MonthlyChange& month) {
    // An entry with just a label leaves both figures empty, which marks them as unknown. Slots 0
    // to 2 are read, so metricSlots has to supply at least three.
    const auto entry = [&, metrics = metricSlots()](int slot) -> card_calender_popup::Entry {
        if (!hasHistory_)
            return {metrics[slot].label};
        return {metrics[slot].label, month.changes[slot].val(), month.changes[slot].last};
    };
    // Removes the popup of an earlier tap before another takes its place.
    popup_.clean();
    popup_ = add<card_calender_popup>({.title = monthName(month.month).toUpper(),
                                       .val1 = entry(0),
                                       .val2 = entry(1),
                                       .val3 = hasHistory_ ? std::optional(entry(2)) : std::nullopt,
                                       .lastMonth = monthName(month.month.addMonths(-1))});
}

}  // namespace vl
