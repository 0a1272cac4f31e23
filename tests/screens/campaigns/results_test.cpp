/*
 * Covers what happens to a campaign after it was ordered: the results page, the rows and lists
 * that lead to it, the explainer and the card. Tests merge changes into one finished record,
 * present a page and look at the nodes on the stage. Several outcomes depend on what the save file
 * remembers from earlier in the same test, such as results already seen, a gift already claimed or
 * a refund already asked about, so the order of steps within a test matters. Late or failed
 * answers are produced by faults in the sandbox.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "drive/driver.h"
#include "drive/sample_accounts.h"
#include "engine/base/loop.h"
#include "kit/buttons/QV_BackButton.h"
#include "platform/shell.h"
#include "screens/campaigns/campaign_row.h"
#include "screens/campaigns/card_adCampaign.h"
#include "screens/campaigns/card_animateAdStats.h"
#include "screens/campaigns/overlay_adCampaigns.h"
#include "screens/campaigns/overlay_adExplain.h"
#include "screens/campaigns/overlay_adResults.h"
#include "screens/campaigns/results_blocks.h"
#include "screens/common/glitter.h"
#include "support/printers.h"

namespace vl {
namespace {

constexpr char kFinished[] =
    R"({"id": 7, "title": "My video", "mode": "views:de", "amount": 1500, "coins": 1350,
    "completed": true, "good_order": true, "promotion_end": 1000, "ad_views": 1520, "ad_impressions": 12160,
    "ad_clicks": 44, "ad_view_rate": 0.125})";

class CampaignResults : public testing::Test, public Driver {
protected:
    CampaignResults() : Driver({.start = Start::EmptyStage}) { wait(100); }

    // Each call parses the base record afresh, so changes from one call never leak into the next.
    // The merge works through a const handle because Json refers to its value.
    static overlay_adResults& open(const Json& changes = {}) {
        const Json record = Json::parse(kFinished);
        record.merge(changes);
        return present<overlay_adResults>(stage().top(), {.post = CampaignRecord(record)});
    }

    int tilesInSight() const {
        // Compares with exactly 1.0, so a tile that is still fading in does not count yet.
        return int(std::ranges::count(all<card_animateAdStats>(), 1.0, &Node::alpha));
    }
};

TEST_F(CampaignResults, TilesPopInOnlyAtTheFirstLookAtFinalResults) {
    // With the gift marked as used, its claim and its message stay out of this test, which the
    // empty list of freebie requests confirms further down.
    saveFile().setFreebie2Used(true);
    auto& first = open();
    // The tiles follow one another: none at first, then one more after each wait of 1000 until the
    // four are in sight.
    for (int tiles = 0; tiles <= 4; ++tiles) {
        EXPECT_EQ(tilesInSight(), tiles);
        wait(1000);
    }
    // The view rate of 0.125, which is 1520 / 12160, appears as 13, rounded from 12.5 percent.
    for (const char* text :
         {"1,520", "12,160", "44", "13", "views: de", "1.5K Views", "1,350 Coins", "12.31.1999"})
        see(text);
    first.clean();

    // The same id a second time: its final results count as seen, so the tiles stand there at
    // once.
    auto& second = open();
    EXPECT_EQ(tilesInSight(), 4);
    EXPECT_EQ(all<Fireworks>().size(), 1u);
    EXPECT_TRUE(sandbox().requests("freebie").empty());
    second.clean();

    // Ended a minute ago, so the figures are not final yet. They appear without any show, and the
    // id must not be noted, or the real final results would later pass for already seen.
    open(Json::object({{"id", 8}, {"promotion_end", now() - 60}}));
    EXPECT_EQ(tilesInSight(), 4);
    EXPECT_TRUE(all<Fireworks>().empty());
    EXPECT_FALSE(saveFile().orders().contains("8"));
}

TEST_F(CampaignResults, ThePreviewStacksItsFiguresUpwardOverTheThumbnailThatFillsIt) {
    const std::optional<QString> thumbnail = sampleAccount(*this, "blinkclips").posts().at(0).image_url();
    ASSERT_TRUE(thumbnail);
    const QString longTitle = QString("A title that goes on and on, ").repeated(8);
    for (const std::optional<QString>& address : {thumbnail, std::optional<QString>()}) {
        for (const QString& title : {QString("My video"), longTitle}) {
            SCOPED_TRACE((address ? "with a picture, " : "without, ") + title.left(10));
            const Json changes = Json::object({{"title", title}});
            // Without an address the member is left out altogether instead of being set to an
            // empty value.
            if (address)
                changes.set("image_url", *address);
            auto& page = open(changes);
            wait(500);
            const auto& preview = find<CampaignPreview>();
            const QRectF block = preview.contentBounds();
            // With a picture the block is two thirds as high as wide, which is the ratio of 1.5
            // checked below. Without one it is half that height.
            EXPECT_NEAR(block.height(), block.width() * (address ? 2.0 / 3 : 1.0 / 3), 0.01);

            std::vector<const Shape*> pictures;
            for (const RoundedRect* shape : all<RoundedRect>(preview)) {
                EXPECT_TRUE(block.contains(shape->contentBounds()));
                if (shape->picture())
                    pictures.push_back(shape);
            }
            ASSERT_EQ(pictures.size(), address ? 1u : 0u);
            if (address) {
                EXPECT_EQ(pictures[0]->contentBounds(), block);
                const QSizeF shown = pictures[0]->picture().size();
                EXPECT_NEAR(shown.width() / shown.height(), 1.5, 0.01) << "cropped to the block, not shrunk";
            }

            // From the bottom left corner upwards, each clear of the one below.
            std::vector<QRectF> labels;
            for (const QString& text : {title, QString("1.5K Views"), QString("views: de"),
                                        QString("1,350 Coins"), QString("12.31.1999")})
                labels.push_back(see(text).contentBounds());
            EXPECT_LT(block.bottom() - labels[0].bottom(), 25);
            EXPECT_LT(labels[0].left() - block.left(), 25);
            // The long title must be held to a share of the block. At a width of 600 that is 0.18
            // * 400 = 72 with a picture and 0.35 * 200 = 70 without, so the text gets nearly the
            // same room in both.
            EXPECT_LE(labels[0].height(), (address ? 0.18 : 0.35) * block.height() + 0.01);
            for (size_t index = 1; index < labels.size(); ++index) {
                EXPECT_NEAR(labels[index].left(), labels[0].left(), 0.01);
                // y grows downwards, so a label that lies higher has its bottom at a smaller value
                // than the top of the one below.
                EXPECT_LT(labels[index].bottom(), labels[index - 1].top()) << index;
            }
            EXPECT_GT(labels.back().top(), block.top());
            page.clean();
        }
    }
}

TEST_F(CampaignResults, ARowShowsItsOwnVideoEvenUnderDigitsThatAnEarlierRowDrew) {
    // A row names its thumbnail by random digits, which the same seed draws again, as after a restart.
    const auto thumbnailOf = [this](const QString& address, quint64 seed) {
        rng().reseed(seed);
        const CampaignRecord campaign(
            Json::object({{"title", "My video"}, {"amount", 1000}, {"image_url", address}}));
        auto& row = stage().add<CampaignRow>({.width = 600, .campaign = campaign});
        wait(500);
        Picture shown;
        for (const RoundedRect* shape : all<RoundedRect>(row))
            shown = shape->picture() ? shape->picture() : shown;
        row.clean();
        return shown;
    };
    const auto sameImage = [](const Picture& one, const Picture& other) {
        // Two missing pictures do not count as the same image, so a failed download cannot pass
        // for a match.
        return one && other && one.encode(Picture::Format::Png) == other.encode(Picture::Format::Png);
    };
    const QString moon = sampleAccount(*this, "retrorook").posts().at(0).image_url().value_or("");
    const QString headset = sampleAccount(*this, "circuitsage").posts().at(0).image_url().value_or("");
    constexpr quint64 kSeed = 7;
    // The headset is drawn under seed 8 and the moon under seed 7, which gives each picture a
    // reference under digits of its own.
    const Picture ownHeadset = thumbnailOf(headset, kSeed + 1);
    const Picture ownMoon = thumbnailOf(moon, kSeed);
    ASSERT_FALSE(sameImage(ownMoon, ownHeadset));

    // Seed 7 again, now for the headset: the name already belongs to the moon's picture, which
    // must not be reused.
    const Picture headsetAfterMoon = thumbnailOf(headset, kSeed);
    EXPECT_EQ(headsetAfterMoon.name(), ownMoon.name()) << "the digits are drawn again";
    EXPECT_TRUE(sameImage(headsetAfterMoon, ownHeadset));

    // Seed 8 yields the name under which the headset was first loaded. With the moon's download
    // failing, that earlier picture must not step in.
    sandbox().inject("picture", Fault::error(404).once());
    EXPECT_FALSE(sameImage(thumbnailOf(moon, kSeed + 1), ownHeadset))
        << "a failed download shows no earlier row's picture";
}

TEST_F(CampaignResults, TheGiftIsClaimedEvenAfterLeavingAndShownOnlyWhenGranted) {
    sandbox().inject("freebie", Fault::error(500).once());
    for (const bool isGranted : {false, true}) {
        // The page is removed at once, so the claim has to outlive it. The first claim fails and
        // leaves the gift unused, which is why the second visit may claim it again.
        open().clean();
        wait(1500);
        EXPECT_EQ(sees("First campaign completed!"), isGranted);
        EXPECT_EQ(saveFile().freebie2_used(), isGranted);
    }
    EXPECT_EQ(saveFile().coins(), 1000);
}

TEST_F(CampaignResults, TheTitleOpensOnlyWebAddresses) {
    for (const char* link :
         {"mailto:someone@example.com", "file:///etc/passwd", "https://example.com/watch?v=a"}) {
        // An order that was not good earns no gift, so no gift message gets in the way of the tap.
        auto& page = open(Json::object({{"promotion_url", link}, {"good_order", false}}));
        tap("My video");
        page.clean();
    }
    EXPECT_EQ(shell().opened, QStringList{"https://example.com/watch?v=a"});
}

TEST_F(CampaignResults, ARecordWithoutAnythingCanStillBeShown) {
    // The failing request keeps the list as it was passed in: a current record without members,
    // and a history that is an object instead of a list.
    sandbox().inject("get_campaigns", Fault::error(500));
    present<overlay_adCampaigns>(
        stage().top(), {.campaigns = CampaignLists(Json::parse(R"({"current": [{}], "history": {}})"))});
    wait(500);
    tap("0 of 0");
    see("~no data~");
    see("PENDING FINAL RESULTS");
    EXPECT_TRUE(all<card_animateAdStats>().empty());
    // Neither the failed answer nor the lists handed to the page may end up in the save file.
    EXPECT_FALSE(storedCampaigns());
}

TEST_F(CampaignResults, AListThatWasClosedStoresNoLateAnswer) {
    sandbox().inject("get_campaigns", Fault::hold());
    present<overlay_adCampaigns>(stage().top(), {});
    wait(500);
    see("-- none --");
    back();
    wait(500);
    sandbox().release();
    wait(200);
    EXPECT_FALSE(storedCampaigns());
}

TEST_F(CampaignResults, PagesThatShowCampaignsIgnoreASwipeAndCloseByTheBackKey) {
    // std::ref keeps the reference: a lambda without a declared return type would otherwise return
    // the page by value.
    const std::pair<std::function<Overlay&()>, const char*> pages[] = {
        {[] { return std::ref<Overlay>(present<overlay_adCampaigns>(stage().top(), {})); }, "-- none --"},
        {[] { return std::ref<Overlay>(open()); }, "My video"},
        {[] { return std::ref<Overlay>(present<overlay_adExplain>(stage().top(), {})); }, "The Trend:"},
    };
    for (const auto& [make, text] : pages) {
        // Held weakly because the back key may destroy the page; isInPlace tests the handle before
        // it touches the page.
        const Weak<Overlay> page = make();
        wait(500);
        const QPointF home = page->position();
        const auto isInPlace = [&] { return page && page->isVisible() && page->position() == home; };
        // One swipe starts on the text and one near the top. The 250 is well beyond the 110 that
        // closes an order page.
        for (const QPointF start : {see(text).contentBounds().center(), QPointF(450, 50)}) {
            drag(start, start + QPointF(250, 0));
            wait(500);
            EXPECT_TRUE(isInPlace()) << text;
        }
        back();
        wait(500);
        EXPECT_FALSE(isInPlace()) << text;
        page.clean();
    }
}

TEST_F(CampaignResults, TheExplainerScrollsItsFirstHeadingUnderTheBackButton) {
    present<overlay_adExplain>(stage().top(), {});
    wait(500);
    const Node& heading = see("Why Vistaloom for YouTube?");
    // Stored as a number, since the heading's bounds are read again after it has moved.
    const double top = heading.contentBounds().top();
    const QRectF button = find<QV_BackButton>().contentBounds();
    EXPECT_GT(top, button.bottom());
    const QPointF start = see("The worlds most visited site").contentBounds().center();
    drag(start, start - QPointF(0, 300));
    wait(500);
    EXPECT_LT(heading.contentBounds().top(), top - 250);
    EXPECT_EQ(find<QV_BackButton>().contentBounds(), button);
}

TEST_F(CampaignResults, ARefundInTheListBringsTheBalanceOnce) {
    // The backend already holds the coins that came back; the app's copy does not.
    sandbox().setCoins(1900);
    const auto listWith = [this](const char* history) {
        sandbox().inject("get_campaigns", Fault::edit([history](const Json& data) {
                             data.set("history", Json::parse(history));
                         }));
        auto& list = present<overlay_adCampaigns>(stage().top(), {});
        wait(500);
        list.clean();
        // The count runs on over the whole test, so the expected values 0, 1, 1, 2 mean that the
        // second and the fourth list caused a request.
        return sandbox().requests("get_person").size();
    };
    EXPECT_EQ(listWith(R"([{"id": 1, "good_order": true}])"), 0u) << "a delivery brings nothing back";
    EXPECT_EQ(saveFile().coins(), 500);
    EXPECT_EQ(listWith(R"([{"id": 2, "good_order": false, "order_status": "SHOCKING"}])"), 1u);
    EXPECT_EQ(saveFile().coins(), 1900);
    EXPECT_EQ(listWith(R"([{"id": 2, "good_order": false, "order_status": "SHOCKING"}])"), 1u)
        << "a refund is asked about once";
    // A good order can bring coins back as well: its status text carries a partial refund of 40.
    EXPECT_EQ(listWith(R"([{"id": 3, "good_order": true, "order_status": "{\"ref\": 40}"}])"), 2u);
}

TEST_F(CampaignResults, AnEmptyCardSparklesForARichUserOnceItWaitsNoMore) {
    // The limit lies above 1000 coins: 1000 is too few and 1001 suffices, but not while the card
    // is marked fromLocal.
    for (const auto& [coins, fromLocal, sparkles] :
         {std::tuple{1000, false, false}, {1001, true, false}, {1001, false, true}}) {
        saveFile().setCoins(coins);
        auto& card = stage().add<card_adCampaign>({.fromLocal = fromLocal});
        wait(6000);
        EXPECT_EQ(all<Twinkle>().size(), size_t(sparkles));
        // It leans as the Home teaser's streak does.
        for (const LightSweep* sweep : all<LightSweep>(card)) {
            for (const Image* streak : all<Image>(*sweep))
                EXPECT_EQ(streak->rotation(), 45);
        }
        // The height is the same with and without the sparkle.
        EXPECT_EQ(card.height(), 85);
        card.clean();
    }
}

}  // namespace
}  // namespace vl
