/*
 * Shows toasts and queues them. `push` adds a counted notice to a matching one if it can and
 * otherwise lets it wait; `serve` then runs on each frame until nothing waits, and makes the next
 * toast when none is up. A toast pops in, starts its timer at the peak, fades through `hide` and
 * reports its value from `onClean`. One that is fading no longer counts as busy, so the next may
 * appear over it.
 */
#include "kit/dialogs/toast.h"

#include "core/globals.h"
#include "core/number_text.h"
#include "engine/display/stage.h"
#include "kit/dialogs/pop_in.h"

namespace vl {
namespace {

constexpr double kPopInMs = 150;
constexpr double kFadeMs = 100;
constexpr double kFadeRise = 4;
constexpr QSizeF kBackingPadding{26, 10};
constexpr double kOutlineWidth = 1.5;

/// Dark behind a light text and light behind a dark one, and opaque, so that the toast reads over anything.
Color backingFor(Color text) {
    // Weighs the channels by how bright they look: yellow comes to 0.886 and gets the dark
    // backing, pure blue to 0.114 and gets the light one.
    const double lightness = 0.299 * text.r + 0.587 * text.g + 0.114 * text.b;
    return lightness > 0.5 ? Color::grey(0.2) : Color::grey(0.93);
}

/// What a counted notice shows: its amount, signed, before its text.
QString countedText(const QV_Message::Options& entry) {
    return (*entry.amount >= 0 ? "+" : "") + numberText(*entry.amount) + ' ' + entry.text.value_or(QString());
}

void cleanToastsWithId(const QString& id) {
    for (Node* node : stage().top().children()) {
        if (auto* toast = dynamic_cast<QV_Message*>(node); toast && toast->id() == id)
            toast->clean();
    }
}

}  // namespace

QV_Message::QV_Message(Options options)
    : View("QV_Message", options.unique_object ? Identity::Numbered : Identity::Uncounted),
      options_(std::move(options)) {
    // Toasts that aren't numbered share an id, so this removes the older one.
    cleanToastsWithId(id());
    const TextStyle style{options_.font, options_.fontSize, options_.color, options_.align};
    // A toast comes over whatever screen is open, text included, so it brings a backing of its own.
    backing_ = &add<RoundedRect>(QSizeF(), qInf(), backingFor(options_.color));
    backing_->setStroke(options_.color.withAlpha(0.2), kOutlineWidth);
    text_ = options_.text ? &addText(*options_.text, style, oneLine(cardWidth()))
                          : &add<QV_Text>(style, oneLine(cardWidth()));
    fitBacking();
    backAction_ = QVG().android_button_handler->register_action(*this, [this] { hide(); });
    setPosition({options_.x, options_.y});
    show();
}

void QV_Message::show() {
    popIn(*this, kPopInMs, [this] {
        backAction_.block_back_button(false);
        opened_ = true;
        startCloseTimer();
    });
}

void QV_Message::update(const QString& text) {
    if (hasEnded())
        return;
    text_->setText(text);
    fitBacking();
    startCloseTimer();
}

void QV_Message::fitBacking() {
    const QRectF text = text_->bounds();
    // The padding counts on both sides: a text of 100 by 30 gets a backing of 152 by 50. It is
    // centred on the text's bounds, as an aligned text need not lie around the origin.
    backing_->setSize(text.size() + 2 * kBackingPadding);
    backing_->setPosition(text.center());
}

void QV_Message::startCloseTimer() {
    // Restarts a running timer, so an updated toast gets its full time again.
    closeTimer_.cancel();
    closeTimer_ = after(options_.speed, [this] { hide(); });
}

void QV_Message::hide(Json value) {
    // The exchange lets only the first call through, which protects its value from later ones.
    if (hasEnded() || std::exchange(hideStart_, true))
        return;
    closeValue_ = std::move(value);
    // The pop-in would otherwise go on changing the scale during the fade.
    cancelPopIn(*this);
    text_->setColor(options_.color.withAlpha(0.5));
    backAction_.block_back_button(true);
    animate(*this, {.y = y() - kFadeRise,
                    .xScale = 0.8,
                    .alpha = 0,
                    .time = kFadeMs,
                    .easing = Ease::OutSine,
                    .onComplete = [this] { clean(); }});
}

void QV_Message::clean(Json value) {
    // Once `hide` has begun, its value stands.
    if (!hideStart_)
        closeValue_ = std::move(value);
    Node::clean();
}

void QV_Message::onClean() {
    call(QVG().showNative);
    call(options_.onClose, closeValue_);
}

void QV_Message_Queue::push(QV_Message::Options entry) {
    if (merge(entry))
        return;
    waiting_.push_back(std::move(entry));
    if (!serving_.isActive())
        serving_ = onFrame([this] { serve(); });
}

bool QV_Message_Queue::merge(const QV_Message::Options& entry) {
    if (!entry.amount)
        return false;
    const auto countsTheSame = [&](const QV_Message::Options& other) {
        return other.amount && other.text == entry.text;
    };
    // A shown "+5 coins" that meets another 3 becomes "+8 coins". Only the amount is taken from
    // the new entry. A toast already fading is passed over, and the search goes on among the
    // waiting ones.
    if (isBusy() && countsTheSame(*shown_)) {
        *shown_->amount += *entry.amount;
        toast_->update(countedText(*shown_));
        return true;
    }
    const auto found = std::ranges::find_if(waiting_, countsTheSame);
    if (found != waiting_.end())
        *found->amount += *entry.amount;
    return found != waiting_.end();
}

void QV_Message_Queue::serve() {
    if (waiting_.empty())
        return serving_.cancel();
    if (isBusy()) {
        // Only the entry in front can push, and not before the toast has reached its peak. Hiding
        // ends the busy state, so a later frame shows the entry.
        if (waiting_.front().force && toast_->opened())
            toast_->hide();
        return;
    }
    QV_Message::Options entry = std::move(waiting_.front());
    waiting_.pop_front();
    // Keeps the plain text, before the amount is put in front of it; `merge` compares that text
    // and builds the new line from it.
    shown_ = entry;
    if (entry.amount)
        entry.text = countedText(entry);
    toast_ = stage().add<QV_Message>(std::move(entry));
}

}  // namespace vl
