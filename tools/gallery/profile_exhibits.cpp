/*
 * Shows the profile screen and its header card for sample accounts, in several editions and in
 * German. Most exhibits go through showAccount, which puts the screen on an empty place, shows it
 * and gives it a second to settle before anything is tapped or snapped. The rarer states of the
 * header are made by editing sample records, and snapHeaders then stacks just the header cards, so
 * that they fit in one picture. Edits come before the cards are built from the records.
 */
#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "data/records/collections_record.h"
#include "drive/sample_accounts.h"
#include "gallery/gallery.h"
#include "kit/buttons/QV_BackButton.h"
#include "screens/profile/card_featured_card.h"
#include "screens/profile/card_profile.h"
#include "screens/profile/card_social_strength.h"
#include "screens/profile/profile.h"

namespace vl {
namespace {

Driver::Options edition(const QString& code, const QString& language = "en") {
    return {.start = Driver::Start::EmptyStage, .edition = code, .language = language};
}

// The screen is returned so that a caller can go on working with it, as showTracked does to share
// it.
profile& showAccount(Gallery& gallery, const AccountRecord& account, bool fromLocal = false) {
    auto& screen = stage().add<profile>({.profile = account, .fromLocal = fromLocal}).at(metrics().centre());
    screen.show();
    gallery.wait(1000);
    return screen;
}

// Makes the show function for one account. The handle is copied into it, as it runs long after
// this call has returned.
Exhibit::Show untracked(const QString& handle) {
    return [handle](Gallery& gallery) {
        // Asks for the collections without a spinner and stores them when they come; the wait in
        // showAccount gives the answer time to arrive.
        QVG().API->get_collections(QVG().app, {.activity_indicator = false, .onFinish = storeCollections});
        showAccount(gallery, sampleAccount(gallery, handle));
        gallery.snap();
        gallery.snapScrolled("whole");
    };
}

/// With the strength card expanded, and the share image.
void showTracked(Gallery& gallery) {
    trackSample(gallery, "circuitsage", 45);
    profile& screen = showAccount(gallery, sampleAccount(gallery, "circuitsage"));
    gallery.snap();
    // The search is kept to the strength card, so a button of the same type elsewhere on the
    // screen is not taken for its expander.
    gallery.tap(*gallery.all<QV_BackButton>(gallery.find<card_social_strength>()).front());
    gallery.wait(700);
    gallery.snapScrolled("whole");
    screen.share();
    gallery.wait(350);
    gallery.snap("share");
}

/// The header cards of these accounts, one below the other.
void snapHeaders(Gallery& gallery, std::initializer_list<AccountRecord> accounts) {
    // Holds the lower edge of the card before. With a margin of 20 and cards 200 high, they start
    // 20 and 240 below the top of the screen.
    double top = metrics().ScreenTopY;
    for (const AccountRecord& account : accounts) {
        top = stage()
                  .add<card_profile>({.width = cardWidth(), .profile = account})
                  .at(metrics().ScreenCenterX, top + kCardMargin)
                  .bottom();
    }
    gallery.wait(300);
    gallery.snap();
}

/// The header's rarer marks: the changes since yesterday, a private account, a dormant one, a fighter's head.
void showHeaders(Gallery& gallery) {
    const AccountRecord moved = sampleAccount(gallery, "flowwithimara");
    const AccountRecord yesterday = moved.clone();
    // Yesterday's record is made from today's, so a change is entered with its sign turned: 1,250
    // fewer followers then is a gain of 1,250 now, and one post more then is a post lost.
    yesterday.metrics().add(metric::kFollowers, -1250);
    yesterday.metrics().add(metric::kPosts, 1);
    yesterday.posts().front().metrics().add(metric::kViews, -23'400);
    const AccountSnapshot snapshot;
    snapshot.setMetrics(yesterday.metrics());
    snapshot.setPosts(yesterday.posts());
    moved.setOld(snapshot);

    const AccountRecord shy = sampleAccount(gallery, "vlogsbyvince");
    shy.json().set("is_private", true);
    const AccountRecord fighter = sampleAccount(gallery, "retrorook");
    // The head is the account's own picture, set on the body of the fighter RYX.
    fighter.json().set("head_icon", fighter.profile_picture());
    fighter.json().set("h2h_body", "RYX");

    snapHeaders(gallery, {moved, shy, fighter});
}

/// The header's two tips: the exact follower count, and the day's gain.
void showTips(Gallery& gallery) {
    showAccount(gallery, sampleAccount(gallery, "retrorook"));
    // The tips are found by the exact text on the screen, so these strings have to follow the
    // numbers of the sample account.
    for (const QString tip : {"388.0K subs", "+1,595 views today"}) {
        gallery.tap(tip);
        gallery.wait(600);
        // The second word names the view: "subs" from the first text and "views" from the second.
        gallery.snap(tip.section(' ', 1, 1));
        // The two tips spell their button differently, and each has to be closed before the next
        // text can be tapped.
        gallery.tap(tip == "388.0K subs" ? "OK" : "Ok");
        gallery.wait(300);
    }
}

const Exhibit plain("profile_untracked", untracked("circuitsage"));
const Exhibit famous("profile_famous", untracked("maxmarvelo"));
const Exhibit hidden("profile_hidden_count", untracked("maskedmaestro"));
const Exhibit terminated("profile_terminated", untracked("freecoinsnow"));
const Exhibit longNamed("profile_long_name", untracked("slowsundays"));
/// Its videos are worth a few dollars each, so its earnings show cents.
const Exhibit smallEarnings("profile_small_earnings", untracked("dicegoblins"));
const Exhibit tracked("profile_tracked", showTracked);
const Exhibit instagram("profile_instagram", edition("brisquel"), showTracked);
const Exhibit soundcloud("profile_soundcloud", edition("hubreth"), showTracked);
const Exhibit german("profile_german", edition("cantrel", "de"), showTracked, Exhibit::Schemes::DarkOnly);
const Exhibit headers("profile_headers", showHeaders);
const Exhibit tips("profile_tips", showTips);

// Accounts whose records bring no usable picture: a plain one, and one with a fighter of its own.
const Exhibit pictureless("profile_no_picture", [](Gallery& gallery) {
    const AccountRecord plain = sampleAccount(gallery, "ukeboyollie");
    plain.json().remove("profile_picture");
    const AccountRecord fighter = sampleAccount(gallery, "retrorook");
    fighter.json().remove("profile_picture");
    // Here the head is "none" and the profile picture is gone too, while the body still names a
    // fighter.
    fighter.json().set("head_icon", "none");
    fighter.json().set("h2h_body", "RYX");
    snapHeaders(gallery, {plain, fighter});
});

const Exhibit waiting("profile_waiting", [](Gallery& gallery) {
    // The last argument marks the account as coming from local data, unlike in the other exhibits.
    showAccount(gallery, sampleAccount(gallery, "crumbsbyjuno"), true);
    gallery.snapScrolled();
});

const Exhibit featured("profile_featured_card", [](Gallery& gallery) {
    stage().add<card_featured_card>({.width = cardWidth(), .height = 480}).at(metrics().centre());
    gallery.wait(300);
    gallery.snap();
});

}  // namespace
}  // namespace vl
