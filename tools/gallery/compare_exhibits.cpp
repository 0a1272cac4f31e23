/*
 * Photographs the comparison screens: the collections, the page that picks an opponent, the fight
 * and its result, and the cards used on Home and in shared pictures. Most flows begin with
 * featuredPair(), which waits until the app has stored a pair of accounts. The fight is then
 * followed by what appears on the stage, such as stat cells or a title picture, since its length
 * isn't fixed. Shared pictures are read back from the documents folder, where the app writes them.
 */
#include "core/setup.h"
#include "data/records/head2head_record.h"
#include "gallery/gallery.h"
#include "platform/device.h"
#include "screens/compare/card_compare.h"
#include "screens/compare/card_homeCompare.h"
#include "screens/compare/overlay_compare.h"
#include "screens/compare/share_card.h"
#include "screens/compare/stat_cell.h"

namespace vl {
namespace {

const Screen kShortScreen{.size = kContentSize};
const Screen kNotchedScreen{.safeInsets = {0, 75, 0, 50}};
// An upper limit for the waits on a fight, which end as soon as their condition holds.
constexpr double kLongestFightMs = 60000;

// The file must have been written already, so call this only after the step that shares it.
Picture document(const QString& name) {
    return Picture::fromFile(device().files().path({Folder::Documents, name}));
}

// Gives a copy, because some exhibits change or strip the accounts that they get, and the stored
// pair has to stay as it was.
Head2HeadRecord featuredPair(Gallery& gallery) {
    gallery.waitUntil([] { return storedHead2Head().has_value(); });
    gallery.wait(300);
    return storedHead2Head()->clone();
}

// A row has two cells, one for each side, so four rows are there once eight cells are.
void waitForRows(Gallery& gallery, size_t rows) {
    gallery.waitUntil([&] { return gallery.all<StatCell>().size() >= 2 * rows; }, kLongestFightMs);
}

void showCollections(Gallery& gallery) {
    gallery.wait(500);
    gallery.tap("Popular");
    gallery.wait(500);
    gallery.snap("first");
    // The trending accounts of a first start come with the registration's answer.
    for (const QString title : {"Top Movers", "Trending", "Top Posts"}) {
        gallery.tap(title);
        gallery.wait(500);
        // The view is named by the title's last word: "Top Movers" gives "movers", and "Trending",
        // which has no space, gives "trending".
        gallery.snap(title.section(' ', -1).toLower());
    }
    // Shares the list that the loop opened last, Top Posts, which is why the file below has that
    // name.
    gallery.tap("Share.png");
    gallery.wait(300);
    gallery.snap(document("topposts_graph.png"), "shared");
    gallery.back();
    gallery.wait(300);
    gallery.tap("Most Popular");
    gallery.wait(300);
    gallery.tap("LUNA VESPER");
    gallery.wait(1500);
    gallery.reveal("Belongs to");
    gallery.snap("badges");
}

// Only the first side is given, so the page has to ask for the second.
void showPickPage(Gallery& gallery) {
    present<overlay_compare>(stage().top(), {.profile1 = featuredPair(gallery).profile1()});
    gallery.wait(800);
    gallery.snap();
}

void showFight(Gallery& gallery) {
    // Called for its waits alone: the versus button is tapped once a pair is stored.
    featuredPair(gallery);
    gallery.tap("Fx_versus.png");
    gallery.wait(100);
    gallery.snap("flight");
    waitForRows(gallery, 4);
    gallery.wait(700);
    gallery.snap("rows");
    // A tap on the open page while the rows are still coming in; the view after it shows how the
    // fight answers.
    gallery.tap(QPointF(420, 200));
    gallery.wait(400);
    gallery.snap("instant");
    gallery.waitFor("Plain_Win.png", kLongestFightMs);
    gallery.wait(3000);
    gallery.snap("result");
    gallery.snap(document(kFightShareFile), "shared");
    gallery.back();
    gallery.wait(4700);
    // Back on the first screen, the teaser may be out of view, so it is scrolled to before the
    // picture.
    gallery.reveal("Fx_versus.png");
    gallery.snap("champion");
}

// An account against its own copy has equal figures in each row, so the fight must end in a draw.
// Tracking is set before the copy is made, so both sides have it.
void showDraw(Gallery& gallery) {
    const AccountRecord account = featuredPair(gallery).profile2();
    account.setTracking(true);
    present<overlay_compare>(stage().top(), {.profile1 = account, .profile2 = account.clone()});
    waitForRows(gallery, 1);
    gallery.tap(QPointF(320, 200));
    gallery.waitFor("UI_EndGame_TitleDraw.png", kLongestFightMs);
    gallery.wait(3000);
    gallery.snap();
}

/// A match of two accounts whose records bring no picture for their heads.
void showPictureless(Gallery& gallery) {
    const AccountRecord account = featuredPair(gallery).profile2();
    // Both fields go before the copy is made, so neither side has a picture.
    account.json().remove("profile_picture");
    account.json().remove("head_icon");
    present<overlay_compare>(stage().top(), {.profile1 = account, .profile2 = account.clone()});
    waitForRows(gallery, 1);
    gallery.wait(1500);
    gallery.snap();
}

void showStillColumn(Gallery& gallery) {
    const Head2HeadRecord pair = featuredPair(gallery);
    // This group is never put on the stage; it is only drawn into a picture. The columns are 300
    // wide and stand 320 apart, which leaves a gap of 20.
    Group sheet;
    sheet.add<card_compare>({.width = 300, .profile = pair.profile1(), .otherProfile = pair.profile2()})
        .atX(-160);
    sheet.add<card_compare>({.width = 300, .profile = pair.profile2(), .otherProfile = pair.profile1()})
        .atX(160);
    gallery.snap(stage().capture(sheet, setup().COLOR_PRIMARY), {});
}

/// The Home teaser alone, as its first star flares, as its square follows, and as the streak crosses it.
void showTeaserGlitter(Gallery& gallery) {
    featuredPair(gallery);
    auto& teaser = stage().add<card_homeCompare>({}).at(metrics().centre());
    gallery.snapGlitter(teaser);
}

const Exhibit collections("collections", {.screen = kNotchedScreen}, showCollections);
const Exhibit pickPage("compare_pick", {.screen = kNotchedScreen}, showPickPage);
const Exhibit wholeFight("compare_fight", Driver::Options(), showFight);
const Exhibit shortFight("compare_short", {.screen = kShortScreen}, showFight, Exhibit::Schemes::DarkOnly);
const Exhibit draw("compare_draw", {.screen = kNotchedScreen}, showDraw, Exhibit::Schemes::DarkOnly);
const Exhibit teaserGlitter("compare_teaser", Driver::Options(), showTeaserGlitter);
const Exhibit stillColumn("compare_column", Driver::Options(), showStillColumn);
const Exhibit pictureless("compare_no_picture", {.screen = kNotchedScreen}, showPictureless);

}  // namespace
}  // namespace vl
