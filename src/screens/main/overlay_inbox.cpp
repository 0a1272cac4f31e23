/*
 * Shows a message thread with a reply box under it, and rebuilds the whole list whenever the
 * backend answers. getMessages() and send() both store the answer first and then call update()
 * with the stored thread, so the page shows what was stored. Their callbacks hold the overlay
 * weakly: an answer that arrives after closing is still stored, but nothing is drawn. Text being
 * written survives a rebuild because it is handed to update() as the draft. followTyping() ties
 * the Send button to whether the box holds text.
 */
#include "screens/main/overlay_inbox.h"

#include "core/globals.h"
#include "core/setup.h"
#include "core/times.h"
#include "data/backend/api_connection.h"
#include "engine/base/loop.h"
#include "engine/widgets/editor.h"
#include "kit/base/card_stack.h"
#include "kit/buttons/QV_BackButton.h"
#include "kit/dialogs/dialog_card.h"
#include "kit/dialogs/toast.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr double kOpenMs = 500;
constexpr double kGap = 10;
constexpr double kLineHeight = 2;
constexpr double kRowHeadingHeight = 30;
constexpr double kSenderShare = 0.3;
constexpr double kDateShare = 0.6;
constexpr double kToastOffset = 50;
constexpr double kReplyHeight = 200;
constexpr double kSendHeight = 60;
constexpr double kSendRadius = 25;
constexpr double kScrollToEndMs = 80;
constexpr double kRoomBelow = 40;

/// The date and the time, to the second, in the form of the device's whole locale: a British user reads
/// the day first, an Austrian one Austria's form.
QString sentAtText(const MessageRecord& message) {
    if (!message.sent_at())
        return {};
    return dateAndTimeToSecond(localTime(*message.sent_at()), device().identity().locale);
}

/// One message: its sender and time above its text. A tap copies the text.
class MessageRow : public View {
public:
    MessageRow(const MessageRecord& message, double width) : View("message_row") {
        // The text is made first because its wrapped height decides the box. A text 50 high gives
        // a box of 30 + 50 + 30 = 110, with the text from 40 to 90 below the top.
        auto& body = addText(message.body(), titleFont(22).aligned(Align::Left), wrapped(width));
        const QRectF box = add<Rect>(width, kRowHeadingHeight + body.height() + 3 * kGap, kClear).bounds();
        const double headingLine = box.top() + kRowHeadingHeight / 2;
        addText(message.isOwn() ? "Me" : message.sender_id().toUpper(), titleFont(26),
                oneLine(kSenderShare * width))
            .leftAt(box.left())
            .atY(headingLine);
        // The sender may take 0.3 of the width and the date 0.6, which keeps a tenth free between
        // them.
        addText(sentAtText(message), titleFont(26), oneLine(kDateShare * width))
            .rightAt(box.right())
            .atY(headingLine);
        body.topAt(box.top() + kRowHeadingHeight + kGap);
        add<Rect>(width, kLineHeight, Setup::SEP_COLOR).inside(box, anchor::bottom);
        // The text is copied, since the message is only borrowed for the length of the
        // constructor.
        onPress(
            *this, [text = message.body()] { copy(text); }, Feedback::Dim);
    }

private:
    static void copy(const QString& text) {
        device().shell().copyText(text);
        showToast({.text = translate("copied_message"),
                   .color = setup().COLOR_TEXT,
                   .y = metrics().ScreenTopY + metrics().topInset + kToastOffset});
    }
};

// Stamps the message before the request goes out. The callback needs nothing from the overlay, so
// the answer is stored even if the page has been closed.
void sendReadReceipt(const MessageRecord& message) {
    message.setReadAt(double(now()));
    QVG().API->read_message(QVG().app, message.id(), {.activity_indicator = false, .onFinish = storeInbox});
}

/// Tells the user how a send went, if the answer says.
void reportSend(const ApiReply& reply) {
    // An error's text goes before the reply's own message. With neither, no alert appears.
    const auto error = reply.error();
    if (const auto text = error ? error->message : reply.message())
        showAlert({.title = reply.message_sent() ? "Successfully Added" : "Attention!",
                   .message = *text,
                   .buttons = {"Ok"}});
}

}  // namespace

overlay_inbox::overlay_inbox(Options)
    : Overlay("overlay_inbox", {.openMs = kOpenMs, .openEase = Ease::OutQuart, .closeEase = Ease::InQuart}) {
    hideOnSwipe(backdrop());
    const Node& back = add<QV_BackButton>({.color = setup().COLOR_TEXT, .callBack = [this] { hide(); }})
                           .leftAt(safeBox().left() + kCardMargin)
                           .topAt(safeBox().top() + kGap);
    // x = 0 is the middle of the screen, so the right edge of the back button is negative: at -150
    // the title may be 300 wide and, being centred, stops short of the button.
    title_ = &addText("Messages", titleFont(30), oneLine(-2 * back.right())).atY(back.y());
    listTop_ = add<Rect>(screenBox().width(), kLineHeight, Setup::SEP_COLOR)
                   .topAt(title_->bottom() + kCardMargin)
                   .bottom();
    // Comes last because update() needs title_ and listTop_. Until the first answer there is no
    // list and no reply box.
    getMessages(Wait::Blocking);
}

void overlay_inbox::getMessages(Wait wait) {
    const auto onFinish = [inbox = Weak<overlay_inbox>(this)](const ApiReply& reply) {
        storeInbox(reply);
        // The draft is read when the answer arrives, not when the request is sent, so that words
        // typed while waiting are kept.
        if (inbox)
            inbox->update(storedInbox(), inbox->replyBox_ ? inbox->replyBox_->text() : QString());
    };
    QVG().API->get_messages(QVG().app, {.activity_indicator = wait == Wait::Blocking, .onFinish = onFinish});
}

void overlay_inbox::update(const std::vector<MessageRecord>& thread, const QString& draft) {
    // Drops the old list together with its reply box and Send button. sendButton_ and sendLabel_
    // are plain pointers into it, so they must not be used until addSendButton() has set them
    // again.
    list_.clean();
    list_ = add<CardStack>({.size = {screenBox().width(), screenBox().bottom() - listTop_}}).topAt(listTop_);
    for (const MessageRecord& message : thread)
        list_->push<MessageRow>(message, cardWidth());
    addReplyBox(draft);
    addSendButton();
    list_->pushSpacer(kRoomBelow + metrics().bottomInset);
    // Needs both the box and the button, hence after they are made. It also enables Send at once
    // when a draft was carried over.
    followTyping();

    title_->setText(thread.empty() ? "New Message" : thread.back().otherParty());
    // With an empty thread the id is an empty Json, and a first message is sent with that.
    newestId_ = thread.empty() ? Json() : thread.back().id();
    if (thread.empty())
        return;
    // The reply box is at the end of the list, so the page opens there and not at the oldest
    // message.
    list_->scrollTo({0, qInf()});
    // Only the newest message is checked and gets a receipt.
    if (!thread.back().isRead())
        sendReadReceipt(thread.back());
}

void overlay_inbox::addReplyBox(const QString& draft) {
    replyBox_ = list_->push<TextBox>({.size = {cardWidth(), kReplyHeight},
                                      .style = regular(22).in(kBlack).aligned(Align::Left),
                                      .background = kFieldColor,
                                      .text = draft,
                                      .placeholder = "message to send"});
    listen(replyBox_->edited, [this](EditPhase phase) {
        // The end of editing changes no text, so there is nothing to follow.
        if (phase == EditPhase::Ended)
            return;
        followTyping();
        // Once there is something to send, the list keeps to its end, where the Send button lies
        // under the box.
        if (sendPress_.isActive())
            list_->scrollTo({0, qInf()}, kScrollToEndMs);
    });
}

void overlay_inbox::addSendButton() {
    auto& button = list_->add<Group>();
    const Node& face = button.add<RoundedRect>(cardWidth() / 2, kSendHeight, kSendRadius, setup().COLOR_TEXT);
    sendLabel_ = &button.add<QV_Text>(translate("Send"), regular(30), oneLine(face.width() - kSendRadius));
    sendButton_ = &button;
    list_->customInsert(button);
}

void overlay_inbox::followTyping() {
    const bool canSend = !replyBox_->text().isEmpty();
    sendLabel_->setColor(canSend ? setup().COLOR_ACCENT : setup().COLOR_SUBTEXT);
    // The press handler exists only while the box holds text. The isActive() test keeps each
    // further keystroke from attaching another: typing "hi" attaches one, at the "h".
    if (!canSend)
        sendPress_.cancel();
    else if (!sendPress_.isActive())
        sendPress_ = onPress(*sendButton_, [this] { send(); });
}

void overlay_inbox::send() {
    const QString text = replyBox_->text();
    hide_keyboard();
    const auto onFinish = [text, inbox = Weak<overlay_inbox>(this)](const ApiReply& reply) {
        reportSend(reply);
        storeInbox(reply);
        // After a success the box comes back empty. After a failure the text returns as the draft,
        // so the user need not type it again.
        if (inbox)
            inbox->update(storedInbox(), reply.message_sent() ? QString() : text);
    };
    QVG().API->send_message(QVG().app, {.id = newestId_, .body = text}, {.onFinish = onFinish});
}

void overlay_inbox::hide() {
    hide_keyboard();
    Overlay::hide();
}

void overlay_inbox::hide_keyboard() {
    // The box is missing until the first update(), and hide() may be called before that.
    if (replyBox_)
        replyBox_->blur();
}

}  // namespace vl
