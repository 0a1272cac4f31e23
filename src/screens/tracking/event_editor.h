#pragma once

#include "core/metrics.h"
#include "data/events/event_presets.h"
#include "kit/base/overlay.h"

namespace vl {

class ApiReply;
class EventForm;

/// The page on which one alert or goal of a tracked account is made, changed or deleted. It stores the
/// backend's answer in the account's record, and closes.
class EventEditor : public Overlay {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        AccountRecord profile;
        /// Without an id, a new one is made.
        EventRecord data;
        Callback onClose;
    };

    /// The controls, with their keyboard.
    EventForm& form() const { return *form_; }

    void hide() override;

protected:
    EventEditor(EventKind kind, Options options);

private:
    double addHeader(const QRectF& page);
    void addPresets(const QRectF& page);
    void pickSpan();
    void save();
    void remove();
    void onSaved();
    void showNotificationsNotice();

    EventKind kind_;
    Options options_;
    EventForm* form_ = nullptr;
};

class overlay_custom_alert : public EventEditor {
public:
    explicit overlay_custom_alert(Options options) : EventEditor(EventKind::Alert, std::move(options)) {}
};

class overlay_goal : public EventEditor {
public:
    explicit overlay_goal(Options options) : EventEditor(EventKind::Goal, std::move(options)) {}
};

}  // namespace vl
