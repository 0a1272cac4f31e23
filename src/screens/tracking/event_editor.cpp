/*
 * Lays out the page for one event: a header with close and save, an EventForm that holds the
 * draft, and a strip of presets. Presets and the picked span change the draft through
 * form_->change, which redraws the form. Saving turns the draft into fields and sends them to the
 * backend, while deleting sends the record the editor was opened with. Both replies pass through
 * afterTellingRefusal before the editor closes, after a save possibly by way of a notice about
 * notifications.
 */
#include "screens/tracking/event_editor.h"

#include "core/globals.h"
#include "core/setup.h"
#include "core/texts.h"
#include "data/backend/error_alerts.h"
#include "data/events/event_calls.h"
#include "engine/base/log.h"
#include "kit/buttons/QV_BackButton.h"
#include "kit/buttons/QV_FancyButton.h"
#include "kit/dialogs/overlay_image_confirm.h"
#include "kit/dialogs/overlay_picker.h"
#include "platform/device.h"
#include "platform/shell.h"
#include "screens/tracking/event_form.h"
#include "screens/tracking/preset_strip.h"

namespace vl {
namespace {

constexpr double kMargin = 30;
constexpr double kBarHeight = 100;
constexpr QSizeF kSaveSize{110, 56};
constexpr double kNoticeSide = 600;
constexpr int kLongestName = 40;

/// The names in which the two editors differ.
struct Wording {
    const char* className;
    const char* titleKey;
    const char* saveEvent;
    const char* presetEvent;
    const char* saveLine;
};

// Takes the kind as an argument because the constructor needs the class name for its base before
// kind_ is set.
Wording wordingOf(EventKind kind) {
    if (kind == EventKind::Goal)
        return {"overlay_goal", "goal_title", "saveGoal", "selectGoalPreset", "SAVE:GOAL: "};
    return {"overlay_custom_alert", "custom_alert_title", "saveCustomAlert", "selectAlertPreset", "SAVE: "};
}

QString notificationPicture() {
    switch (setup().network) {
    case Network::Youtube: return appImage("youtube/push_yt_graphic.png");
    case Network::Twitter: return appImage("twitter/push_twt_graphic.png");
    case Network::Instagram: return appImage("instagram/push_ig_graphic.png");
    default: return appImage("tiktok/push_tk_graphic.png");
    }
}

/// A refusal is told even when the editor is gone by then.
ReplyCallback afterTellingRefusal(Callback next) {
    // Calls next whether or not the reply holds an error, and raises the alert first. The callers
    // put guarded around next alone, so the alert does not hang on the editor.
    return [next = std::move(next)](const ApiReply& reply) {
        if (const auto error = reply.error())
            alertUnlessShown(*error);
        next();
    };
}

}  // namespace

// The base copies onClose before options_ moves the rest, since bases are initialised before
// members.
EventEditor::EventEditor(EventKind kind, Options options)
    : Overlay(wordingOf(kind).className, {.onClose = options.onClose}),
      kind_(kind),
      options_(std::move(options)) {
    saveFile().setAskedPush(saveFile().askedPush());
    hideOnSwipe(backdrop());
    // The intersection keeps the header and the presets inside the safe area when the given size
    // reaches beyond it.
    const QRectF page = centred({options_.width, options_.height}) & safeBox();
    const double headerBottom = addHeader(page);
    form_ = &add<EventForm>(EventDraft(kind, options_.profile, options_.data),
                            EventForm::Options{.width = page.width() - 2 * kMargin,
                                               .pickSpan = [this] { pickSpan(); },
                                               .deleteEvent = [this] { remove(); }})
                 .atY(headerBottom + kMargin);
    addPresets(page);
}

// The origin is the middle of the overlay, so the bar's two buttons sit at minus and plus half the
// width. Returns the lower edge of the separator, from which the constructor places the form.
double EventEditor::addHeader(const QRectF& page) {
    const double barLine = page.top() + kBarHeight / 2;
    const double width = page.width() - 2 * kMargin;
    auto closeButton =
        QV_BackButton::iconOptions(appImage("close_icon.png"), setup().COLOR_TEXT, [this] { hide(); });
    closeButton.iconLeftOriented = true;
    add<QV_BackButton>(std::move(closeButton)).leftAt(-width / 2).atY(barLine);
    add<QV_FancyButton>({.text = translate("save"),
                         .width = kSaveSize.width(),
                         .height = kSaveSize.height(),
                         .font = metrics().FONT_BOLD,
                         .fontSize = 26,
                         .buttonColor = setup().COLOR_ACCENT,
                         .circleEdge = false,
                         .callBack = [this] { save(); }})
        .rightAt(width / 2)
        .atY(barLine);

    const auto& name = addText(ellipsized(options_.profile.displayName(), kLongestName),
                               regular(26).in(setup().COLOR_SUBTEXT), oneLine(width))
                           .topAt(page.top() + kBarHeight);
    const auto& title =
        addText(translate(wordingOf(kind_).titleKey), titleFont(44), oneLine(width)).below(name, 5);
    return add<Rect>(width, 2, setup().COLOR_ACCENT).below(title, kCardMargin).bottom();
}

void EventEditor::addPresets(const QRectF& page) {
    PresetStrip::Options strip{
        .width = options_.width, .profile = options_.profile, .callBack = [this](const EventPreset& preset) {
            logEvent(wordingOf(kind_).presetEvent);
            form_->change([&](EventDraft& draft) { draft.apply(preset); });
        }};
    if (kind_ == EventKind::Goal)
        add<overlay_macroGoalBar>(std::move(strip)).bottomAt(page.bottom() - kCardMargin);
    else
        add<overlay_macro_bar>(std::move(strip)).bottomAt(page.bottom() - kCardMargin);
}

void EventEditor::pickSpan() {
    // The dereference needs a span. The form calls pickSpan only from its span button, which it
    // adds only for a draft that has one.
    const EventSpan span = *form_->draft().span();
    const auto picked = [this](std::optional<TimeTable> answer) {
        // Comes before the early return, so that closing the picker without an answer also brings
        // the number and the span back.
        form_->show_input();
        if (!answer)
            return;
        form_->change([&](EventDraft& draft) {
            draft.setSpan({answer->month, answer->week, answer->day, answer->totalSeconds});
        });
    };
    form_->hide_input();
    present<overlay_picker>(
        *this, {.showTime = kind_ == EventKind::Goal,
                .selectedIndexes = TimeTable::of(span.month, span.week, span.day).selectedIndexes(),
                .onClose = picked});
}

void EventEditor::save() {
    const Wording wording = wordingOf(kind_);
    logEvent(wording.saveEvent);
    // An incomplete draft gives no fields; its line is then shaken and nothing is sent. The event
    // logged above counts such attempts too.
    const auto fields = form_->draft().fields();
    if (!fields)
        return form_->pointOutGap();
    form_->hide_keyboard();
    logLine(wording.saveLine + QString::fromUtf8(fields->encode()));
    saveEvent(options_.profile, *fields, afterTellingRefusal(guarded([this] { onSaved(); })));
}

void EventEditor::remove() {
    deleteEvent(options_.profile, options_.data, afterTellingRefusal(guarded([this] { hide(); })));
}

void EventEditor::onSaved() {
    const SaveFile save = saveFile();
    // Stores true when nothing is set yet and otherwise writes the stored value back. The test
    // below asks for an explicit true, so the false that the notice can store keeps it from
    // appearing after later saves.
    save.setShowPushMsg(save.showPushMsg().value_or(true));
    if (save.acceptedPush() == false && save.askedPush() && save.showPushMsg() == true)
        showNotificationsNotice();
    else
        hide();
}

void EventEditor::showNotificationsNotice() {
    const auto answered = [this](std::optional<DialogAnswer> answer) {
        form_->show_input();
        // Only the right button turns the notice off for later saves; the left one, or no answer,
        // leaves it on. The editor closes in each case.
        if (answer == DialogAnswer::right) {
            saveFile().setShowPushMsg(false);
            if (setup().DEVICE_STORE == "apple")
                device().shell().openAppSettings();
        }
        hide();
    };
    form_->hide_input();
    present<overlay_image_confirm>(*this,
                                   {.title = "NOTIFICATIONS DISABLED",
                                    .body = "In order for us to alert you when you hit your Custom Alert\n"
                                            "enable Push Notifications in Settings.",
                                    .buttonLeft = translate("cancel"),
                                    .buttonRight = translate("settings"),
                                    .width = kNoticeSide,
                                    .height = kNoticeSide,
                                    .image = {notificationPicture(), 370, 243},
                                    .onClose = answered});
}

// Reads form_, which is null until the constructor has made the form, so this can be called only
// after that. The close button and the ends of save and delete come through here, which puts the
// keyboard away on each of these ways out.
void EventEditor::hide() {
    form_->hide_keyboard();
    Overlay::hide();
}

}  // namespace vl
