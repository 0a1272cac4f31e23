/*
 * Registers the pictures of the app's main screens: the tabs, a lookup and the support inbox, each
 * on a notched and on a short screen, then the compose dialog and the account tiles on an empty
 * stage. The first three are told as a user's path through the running app, with taps, typing and
 * waits, so their steps build on each other and can't be reordered freely. The sandbox stands in
 * for the server where a slow answer or an incoming message is needed.
 */
#include "core/globals.h"
#include "gallery/gallery.h"
#include "screens/common/overlay_messageCompose.h"
#include "screens/main/account_strips.h"
#include "screens/main/card_trending.h"

namespace vl {
namespace {

const Screen kShortScreen{.size = kContentSize};
const Screen kNotchedScreen{.safeInsets = {0, 75, 0, 50}};

// Erases first because a second lookup may find the last term still in the field.
void type(Gallery& gallery, const QString& term) {
    gallery.tap("Search.png");
    gallery.eraseText();
    gallery.wait(300);
    gallery.type(term);
    gallery.wait(300);
}

void showTabs(Gallery& gallery) {
    gallery.wait(1000);
    gallery.snap("home");
    gallery.snapScrolled("home-whole");
    // Each label serves both to find the tab and, in lower case, to name the picture, as in
    // "main_tabs-popular-dark.png".
    for (const QString tab : {"Popular", "Profile", "Settings"}) {
        gallery.tap(tab);
        gallery.wait(1000);
        gallery.snap(tab.toLower());
    }
}

void showLookup(Gallery& gallery) {
    // Holds back one answer by 4000 ms. The "loading" picture comes 3000 ms after enter, before
    // the answer, and "results" at 5000 ms, after it. once() spares the later search for
    // "@nobody", which waits only 1000 ms.
    gallery.sandbox().inject("search_page", Fault::delay(4000).once());
    type(gallery, "music");
    gallery.snap("typing");
    gallery.enter();
    gallery.wait(3000);
    gallery.snap("loading");
    gallery.wait(2000);
    gallery.snap("results");
    gallery.back();
    gallery.wait(300);
    type(gallery, "@nobody");
    gallery.enter();
    gallery.wait(1000);
    gallery.snap("nothing");
}

void showInbox(Gallery& gallery) {
    // The message has to be there before resume, which is when the app is to notice it.
    gallery.sandbox().postAsSupport(
        "Thanks for writing! Graphs start on the day you track a channel, and fill in from there.");
    gallery.resume();
    gallery.wait(1000);
    gallery.snap("alert");
    gallery.tap("Respond");
    gallery.wait(1000);
    gallery.tap("message to send");
    gallery.type("That explains it, thank you.");
    // The reply is typed but not sent at this point.
    gallery.snap("thread");
    gallery.tap("ADMIN");
    gallery.wait(250);
    gallery.snap("copied");
}

const Exhibit tabs("main_tabs", {.screen = kNotchedScreen}, showTabs);
const Exhibit shortTabs("main_tabs_short", {.screen = kShortScreen}, showTabs);
const Exhibit lookup("main_lookup", {.screen = kNotchedScreen}, showLookup);
// exhibitInto adds the colour scheme to a copy of this save, so the entry given here is kept in
// both turns.
const Exhibit shortLookup("main_lookup_short", {.screen = kShortScreen, .save = Json::object({{"tip", 2}})},
                          showLookup);
const Exhibit inbox("main_inbox", {.screen = kNotchedScreen}, showInbox);
const Exhibit shortInbox("main_inbox_short", {.screen = kShortScreen}, showInbox);

// One flag picks both the dialog's form and the picture's name, so the two can't drift apart.
const Exhibit compose("main_compose", [](Gallery& gallery) {
    for (const bool addSubject : {true, false}) {
        auto& dialog = present<overlay_messageCompose>(stage().top(), {.addSubject = addSubject});
        gallery.wait(500);
        gallery.snap(addSubject ? "subject" : "plain");
        dialog.clean();
    }
});

const Exhibit tiles("main_tiles", [](Gallery& gallery) {
    gallery.wait(100);
    const std::vector<AccountRecord> accounts = AccountRecord::listFrom(saveFile().trending());
    stage().add<overlay_recent>({.history = accounts, .height = 240}).at(320, 150);
    // Needs at least three trending accounts, as at() throws beyond the end. The cards stand at
    // 120, 330 and 540.
    for (int i = 0; i < 3; ++i)
        stage().add<card_trending>({.account = accounts.at(i)}).at(120 + 210 * i, 450);
    gallery.wait(500);
    gallery.snap();
});

}  // namespace
}  // namespace vl
