/*
 * Photographs the campaign pages and the campaign card, driving them by taps on visible texts and
 * pictures against the sandbox's data. An exhibit sets the save file, consent or sandbox first,
 * then presents a page or adds a card, waits for its motion and snaps views under short names.
 * Orders are placed through the real API call, so the result pages and the filled card show
 * records that went through the same storing step as a user's. Several flows are functions because
 * they run again on a shorter screen or in another language.
 */
#include "core/globals.h"
#include "core/metrics.h"
#include "data/backend/api_connection.h"
#include "data/price_list.h"
#include "drive/sample_accounts.h"
#include "gallery/gallery.h"
#include "platform/plugins/consent_service.h"
#include "screens/campaigns/card_adCampaign.h"
#include "screens/campaigns/overlay_adCampaigns.h"
#include "screens/campaigns/overlay_adExplain.h"
#include "screens/campaigns/overlay_adInfo.h"
#include "screens/campaigns/overlay_adResults.h"

namespace vl {
namespace {

// The pause lets the page that the tap opens come to rest before the picture; slower pages are
// given a longer one.
void tapAndSnap(Gallery& gallery, const QString& name, const QString& view, double ms = 600) {
    gallery.tap(name);
    gallery.wait(ms);
    gallery.snap(view);
}

// Common start of the ordering, consent and coin exhibits. It returns after the pause, so callers
// can tap or snap at once.
void openTerms(Gallery& gallery) {
    present<overlay_adInfo>(stage().top(), {.profile = sampleAccount(gallery, "circuitsage")});
    gallery.wait(700);
}

/// Orders a campaign for each of a channel's latest videos, and leaves each in another state.
CampaignLists orderSamples(Gallery& gallery) {
    const AccountRecord account = sampleAccount(gallery, "nonnarosetta");
    const PriceListEntry offer = priceList().front();
    // Set before any order, since each order names a price in coins.
    gallery.sandbox().setCoins(50'000);
    // The counter lives inside the lambda and goes up by one with each order, so no two orders
    // share a tier or a video. Tiers are taken from the end of the list and posts from its start:
    // the first order gets the last tier with post 0, the second the last but one with post 1.
    // There must be at least four of both.
    auto order = [&, next = size_t(0)](int steps) mutable {
        const PriceTier tier = offer.items().rbegin()[next];
        // The tier was picked in the line above, so the increment in this argument list moves on
        // only the next order.
        const Task request = QVG().API->edit_campaign(
            QVG().app,
            {offer.mode(), tier.amount, tier.coins, account.username(), *account.posts().at(next++).link()},
            {.onFinish = [&](const ApiReply& reply) { storePlacedOrder(reply, account); }});
        // The sandbox's advanceCampaign() and rejectCampaign() name no campaign, so an order has
        // to be finished before they are called. The wait also keeps the reply's callback from
        // outliving the account that it refers to.
        gallery.waitUntil([&] { return !request.isActive(); });
        for (int step = 0; step < steps; ++step)
            gallery.sandbox().advanceCampaign();
    };
    // Four orders in four states: the first is advanced three steps, the second is rejected before
    // any step, the third is advanced two steps and the fourth stays as placed. showResults()
    // finds its rows by the texts of these states, so a change here must keep them apart.
    order(3);
    order(0);
    gallery.sandbox().rejectCampaign("SHOCKING");
    order(2);
    order(0);
    gallery.wait(100);
    return *storedCampaigns();
}

// Walks from the terms to a second offer. It also runs in German and Arabic: "choose" is looked up
// in the current language, while the other texts are sought as they are written here.
void showOrdering(Gallery& gallery) {
    openTerms(gallery);
    gallery.snap("terms");
    tapAndSnap(gallery, "I AGREE WITH THESE TERMS", "videos");
    tapAndSnap(gallery, translate("choose"), "configuration", 1000);
    tapAndSnap(gallery, "flag_world.png", "regions");
    gallery.tap("flag_round_de.png");
    tapAndSnap(gallery, "Express", "second-offer");
}

const Exhibit ordering("campaign-order", showOrdering);
const Exhibit orderingShort("campaign-order-short",
                            {.start = Driver::Start::EmptyStage,
                             .language = "de",
                             .screen = {.size = {640, 960}}},
                            showOrdering, Exhibit::Schemes::DarkOnly);
const Exhibit orderingArabic("campaign-order-arabic", {.start = Driver::Start::EmptyStage, .language = "ar"},
                             showOrdering, Exhibit::Schemes::DarkOnly);

// A page lower and narrower than the screen, with its bar at its top, as from the Profile tab.
const Exhibit orderingFramed(
    "campaign-order-framed",
    [](Gallery& gallery) {
        present<overlay_adInfo>(stage().top(), {.profile = sampleAccount(gallery, "circuitsage"),
                                                .width = metrics().ScreenWidth - 60,
                                                .height = metrics().ScreenHeight - 200,
                                                .fromTab = true});
        gallery.wait(700);
        gallery.snap("terms");
        tapAndSnap(gallery, "I AGREE WITH THESE TERMS", "videos");
        tapAndSnap(gallery, translate("choose"), "configuration", 1000);
        tapAndSnap(gallery, "flag_world.png", "regions");
    },
    Exhibit::Schemes::DarkOnly);

// On the Apple store, after the user refused tracking: the explanation over the page that asks.
const Exhibit consent("campaign-consent",
                      {.start = Driver::Start::EmptyStage,
                       .settings = Json::object({{"DEVICE_STORE", "apple"}})},
                      [](Gallery& gallery) {
                          // The refusal has to be in place before the page opens, so that the page
                          // meets it from the start.
                          localConsent().current = "denied";
                          openTerms(gallery);
                          gallery.snap();
                      });

const Exhibit freeCoins("campaign-coins", [](Gallery& gallery) {
    openTerms(gallery);
    tapAndSnap(gallery, "CLICK HERE", "sheet", 1600);
    gallery.tap("WATCH A VIDEO");
    // The end of the video is awaited by the button that it brings, not by a fixed time.
    gallery.waitFor("COLLECT COINS!");
    gallery.wait(900);
    gallery.snap("collect");
    // Changed between the video and the collecting, so that the tap below already meets this count
    // and leads to the bonus view.
    saveFile().setAdsWatched(15);
    tapAndSnap(gallery, "COLLECT COINS!", "bonus", 1400);
    tapAndSnap(gallery, "ADD YOUR EMAIL", "address", 700);
    gallery.type("ada@example.com");
    gallery.tap("Send token");
    gallery.waitFor("Ok");
    gallery.wait(500);
    tapAndSnap(gallery, "Ok", "token");
});

// Visits the active campaigns first, then the past ones, going back to the list after a visit so
// that the next row is there to tap.
void showResults(Gallery& gallery) {
    const CampaignLists lists = orderSamples(gallery);
    saveFile().setFreebie2Used(true);
    present<overlay_adCampaigns>(stage().top(), {.campaigns = lists});
    gallery.wait(600);
    gallery.snap("active");
    // Only the first pair names its type; the second takes it over. The text " of " stands in the
    // row of a campaign under way, between two figures.
    for (const auto& [row, view] : {std::pair{"PENDING", "pending"}, {" of ", "delivering"}}) {
        tapAndSnap(gallery, row, view, 1000);
        gallery.back();
        gallery.wait(300);
    }
    tapAndSnap(gallery, "View Past Campaigns", "past");
    tapAndSnap(gallery, "COINS REFUNDED", "rejected", 1000);
    gallery.back();
    gallery.wait(300);
    tapAndSnap(gallery, "DELIVERED", "finished", 5000);
    // No step back comes before this tap, because the button is on the finished campaign's own
    // page.
    tapAndSnap(gallery, translate("place_another_order"), "repeat");
}

const Exhibit results("campaign-results", showResults);
const Exhibit resultsShort("campaign-results-short",
                           {.start = Driver::Start::EmptyStage, .screen = {.size = {640, 960}}}, showResults,
                           Exhibit::Schemes::DarkOnly);
const Exhibit resultsArabic("campaign-results-arabic", {.start = Driver::Start::EmptyStage, .language = "ar"},
                            showResults, Exhibit::Schemes::DarkOnly);

// A record built by hand, without a picture or times, to show the page with the least data. The
// counts are 123506 now and 50 at the start, a gain of 123456, which is just under half of the
// 250000 ordered.
const Exhibit bareResults("campaign-results-bare", [](Gallery& gallery) {
    const Json record =
        Json::parse(R"({"title": "A campaign of the partner network, whose record has no picture",
        "mode": "views:de", "amount": 250000, "coins": 180000, "initial_val": 50, "current_count": 123506,
        "order_status": 1})");
    present<overlay_adResults>(stage().top(), {.post = CampaignRecord(record)});
    gallery.wait(1000);
    gallery.snap();
});

// A picture that never comes, a long title and large figures that take two rows.
const Exhibit lostThumbnail("campaign-results-lost-thumbnail", [](Gallery& gallery) {
    const Json record = Json::parse(
        R"({"title": "Ten Hours of Rain on a Tin Roof, Recorded in the Mountains of Wales for Sleep and Study",
        "mode": "subscribers:gb", "amount": 1250000, "coins": 1180000, "timestamp": 1700000000,
        "promotion_end": 1700000000, "order_status": 0})");
    // The sandbox's address is known only at run time, so it can't stand in the literal above. The
    // path names no picture there, so the load fails.
    record.set("image_url", gallery.sandbox().address() + "/no-such-thumbnail.jpg");
    present<overlay_adResults>(stage().top(), {.post = CampaignRecord(record)});
    gallery.wait(1000);
    gallery.snap();
});

const Exhibit accountCard("campaign-card", [](Gallery& gallery) {
    const CampaignLists lists = orderSamples(gallery);
    // Three states of the card in one picture, from the top: one made with fromLocal, one without
    // campaigns and one with the sample orders. Each hangs below the card before it, so a change
    // in height moves the rest down.
    auto& waiting = stage().add<card_adCampaign>({.fromLocal = true}).at(metrics().centre()).topAt(0);
    auto& sparkling = stage().add<card_adCampaign>({}).below(waiting, kCardMargin);
    stage().add<card_adCampaign>({.campaigns = lists}).below(sparkling, kCardMargin);
    gallery.wait(4700);
    gallery.snap();
});

/// An empty card with coins to spend, as its first star flares, as its square follows, and as the light
/// crosses it.
const Exhibit cardGlitter("campaign-card-glitter", [](Gallery& gallery) {
    // The coins come before the card, so that it is built with them.
    saveFile().setCoins(5000);
    auto& card = stage().add<card_adCampaign>({}).at(metrics().centre());
    gallery.snapGlitter(card);
});

const Exhibit explainer("campaign-explainer", [](Gallery& gallery) {
    present<overlay_adExplain>(stage().top(), {});
    gallery.wait(500);
    gallery.snap();
    // The first picture shows what fits the screen; this one adds what has to be scrolled to.
    gallery.snapScrolled("whole");
});

}  // namespace
}  // namespace vl
