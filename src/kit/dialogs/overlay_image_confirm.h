#pragma once

#include "core/translator.h"
#include "kit/dialogs/dialog_card.h"

namespace vl {

/// Asks for one of two answers under a heading, a message and a picture.
class overlay_image_confirm : public DialogCard {
public:
    struct Illustration {
        QString path = appImage("telescope.png");
        double width = 218;
        double height = 352;
    };

    struct Options {
        QString title = translate("REMOVE");
        QString body;
        std::optional<QString> buttonLeft;
        QString buttonRight = translate("yes");
        /// The creator makes the card large enough for its picture.
        double width = 300;
        double height = 200;
        Illustration image;
        std::function<void(std::optional<DialogAnswer>)> onClose;
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    explicit overlay_image_confirm(Options options);

    void hide() override { hide(std::nullopt); }
    void hide(std::optional<DialogAnswer> answer);

private:
    void answerWith(DialogAnswer answer) override { hide(answer); }

    Options options_;
};

}  // namespace vl
