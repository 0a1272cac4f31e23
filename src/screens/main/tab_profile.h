/*
 * Fits the profile screen into the frame that the main scene's pages share. Showing and hiding act
 * on both the page and the screen within it, while records and places pass straight through to the
 * screen.
 */
#pragma once

#include "screens/main/tab_page.h"
#include "screens/profile/profile.h"

namespace vl {

/// The Profile page: the account screen of one tracked account.
class tab_profile : public TabPage {
public:
    using Options = profile::Options;

    explicit tab_profile(Options options)
        : TabPage("tab_profile", {options.width, options.height}, kClear),
          screen_(add<profile>(std::move(options))) {}

    const AccountRecord& record() const { return screen_.record(); }
    void update(const AccountRecord& data) { screen_.update(data); }
    profile::Place place() const { return screen_.place(); }
    void comeBackTo(const profile::Place& place) { screen_.comeBackTo(place); }

    void show() override {
        TabPage::show();
        screen_.show();
    }

    void hide() override {
        TabPage::hide();
        screen_.hide();
    }

    Callback shareAction() override {
        return guarded([this] { screen_.share(); });
    }

private:
    profile& screen_;
};

}  // namespace vl
