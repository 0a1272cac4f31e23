/*
 * Checks when scores and achievements reach the local game service: after a sign-in, and on a
 * supported store. Each test changes the local service or the store before it builds the network
 * object, then lets virtual time pass where sign-in or answers need it.
 */
#include "services/game_network.h"

#include "support/test_core.h"

namespace vl {
namespace {

TEST(GameNetwork, ReportsOnlyOnceSignedIn) {
    const TestCore app;
    localGames().initSucceeds = false;
    QV_GameNetwork network;
    app.wait(200);
    // Reported while signed out, this is dropped and not kept for later: its callback must not
    // run, and "early" is missing from the unlocked list below.
    network.reportAchievement("early", [](bool) { ADD_FAILURE(); });

    localGames().initSucceeds = true;
    // The start event brings another sign-in attempt, which now succeeds.
    device().system.dispatch(SystemEvent::applicationStart);
    app.wait(200);
    bool answered = false;
    network.reportScore(42, "best", [&](bool succeeded) { answered = succeeded; });
    network.reportAchievement("late");
    app.wait(200);

    EXPECT_TRUE(network.isConnected());
    EXPECT_TRUE(answered);
    EXPECT_EQ(localGames().scores["best"], 42);
    EXPECT_EQ(localGames().unlocked, QStringList{"late"});
}

TEST(GameNetwork, OnAnotherStoreItSaysSoAndDoesNothing) {
    const TestCore app;
    setup().DEVICE_STORE = "amazon";
    QV_GameNetwork network;
    network.reportScore(1, "best");
    network.showLeaderboards();
    network.showAchievments();

    EXPECT_EQ(app.kitAlerts.at(0).message, "This device (amazon) is not supported.");
    EXPECT_FALSE(network.isConnected());
    EXPECT_TRUE(localGames().shown.empty());
}

}  // namespace
}  // namespace vl
