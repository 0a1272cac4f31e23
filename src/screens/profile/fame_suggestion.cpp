/*
 * Puts a question and a button on a card, and sends what the user does with it as a message.
 * Whether the account is famous is settled once, in the constructor, and picks the button's path:
 * suggestAccount() sends at once, composeEdit() first opens a dialog. Both end in send(), which
 * passes the reply to the caller's outcome and shows the returned text.
 */
#include "screens/profile/fame_suggestion.h"

#include "core/globals.h"
#include "core/number_text.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "data/records/message_record.h"
#include "screens/common/overlay_messageCompose.h"

namespace vl {
namespace {

constexpr int kSuggestionType = 3;
/// How many users must suggest an account before it counts as famous.
constexpr double kSuggestionsNeeded = 10;

constexpr double kButtonHeight = 40;
constexpr double kButtonGap = 6;

constexpr char kEditTitle[] = "Famous data incorrect?";
constexpr char kEditAction[] = "Suggest making an edit";
constexpr char kAdded[] = "Your suggestion has been added";

/// Sends a suggestion, and tells the user what `outcome` makes of the backend's answer.
void send(Owner& owner, SupportMessage message, std::function<QString(const ApiReply&)> outcome) {
    const auto answered = [outcome = std::move(outcome)](const ApiReply& reply) {
        // Without data nothing is stored or shown, and outcome does not run, so the fame count
        // stays too.
        if (!reply.hasData())
            return;
        storeInbox(reply);
        showAlert({"Attention!", outcome(reply), {"Ok"}});
    };
    message.msg_type = kSuggestionType;
    QVG().API->send_message(owner, message, {.onFinish = answered});
}

}  // namespace

FameSuggestion::FameSuggestion(AccountRecord account)
    : View("fame_suggestion"), account_(std::move(account)) {
    const bool isFamous = account_.famous().has_value();
    const auto& title = addText(isFamous ? kEditTitle : "Is this a famous account?", titleFont(24));

    auto& button = add<Group>();
    const auto& label = button.add<QV_Text>(isFamous ? kEditAction : "Suggest making this account famous",
                                            regular(22).in(setup().COLOR_ACCENT));
    // Added after the label because its width comes from the label's, then put behind it.
    button
        .add<RoundedRect>(label.width() + 2 * kCardPadding, kButtonHeight, kButtonHeight / 2, hairlineColor())
        .toBack();
    button_ = &button.below(title, kButtonGap).leftAt(title.left());
    onPress(button, [this, isFamous] { isFamous ? composeEdit() : suggestAccount(); });
    if (!isFamous)
        showFameCount();
}

void FameSuggestion::showFameCount() {
    // The old number goes first, since suggestAccount() calls this again for the same spot.
    fameCount_.clean();
    if (const auto count = account_.fame_count())
        fameCount_ = addText(numberText(*count), titleFont(22)).at(button_->bounds().topRight());
}

void FameSuggestion::suggestAccount() {
    send(*this, {.body = fameSuggestionBody(account_.username())}, [this](const ApiReply& reply) {
        // An account without a count gets 1, this user's own, and the text asks for 10 - 1 = 9
        // others. A count of 4 is kept and gives 6.
        const double count = account_.fame_count().value_or(1);
        account_.setFameCount(count);
        showFameCount();
        return QString("%1. Get %2 others to suggest this account too.")
            .arg(reply.message_sent() ? kAdded : "Only one suggestion per person",
                 numberText(kSuggestionsNeeded - count));
    });
}

void FameSuggestion::composeEdit() {
    // The card is redrawn by every later answer, which must not take away what the user is writing.
    Node& card = *parent();
    // Captures the card and a copy of the name, not this view, which may be gone when the dialog
    // closes.
    const auto written = [&card,
                          name = account_.username()](std::optional<overlay_messageCompose::Answer> answer) {
        // Closing the dialog in another way than by its right button sends nothing.
        if (!answer || answer->which != DialogAnswer::right)
            return;
        answer->message.body = fameEditBody(name, answer->message.body);
        send(card, answer->message, [](const ApiReply& reply) {
            return reply.message_sent() ? kAdded : reply.message().value_or("Your suggestion was not sent.");
        });
    };
    present<overlay_messageCompose>(
        card,
        {.title = kEditTitle, .addSubject = false, .text_placeholder = kEditAction, .onClose = written});
}

}  // namespace vl
