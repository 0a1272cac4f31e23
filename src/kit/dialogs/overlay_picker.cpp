/*
 * Turns the rows of a picker wheel into a span of time. The columns alternate between numbers and
 * unit names, so the values are read from columns 0, 2 and 4. Each change of the wheel recomputes
 * the span to renew the date line, and dismissing the sheet computes it once more as the answer
 * for `onClose`.
 */
#include "kit/dialogs/overlay_picker.h"

#include <QLocale>

#include "core/times.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

constexpr double kFontSize = 28;
constexpr double kRowHeight = 45;
constexpr double kNumberShare = 0.11;  // Of the width; the units' names share the rest.
constexpr double kTapDelayMs = 100;

std::vector<PickerWheel::Column> spanColumns(double width) {
    std::vector<PickerWheel::Column> columns;
    for (const auto& [unit, highest] : {std::pair{"Months", 12}, {"Weeks", 51}, {"Days", 6}}) {
        QStringList numbers;
        // Numbers start at 0, so row n + 1, counted from 1, shows n, as
        // `TimeTable::selectedIndexes` expects.
        for (int number = 0; number <= highest; ++number)
            numbers << QString::number(number);
        columns.push_back({.labels = numbers, .width = kNumberShare * width, .align = Align::Right});
        columns.push_back({.labels = {unit}, .align = Align::Left});
    }
    return columns;
}

TimeTable spanOf(const QStringList& values) {
    // A missing or unreadable value counts as 0, so a short list is allowed.
    return TimeTable::of(values.value(0).toInt(), values.value(2).toInt(), values.value(4).toInt());
}

}  // namespace

TimeTable TimeTable::of(int months, int weeks, int days) {
    // One month, 2 weeks and 3 days make 30 + 14 + 3 = 47 days, or 4,060,800 seconds. The epoch is
    // taken from the moment of the call, so the same span gives a later one when asked again.
    const qint64 seconds = months * kMonthSeconds + weeks * kWeekSeconds + days * kDaySeconds;
    return {.month = months, .week = weeks, .day = days, .totalSeconds = seconds, .epoch = now() + seconds};
}

overlay_picker::overlay_picker(Options options)
    : Overlay("overlay_picker",
              {.entrance = Entrance::SheetRise, .identity = identityFor(options.unique_object)}),
      options_(std::move(options)) {
    auto& sheet = add<Rect>(options_.width, options_.height + metrics().bottomInset, options_.backgroundColor)
                      .inside(screenBox(), anchor::bottom);
    addWheel();
    // The wheel's listener writes to this line without a check, so it must exist before the wheel
    // first changes. It is kept up to date even while invisible.
    dateLine_ = &addText({}, regular(kFontSize).in(kBlack)).topAt(sheet.top() + kCardMargin);
    dateLine_->setVisible(options_.showTime);
    showDate();

    hideOnSwipe(backdrop());
    // Taps within the first 100 ms do not dismiss the sheet.
    after(kTapDelayMs, [this] { backdrop().onTap([this] { dismiss(); }); });
}

void overlay_picker::addWheel() {
    if (options_.data.empty())
        options_.data = spanColumns(options_.width);
    // Rows are counted from 1 outside and from 0 in the wheel: {3, 1, 1, 1, 5, 1} starts on 2
    // months, 0 weeks and 4 days. Surplus indexes are ignored, and columns without one keep their
    // own start.
    for (size_t column = 0; column < std::min(options_.data.size(), options_.selectedIndexes.size());
         ++column)
        options_.data[column].startIndex = options_.selectedIndexes[column] - 1;
    wheel_ = &add<PickerWheel>({.width = options_.width,
                                .rowHeight = kRowHeight,
                                .columns = options_.data,
                                .style = regular(kFontSize).in(kBlack),
                                .background = options_.backgroundColor})
                  .bottomAt(safeBox().bottom());
    wheel_->swallowTouches();
    listen(wheel_->changed, [this](int) { showDate(); });
}

void overlay_picker::showDate() {
    // The C locale keeps the month's name English whatever the system's language.
    dateLine_->setText(QLocale::c().toString(localTime(double(getTimeTable().epoch)).date(), "MMM dd, yyyy"));
}

TimeTable overlay_picker::getTimeTable() const {
    QStringList values;
    for (int column = 0; column < int(options_.data.size()); ++column)
        values << options_.data[column].labels.value(wheel_->selectedIndex(column));
    return spanOf(values);
}

qint64 overlay_picker::getSeconds(const QStringList& values) {
    return spanOf(values).totalSeconds;
}

void overlay_picker::hide(std::optional<TimeTable> answer) {
    close([this, answer] { call(options_.onClose, answer); });
}

}  // namespace vl
