#pragma once

#include <deque>

#include "core/json.h"
#include "core/metrics.h"
#include "kit/base/android_button_handler.h"
#include "kit/base/view.h"

namespace vl {

/// A toast: a line of text on a backing of its own that pops up as it is made, stays a moment and fades.
/// Ask for one with `showToast`.
class QV_Message : public View {
public:
    struct Options {
        /// By default a placeholder that says which text it is: "label7" for the seventh kit text.
        std::optional<QString> text;
        Align align = Align::Center;
        /// How many milliseconds it stays.
        double speed = 2000;
        QString font = metrics().FONT;
        double fontSize = metrics().standardizeSize(34);
        Color color = metrics().COLOR_TEXT;
        double x = metrics().ScreenCenterX;
        double y = metrics().ScreenCenterY - 0.25 * metrics().ScreenHeight;
        /// Called once, however the toast ends, with the value that ended it. A view passes it through
        /// `Owner::guarded`.
        std::function<void(const Json& value)> onClose;
        /// Of the toasts for which this is false, only the newest shows.
        bool unique_object = true;

        /// For the queue: makes it a counted notice ("+5 coins"), to which later ones of the same text are
        /// added.
        std::optional<double> amount;
        /// For the queue: pushes the toast before it away.
        bool force = false;
    };

    explicit QV_Message(Options options);

    void show();

    /// Shows another text, and stays for the full time again.
    void update(const QString& text);

    /// Fades out, and then hands the value to `onClose`. Of several calls only the first counts.
    void hide(Json value = {});

    /// Ends it at once. Unless it was already fading out, `onClose` gets the value.
    void clean(Json value);
    using Node::clean;

    bool opened() const { return opened_; }
    bool hideStart() const { return hideStart_; }

private:
    void onClean() override;
    void startCloseTimer();
    void fitBacking();

    Options options_;
    RoundedRect* backing_ = nullptr;
    QV_Text* text_ = nullptr;
    BackActionHandle backAction_;
    Task closeTimer_;
    Json closeValue_;
    bool opened_ = false;
    bool hideStart_ = false;
};

/// Shows toasts one after the other. The application owns the one queue.
class QV_Message_Queue : public Current<QV_Message_Queue>, private Owner {
public:
    void push(QV_Message::Options entry);

private:
    bool isBusy() const { return toast_ && !toast_->hideStart(); }
    bool merge(const QV_Message::Options& entry);
    void serve();

    std::deque<QV_Message::Options> waiting_;
    std::optional<QV_Message::Options> shown_;
    Weak<QV_Message> toast_;
    Task serving_;
};

inline void showToast(QV_Message::Options entry) {
    QV_Message_Queue::current().push(std::move(entry));
}

}  // namespace vl
