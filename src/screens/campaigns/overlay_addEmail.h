#pragma once

#include "screens/campaigns/campaign_page.h"

namespace vl {

class ApiReply;
class TextField;

/// Verifies an e-mail address in two steps: the address, and then the token that was mailed to it.
class overlay_addEmail : public CampaignPage {
public:
    struct Options {
        /// The page's size.
        double width = metrics().ScreenWidth;
        double height = metrics().ScreenHeight;
        std::function<void(bool isVerified)> onClose;
    };

    explicit overlay_addEmail(Options options);

    /// Shows the step that the save record calls for.
    void update();

    void hide() override { leave(false); }
    void show_keyboard();
    void hide_keyboard();

private:
    struct Step;

    void onShown() override { show_keyboard(); }
    void leave(bool isVerified);

    void addCard(const Step& step);
    void addRestartButton();

    void sendEmailToken();
    void verifyEmailToken();

    /// Waits for an answer, which reaches `onSuccess` even when the page has gone by then.
    std::function<void(const ApiReply&)> awaitAnswer(std::function<void(const ApiReply&)> onSuccess);

    Options options_;
    bool isWaiting_ = false;
    Text* title_ = nullptr;
    Group* step_ = nullptr;
    TextField* field_ = nullptr;
};

}  // namespace vl
