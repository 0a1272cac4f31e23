/*
 * A row with an alert's description and a switch. The switch moves at once and the backend is told
 * afterwards: isOn_ is what is shown, isConfirmedOn_ the last state accepted, to which a failed
 * call returns.
 */
#include "screens/tracking/alert_switch_row.h"

#include "data/events/event_calls.h"

namespace vl {
namespace {

constexpr QSizeF kSwitchSize{71, 50};
constexpr double kTextShare = 0.95;

}  // namespace

// Anything but an explicit false counts as on.
AlertSwitchRow::AlertSwitchRow(Options options)
    : View("AlertSwitchRow"),
      options_(std::move(options)),
      isConfirmedOn_(options_.event.enabled() != false) {
    auto& label = add<Group>();
    const auto& area = label.add<Rect>(options_.width - kSwitchSize.width(), kHeight, kClear);
    label
        .add<QV_Text>(options_.event.description(), light(20).aligned(Align::Left),
                      fitted(kTextShare * area.width(), kHeight))
        .inside(area, anchor::left);
    onPress(label.leftAt(-options_.width / 2), options_.callBack);

    switch_ = &add<Image>(appImage("toggle_on.png"), kSwitchSize).rightOf(label);
    onPress(
        *switch_, [this] { flip(); }, Feedback::None);
    setOn(isConfirmedOn_);
}

void AlertSwitchRow::flip() {
    setOn(!isOn_);
    // `sent` keeps the state of this very request, since another press may change isOn_ before the
    // reply. `guarded` ties the reply to the row's life, as the handler uses `this`.
    switchEvent(options_.profile, options_.event, isOn_, options_.listName,
                guarded([this, sent = isOn_](const ApiReply& reply) {
                    if (reply.error())
                        setOn(isConfirmedOn_);
                    else
                        isConfirmedOn_ = sent;
                }));
}

void AlertSwitchRow::setOn(bool isOn) {
    isOn_ = isOn;
    switch_->setPicture(appImage(isOn ? "toggle_on.png" : "toggle_off.png"));
}

}  // namespace vl
