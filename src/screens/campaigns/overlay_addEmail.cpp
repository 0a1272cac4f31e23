/*
 * Verifies an e-mail address with a page whose step depends on the save record: no pending address
 * means the address card, a pending one means the token card. update() rebuilds the card from that
 * record, so a user who comes back with an address pending goes on at the token. A successful send
 * turns to the token card, and a successful check drops the pending address and closes the page
 * with `true`. Both requests go through awaitAnswer(), which lets one be under way at a time.
 */
#include "screens/campaigns/overlay_addEmail.h"

#include "core/globals.h"
#include "core/number_text.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "data/free_coins.h"
#include "engine/widgets/editor.h"
#include "screens/campaigns/campaign_parts.h"

namespace vl {
namespace {

constexpr double kOpenMs = 500;
constexpr double kCardHeight = 400;
constexpr double kPadding = 30;
constexpr double kFieldHeight = 72;
constexpr double kButtonHeight = 66;
constexpr qsizetype kShortestTitleBytes = 5;

QString addressStepTitle() {
    const QString address = saveFile().email().value_or(QString());
    return address.toUtf8().size() >= kShortestTitleBytes ? address : "EMAIL VERIFICATION";
}

// A gift of zero means that the address was changed without a reward, so the notice leaves coins
// out.
void announceVerification(double gift) {
    if (gift > 0)
        showNotice("Successfully Verified Email",
                   "We successfully verified your email and gifted you " + numberText(gift) + " coins");
    else
        showNotice("Successfully Updated Email", "Your email has been updated.");
}

}  // namespace

// What differs between the two cards. addCard() builds both from it, so their layout stays the
// same.
struct overlay_addEmail::Step {
    QString title;
    QString icon;
    QString placeholder;
    Keyboard keyboard;
    QString button;
    // Asked after every edit, and decides whether the button can be pressed.
    std::function<bool(const QString&)> accepts;
    Callback submit;
};

overlay_addEmail::overlay_addEmail(Options options)
    : CampaignPage("overlay_addEmail",
                   {.openMs = kOpenMs,
                    .openEase = Ease::OutQuart,
                    .closeEase = Ease::InQuart,
                    .identity = Identity::Shared},
                   {.width = options.width, .height = options.height}, Swipe::Closes),
      options_(std::move(options)) {
    // The title and the step's group must exist before update(), which writes to both.
    title_ = &addBarTitle({});
    step_ = &add<Group>();
    update();
}

void overlay_addEmail::update() {
    // The old field goes with the old card, so `field_` must not be used until addCard() has set
    // it again, which happens on both paths below.
    step_->clear();
    const auto pending = saveFile().tempEmail();
    // The token step is headed by the address that the token was sent to.
    title_->setText(pending.value_or(addressStepTitle()));
    if (!pending) {
        return addCard({.title = "Enter your email",
                        .icon = "Mail.png",
                        .placeholder = "you@example.com",
                        .keyboard = Keyboard::Email,
                        .button = "Send token",
                        .accepts = containsMailAddress,
                        .submit = [this] { sendEmailToken(); }});
    }
    // Any token that isn't empty may be sent, as the server decides whether it is right.
    addCard({.title = "Enter the token",
             .icon = "Verified.png",
             .placeholder = "Verify",
             .keyboard = Keyboard::Number,
             .button = "Verify email",
             .accepts = [](const QString& token) { return !token.isEmpty(); },
             .submit = [this] { verifyEmailToken(); }});
    addRestartButton();
}

void overlay_addEmail::addCard(const Step& step) {
    const double width = bodyBox().width() - 2 * kPadding;
    auto& panel = addPanel(*step_, {bodyBox().width(), kCardHeight}).topAt(bodyBox().top() + kPadding);
    auto& icon = step_->add<Image>(iconImage(step.icon), 64)
                     .tinted(setup().COLOR_ACCENT)
                     .inside(panel, anchor::top, kPadding);
    auto& title = step_->add<QV_Text>(step.title, titleFont(32), oneLine(width)).below(icon, 10);
    auto& frame = step_->add<RoundedRect>(width, kFieldHeight, kCardRadius, setup().COLOR_PRIMARY)
                      .below(title, kPadding);
    frame.setStroke(setup().COLOR_TEXT.withAlpha(0.3), 1.5);
    // Smaller than its frame, by the card padding at the left and right and by 4 above and below,
    // so the stroke stays visible.
    field_ = &step_
                  ->add<TextField>({.size = frame.size() - QSizeF(2 * kCardPadding, 8),
                                    .style = regular(28).aligned(Align::Left),
                                    .background = setup().COLOR_PRIMARY,
                                    .placeholder = step.placeholder,
                                    .keyboard = step.keyboard})
                  .inside(frame);

    auto& button = step_
                       ->add<ActionButton>(
                           {.text = step.button, .size = {width, kButtonHeight}, .callBack = step.submit})
                       .inside(panel, anchor::bottom, kPadding);
    // The field starts out empty, and no edit has been judged yet.
    button.setEnabled(false);
    // `accepts` is copied because the step is a temporary that is gone once addCard() returns,
    // while the listener lives on with the button.
    button.listen(field_->edited, [this, &button, accepts = step.accepts](EditPhase phase) {
        // Comes before the trigger, so that submitting from the keyboard meets a button that
        // matches the text as it is now.
        button.setEnabled(accepts(field_->text()));
        if (phase == EditPhase::Submitted)
            button.trigger();
    });
}

void overlay_addEmail::addRestartButton() {
    step_
        ->add<ActionButton>({.text = "Restart",
                             .size = {bodyBox().width() / 2, 60},
                             .color = setup().COLOR_RED,
                             .callBack =
                                 [this] {
                                     // Must be cleared before update(), which would otherwise
                                     // build the token card again.
                                     saveFile().setTempEmail(std::nullopt);
                                     update();
                                 }})
        .inside(bodyBox(), anchor::bottom, kCardMargin);
}

void overlay_addEmail::show_keyboard() {
    field_->focus();
}

void overlay_addEmail::hide_keyboard() {
    field_->blur();
}

// Shared by both ways out: hide() passes `false`, a verified token `true`. The caller hears
// through the callback given to close(), after the keyboard has been put away.
void overlay_addEmail::leave(bool isVerified) {
    hide_keyboard();
    close([this, isVerified] { call(options_.onClose, isVerified); });
}

// The returned handler doesn't hold the page itself. The part that resets `isWaiting_` is guarded
// and does nothing once the page has gone, while notices and `onSuccess` still run.
ReplyCallback overlay_addEmail::awaitAnswer(ReplyCallback onSuccess) {
    isWaiting_ = true;
    return
        [stopWaiting = Callback(guarded([this] { isWaiting_ = false; })), onSuccess](const ApiReply& reply) {
            // Comes first, so that the user can try again after an error. An answer with neither
            // an error nor data ends the wait without any message.
            stopWaiting();
            if (const auto error = reply.error())
                showNotice("Error", error->message);
            else if (reply.hasData())
                onSuccess(reply);
        };
}

void overlay_addEmail::sendEmailToken() {
    if (isWaiting_)
        return;
    // Read now, because the field may have changed or gone when the answer comes.
    const QString address = field_->text();
    setPendingAddress(address);
    // Guarded on its own, so the notice about the token still appears if the page was closed in
    // the meantime.
    const Callback turnPage = guarded([this] { update(); });
    QVG().API->email_token(QVG().app, address, {.onFinish = awaitAnswer([turnPage](const ApiReply& reply) {
                                                    turnPage();
                                                    showNotice("Successfully Sent Token",
                                                               reply.message().value_or(QString()));
                                                })});
}

void overlay_addEmail::verifyEmailToken() {
    if (isWaiting_)
        return;
    const Callback leaveVerified = guarded([this] { leave(true); });
    // The address comes from the save record, since the field now holds the token.
    QVG().API->email_verify(QVG().app, saveFile().tempEmail().value_or(QString()), field_->text(),
                            {.onFinish = awaitAnswer([leaveVerified](const ApiReply& reply) {
                                 // Done outside the guard: the address is verified even if the
                                 // page has gone, and the next visit should start at the address
                                 // step.
                                 dropPendingAddress();
                                 leaveVerified();
                                 announceVerification(reply.gift());
                             })});
}

}  // namespace vl
