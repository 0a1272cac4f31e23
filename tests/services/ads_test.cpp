/*
 * Plays ads through QV_Ads on the local ad network while a scripted HTTP network records the
 * reports sent to the backend. The fixture puts that network in before the runtime is built and
 * registers its own api_connection, so a test can count requests without any being answered.
 */
#include "services/ads.h"

#include "data/backend/api_connection.h"
#include "platform/plugins/ad_network.h"
#include "support/scripted_http.h"
#include "support/test_core.h"

namespace vl {
namespace {

class AdsTest : public testing::Test {
protected:
    AdsTest() { QVG().API = &api; }

    // Matches by part of the address, so an empty name counts the requests of every kind.
    size_t reports(const QString& what) const {
        return ScriptedHttp::current().sent("apis/video/" + what).size();
    }

    TestCore app{{.adjust = ScriptedHttp::install}};
    api_connection api;
};

TEST_F(AdsTest, TheStandInHasNoVideoUnlessItIsSwitchedOn) {
    QV_Ads ads;
    EXPECT_FALSE(ads.playVideoAd([] {}));
    localAds().isSwitchedOn = true;
    EXPECT_FALSE(ads.playInterstitialAd([] {}));
    EXPECT_FALSE(QVG().afterAdClosed);
    EXPECT_EQ(reports(""), 0u);
}

TEST_F(AdsTest, AVideoIsReportedAndItsCallbackRunsOnceBeforeTheEnd) {
    localAds().isSwitchedOn = true;
    QStringList phases;
    QV_Ads ads({.callBack = [&](const QString& phase) { phases << phase; }});
    app.wait(kFrameMs);
    std::vector<size_t> endsAtCallback;

    // The callback notes how many end reports exist when it runs. A result of {0} therefore proves
    // both that it ran once and that it ran before the first end report.
    ASSERT_TRUE(ads.playVideoAd([&] { endsAtCallback.push_back(reports("end")); }));
    EXPECT_THAT(app.nativeTexts(), testing::Contains("Stand-in for a video ad"));
    EXPECT_EQ(reports("start"), 1u);
    app.wait(LocalAds::kVideoSeconds * 1000 + 200);
    EXPECT_THAT(app.nativeTexts(), testing::IsEmpty());
    localAds().report({AdEvent::Kind::Closed, AdType::RewardedVideo, "again"});
    localAds().report({AdEvent::Kind::Closed, AdType::Interstitial, "other"});

    EXPECT_EQ(endsAtCallback, std::vector<size_t>{0});
    // One end report comes from the video's own closing and one from "again". The interstitial's
    // closing adds a phase but no report.
    EXPECT_EQ(reports("end"), 2u);
    EXPECT_EQ(phases, (QStringList{"init", "adStarted", "adClosed", "again", "other"}));
}

TEST(Ads, AStoreWithoutTheFirstProviderTakesTheSecond) {
    Settings settings = testSettings();
    settings.DEVICE_STORE = "amazon";
    const TestCore app({.settings = settings});
    EXPECT_TRUE(QV_Ads().appodeal);
    EXPECT_EQ(localAds().configured->provider, AdNetwork::Provider::Second);
}

}  // namespace
}  // namespace vl
