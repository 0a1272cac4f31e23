#pragma once

#include "data/records/event_record.h"
#include "kit/base/view.h"

namespace vl {

/// One custom alert's description and a switch, which turns the alert on and off at the backend.
class AlertSwitchRow : public View {
public:
    static constexpr double kHeight = 60;

    struct Options {
        /// The class of the view that lists the row, for the log.
        QString listName;
        double width = 0;
        /// Gets the lists of each answer.
        AccountRecord profile;
        EventRecord event;
        /// For a tap on the description.
        Callback callBack;
    };

    explicit AlertSwitchRow(Options options);

    bool isOn() const { return isOn_; }

private:
    void flip();
    void setOn(bool isOn);

    Options options_;
    Image* switch_ = nullptr;
    bool isOn_ = true;
    /// What the backend last said, and what a failed request falls back on.
    bool isConfirmedOn_;
};

}  // namespace vl
