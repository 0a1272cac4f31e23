#pragma once

#include "data/records/message_record.h"
#include "kit/base/overlay.h"
#include "screens/main/wait.h"

namespace vl {

class CardStack;
class Editor;

/// The conversation with the app's support: the thread, and a box to reply in.
class overlay_inbox : public Overlay {
public:
    struct Options {};

    explicit overlay_inbox(Options options = {});

    /// Builds the page anew from a thread, with `draft` in the reply box, and sends the read receipt.
    void update(const std::vector<MessageRecord>& thread, const QString& draft = {});

    /// Fetches the thread again. What the user has typed stays.
    /// Fetches the thread, and then shows it with what the user is writing.
    void getMessages(Wait wait = Wait::Quietly);
    void refresh(Wait wait = Wait::Quietly) { getMessages(wait); }

    void hide() override;
    void hide_keyboard();

private:
    void addReplyBox(const QString& draft);
    void addSendButton();
    void followTyping();
    void send();

    QV_Text* title_ = nullptr;
    double listTop_ = 0;
    Weak<CardStack> list_;
    Weak<Editor> replyBox_;
    Node* sendButton_ = nullptr;
    Text* sendLabel_ = nullptr;
    Task sendPress_;
    /// The id of the message that a reply answers.
    Json newestId_;
};

}  // namespace vl
