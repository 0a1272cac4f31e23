#pragma once

#include "core/translator.h"
#include "kit/dialogs/dialog_card.h"

namespace vl {

class Editor;
enum class EditPhase;

/// Asks for a text, on a card near the top of the screen. Its right button works only while there is a text.
class overlay_input : public DialogCard {
public:
    enum class InputType { textField, textBox };

    struct Answer {
        DialogAnswer which;
        QString text;
    };

    struct Options {
        QString title = "Title";
        QString body;
        QString input_suggestion;
        QString input_text;
        InputType input_type = InputType::textField;
        std::optional<QString> buttonLeft;
        /// With a middle button the three are stacked beneath the field.
        std::optional<QString> buttonMiddle;
        QString buttonRight = translate("yes");
        double width = 300;
        double height = 200;
        bool inputFocus = true;
        /// Called once, however the dialog ends; with nothing when it was dismissed or cleaned.
        std::function<void(std::optional<Answer>)> onClose;
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    explicit overlay_input(Options options);

    void hide() override { hide(std::nullopt); }
    void hide(std::optional<Answer> answer);

    void show_keyboard();
    void hide_keyboard();

private:
    void addField(const Node& message);
    void addButtons();
    void edited(EditPhase phase);
    void answerWith(DialogAnswer answer) override;
    void onShown() override;
    void onClean() override { call(options_.onClose, answer_); }

    Options options_;
    Editor* field_ = nullptr;
    AnswerButton* rightButton_ = nullptr;
    std::optional<Answer> answer_;
};

}  // namespace vl
