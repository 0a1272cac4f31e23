#pragma once

#include "core/translator.h"
#include "data/backend/call_options.h"
#include "kit/dialogs/dialog_card.h"

namespace vl {

class Editor;
enum class EditPhase;

/// A card on which the user writes one message. It only collects the text: its opener sends it.
class overlay_messageCompose : public DialogCard {
public:
    struct Answer {
        DialogAnswer which;
        /// The given message, with what was typed.
        SupportMessage message;
    };

    struct Options {
        /// With a subject it is a reply, whose subject cannot be changed.
        SupportMessage message;
        QString title = translate("Compose");
        /// A line under the title.
        QString body;
        bool addSubject = true;
        QString input_suggestion = "subject";
        QString text_placeholder = "message to send";
        std::optional<QString> buttonLeft = translate("cancel");
        QString buttonRight = translate("Send");
        double width = 600;
        /// Counts only with a subject field.
        double height = 600;
        /// Gets nothing after the close button or the back key.
        std::function<void(std::optional<Answer>)> onClose;
    };

    explicit overlay_messageCompose(Options options);

    void hide() override { hide(std::nullopt); }
    void hide(std::optional<Answer> answer);

    void show_keyboard();
    void hide_keyboard();

private:
    void keepBackdropFromClosing();
    const Node& addSubjectField(const Node& above);
    void addMessageBox(const Node& above);
    void answerWith(DialogAnswer answer) override;
    void onShown() override { show_keyboard(); }

    Options options_;
    Editor* subject_ = nullptr;
    Editor* box_ = nullptr;
    AnswerButton* rightButton_ = nullptr;
};

}  // namespace vl
