/*
 * Drives the free coins sheet and the consent step before ads through taps and typing, with a
 * sandbox answering the app's requests. openSheet() places a fresh card on an empty stage and
 * opens the sheet from it, and tests then check the visible texts, the app's saved balance and the
 * requests that the sandbox received. Faults put into the sandbox beforehand make chosen requests
 * fail, wait or answer differently. The waits between steps matter, because the next text can only
 * be tapped once it is shown.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/metrics.h"
#include "drive/driver.h"
#include "drive/sample_accounts.h"
#include "kit/texts/rolling_numbers.h"
#include "platform/plugins/ad_network.h"
#include "platform/plugins/consent_service.h"
#include "platform/shell.h"
#include "screens/campaigns/card_allcoins.h"
#include "screens/campaigns/free_coins_sheet.h"
#include "screens/campaigns/overlay_adInfo.h"
#include "screens/campaigns/overlay_addEmail.h"
#include "support/printers.h"

namespace vl {
namespace {

class FreeCoins : public testing::Test, public Driver {
protected:
    FreeCoins() : Driver({.start = Start::EmptyStage}) { wait(100); }

    void openSheet() {
        // Removes the card of an earlier call, so that a test can open the sheet again after
        // changing what it offers.
        bar.clean();
        bar = stage().add<card_allcoins>({}).at(metrics().centre());
        tapAndWait("CLICK HERE");
    }

    void tapAndWait(const QString& name) {
        tap(name);
        wait(700);
    }

    void submit(const QString& text) {
        find<overlay_addEmail>().show_keyboard();
        // The field may still hold the previous entry, which would otherwise run into the new
        // text.
        eraseText();
        type(text);
        enter();
        wait(700);
    }

    Weak<Node> bar;
};

TEST_F(FreeCoins, TheSheetOffersOnlyWhatCanStillBeEarned) {
    openSheet();
    EXPECT_EQ(find<FreeCoinsSheet>().panel().height(), 340);

    saveFile().setSettings(Json::object());
    saveFile().json().remove("freebie_used");
    localAds().isSwitchedOn = false;
    openSheet();
    // Without settings and with ads switched off the sheet is shorter by 160.
    EXPECT_EQ(find<FreeCoinsSheet>().panel().height(), 180);
    tapAndWait("for 4 coins");
    // The tap asks for ads to be requested and earns nothing, so there is nothing to collect.
    see("Ads requested");
    EXPECT_FALSE(sees("COLLECT COINS!"));
}

TEST_F(FreeCoins, TheCounterGrowsWithTheBalance) {
    // The backend and the app each keep a balance, and both must start at the same value for the
    // sum to come out right.
    sandbox().setCoins(99'995);
    saveFile().setCoins(99'995);
    openSheet();
    tap("WATCH A VIDEO");
    waitFor("COLLECT COINS!");
    wait(500);
    // The 10 coins are already earned, but the counter moves only when they are collected.
    EXPECT_EQ(find<Odometer>().description(), "99,995");
    tapAndWait("COLLECT COINS!");
    EXPECT_EQ(find<Odometer>().description(), "100,005");
    tap(QPointF(20, 20));
    see("100005");
}

TEST_F(FreeCoins, AnInvitationCanBeCollectedOnlyWhenItWasGranted) {
    openSheet();
    // Only the first claim fails, so the first round must leave the invitation unused and the
    // second can grant it.
    sandbox().inject("freebie", Fault::error(500).once());
    for (const bool isGranted : {false, true}) {
        tapAndWait("TEXT 3 FRIENDS");
        tapAndWait("YES, I DO");
        wait(1500);
        EXPECT_EQ(sees("Thank you!"), isGranted);
        EXPECT_EQ(saveFile().freebie_used(), isGranted);
        EXPECT_FALSE(!isGranted && sees("COLLECT COINS!"));
    }
    // Messages are not available here, so the invitation goes out by mail.
    EXPECT_TRUE(shell().opened.last().startsWith("mailto:?subject="));
    tapAndWait("Close");
    tapAndWait("COLLECT COINS!");
    EXPECT_FALSE(sees("TEXT 3 FRIENDS"));
    // The invitation adds 100 coins to the first 500.
    see("600");
}

TEST_F(FreeCoins, TheInvitationGiftOutlivesTheSheet) {
    shell().hasMessages = true;
    openSheet();
    tapAndWait("TEXT 3 FRIENDS");
    tapAndWait("YES, I DO");
    // The sheet goes away with its card while the claim is still under way; the thanks must appear
    // all the same.
    bar.clean();
    waitFor("Thank you!");
    EXPECT_EQ(shell().messages.size(), 1);
    EXPECT_TRUE(saveFile().freebie_used());
}

TEST_F(FreeCoins, AFailedTokenRequestLeavesTheAddressPendingUntilRestart) {
    openSheet();
    tapAndWait("ADD YOUR EMAIL");
    sandbox().inject("email_token", Fault::error(400, "No such mailbox"));
    submit("a@b.c");
    // An address with a one-letter ending is turned down by the app itself, before any request is
    // sent.
    EXPECT_TRUE(sandbox().requests("email_token").empty());
    submit("a@b.co");
    see("No such mailbox");
    tapAndWait("Ok");
    see("Enter your email");
    back();
    wait(500);

    // The address was kept although no token was sent, so the sheet now asks for verification.
    // Restart drops it and brings back the first step.
    tapAndWait("VERIFY EMAIL");
    see("Enter the token");
    tapAndWait("Restart");
    back();
    wait(500);
    see("ADD YOUR EMAIL");
}

TEST_F(FreeCoins, AWrongTokenEarnsNothingAndALateVerificationStillCounts) {
    openSheet();
    tapAndWait("ADD YOUR EMAIL");
    submit("a@b.co");
    tapAndWait("Ok");
    submit("1");
    see("That token is not correct.");
    tapAndWait("Ok");
    // The address stays pending after a wrong token, so the user can try again.
    EXPECT_EQ(saveFile().tempEmail(), "a@b.co");

    sandbox().inject("email_verify", Fault::hold());
    submit(sandbox().emailToken());
    // The card is removed while the answer is held, so it arrives with no sheet left to receive
    // it.
    bar.clean();
    sandbox().release();
    waitFor("Successfully Verified Email");
    EXPECT_FALSE(saveFile().tempEmail());
    // 500 coins and 150 for the verified address.
    EXPECT_EQ(saveFile().coins(), 650);
}

TEST_F(FreeCoins, OnlyAGiftGivenAsANumberIsAnnounced) {
    openSheet();
    tapAndWait("ADD YOUR EMAIL");
    submit("a@b.co");
    tapAndWait("Ok");
    // The gift arrives as text instead of a number, so the plain message without a gift is
    // expected.
    sandbox().inject("email_verify", Fault::edit([](const Json& data) { data.set("gift", "150"); }));
    submit(sandbox().emailToken());
    see("Successfully Updated Email");
    EXPECT_FALSE(sees("Successfully Verified Email"));
}

class TrackingConsent : public testing::Test, public Driver {
protected:
    // With the store set to apple, consent has to be asked for before ads start.
    TrackingConsent()
        : Driver({.start = Start::EmptyStage, .settings = Json::object({{"DEVICE_STORE", "apple"}})}) {}

    void openTerms() {
        present<overlay_adInfo>(stage().top(), {.profile = sampleAccount(*this, "circuitsage")});
    }
};

TEST_F(TrackingConsent, AdsStartOnlyOnceTheUserHasAnswered) {
    openTerms();
    wait(33);
    EXPECT_EQ(localConsent().requests, 1);
    EXPECT_FALSE(QVG().Ads) << "asking is not yet answering";
    wait(100);
    EXPECT_TRUE(QVG().Ads);
    // Still one request: the answer starts the ads without asking a second time.
    EXPECT_EQ(localConsent().requests, 1);
    EXPECT_FALSE(sees("Personalized Ads"));
}

TEST_F(TrackingConsent, TheExplanationOfARefusalShowsOverThePageThatAsked) {
    // A refusal does not keep the ads from starting, but it brings up an explanation that has to
    // be dismissed.
    localConsent().current = "denied";
    openTerms();
    wait(700);
    EXPECT_TRUE(QVG().Ads);
    see("Personalized Ads");
    tap("Ok");
    wait(300);
    EXPECT_FALSE(sees("Personalized Ads"));
    EXPECT_TRUE(saveFile().ATTAsked());
}

}  // namespace
}  // namespace vl
