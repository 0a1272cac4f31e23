/*
 * Fills the card from the top down, each part placed below the one before, and hands the chosen
 * answer, or nothing after a dismissal, to `onClose`.
 */
#include "kit/dialogs/overlay_image_confirm.h"

namespace vl {
namespace {

constexpr double kHeadingHeight = 60;

}  // namespace

overlay_image_confirm::overlay_image_confirm(Options options)
    : DialogCard("overlay_image_confirm", {options.width, options.height}, std::nullopt,
                 identityFor(options.unique_object)),
      options_(std::move(options)) {
    // The heading is made first, as the message hangs from its bottom edge.
    auto& message = addMessage(options_.body, addHeading(options_.title, kHeadingHeight));
    add<Image>(options_.image.path, options_.image.width, options_.image.height).below(message, kCardPadding);
    if (options_.buttonLeft)
        addAnswerButton(*options_.buttonLeft, DialogAnswer::left);
    addAnswerButton(options_.buttonRight, DialogAnswer::right);
}

void overlay_image_confirm::hide(std::optional<DialogAnswer> answer) {
    close([this, answer] { call(options_.onClose, answer); });
}

}  // namespace vl
