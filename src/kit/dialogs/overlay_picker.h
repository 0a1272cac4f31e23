#pragma once

#include "core/metrics.h"
#include "engine/widgets/picker_wheel.h"
#include "kit/base/overlay.h"

namespace vl {

/// A span of time as the picker gives it. A month counts 30 days.
struct TimeTable {
    int month = 0;
    int week = 0;
    int day = 0;
    int hour = 0;
    qint64 totalSeconds = 0;
    /// The unix time that the span reaches from now.
    qint64 epoch = 0;

    static TimeTable of(int months, int weeks, int days);

    /// The rows on which a picker starts to show this span.
    std::vector<int> selectedIndexes() const { return {month + 1, 1, week + 1, 1, day + 1, 1}; }
};

/// A sheet with wheels for months, weeks and days. A tap beside the wheels or a drag downwards accepts what
/// they show; the back key answers nothing.
class overlay_picker : public Overlay {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 300;
        Color backgroundColor = kWhite;
        /// Shows the date that the span reaches.
        bool showTime = false;
        /// The row on which each column starts, counted from 1.
        std::vector<int> selectedIndexes;
        /// In place of the six columns; the first, third and fifth hold the numbers.
        std::vector<PickerWheel::Column> data;
        std::function<void(std::optional<TimeTable>)> onClose;
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    explicit overlay_picker(Options options);

    void hide() override { hide(std::nullopt); }
    void hide(std::optional<TimeTable> answer);

    TimeTable getTimeTable() const;

    /// The span that the labels of the six columns stand for.
    static qint64 getSeconds(const QStringList& values);

private:
    void dismiss() override { hide(getTimeTable()); }
    void addWheel();
    void showDate();

    Options options_;
    PickerWheel* wheel_ = nullptr;
    Text* dateLine_ = nullptr;
};

}  // namespace vl
