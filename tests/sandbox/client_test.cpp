/*
 * Runs the app's own API client against a sandbox and checks what the app makes of the answers.
 * Each test builds a Client, which starts the sandbox, loads its settings file into a TestCore and
 * installs the api in QVG(). A request is started with a callback, settle() turns the event loop
 * until nothing is pending, and then the collected records are compared. Lookups can yield two
 * records, one read from the public page and one from the backend, and several tests require them
 * to agree.
 */
#include <QCoreApplication>

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "data/pages/youtube_video.h"
#include "sandbox/sandbox.h"
#include "support/test_core.h"

namespace vl {
namespace {

/// The app's own client on a sandbox.
struct Client {
    // settingsFor() reads the file that box has written, so box must stay declared before core, as
    // members are built in that order.
    explicit Client(const QString& edition = "lumetta") : core({.settings = settingsFor(edition)}) {
        QVG().API = &api;
    }

    // Runs before the members are destroyed, so QVG() is not left pointing at a dead api. An alert
    // raised anywhere in a test makes it fail here.
    ~Client() {
        EXPECT_THAT(core.kitAlerts, testing::IsEmpty());
        QVG().API = nullptr;
    }

    // Waits without a time limit. The callbacks write into their callers' local variables, so
    // callers must settle before those go out of scope.
    void settle() const {
        while (!device().http().pending().isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    struct Lookup {
        /// What the app made of the public page, in the editions that read one.
        std::optional<AccountRecord> local;
        // Taken from the get_info reply alone; it stays empty if that reply carries no account.
        std::optional<AccountRecord> final;
    };

    Lookup lookUp(const QString& name) {
        Lookup found;
        api.info(api,
                 {.username = name,
                  .localFinish = [&](const std::optional<AccountRecord>& record) { found.local = record; },
                  .onFinish =
                      [&](const ApiReply& reply) {
                          // onFinish can be called for other requests of the same lookup, whose
                          // replies must not replace the record.
                          if (reply.apiName() == "get_info")
                              found.final = reply.account();
                      }});
        settle();
        return found;
    }

    Settings settingsFor(const QString& edition) const {
        Settings settings = Settings::load(box.settingsPath());
        // Everything but the edition comes from the sandbox's file, including the address and the
        // signing secret.
        settings.GAME_NAME = edition;
        return settings;
    }

    QTemporaryDir home;
    // The clock stands still and is given in milliseconds, hence the factor of 1000.
    Sandbox box{{.home = home.path(), .clock = [] { return Runtime::kVirtualStart * 1000; }}};

    TestCore core;
    api_connection api;
};

TEST(AppOnSandbox, EveryEditionFindsAnAccountAndLooksItUp) {
    for (const Edition& edition : allEditions()) {
        SCOPED_TRACE(edition.social_network);
        Client client(edition.code);
        std::vector<SearchResult> rows;
        // An answer without rows leaves the rows of an earlier answer in place.
        client.api.get_search(client.api, "ねこの手 🐾",
                              [&](const SearchAnswer& answer) { rows = answer.rows.value_or(rows); });
        client.settle();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(rows[0].is_verified());
        // Pictures have to come from the sandbox as well, not from an outside host.
        EXPECT_TRUE(rows[0].profile_picture().value_or("").startsWith(client.box.address()));

        const auto [local, final] = client.lookUp(rows[0].id());
        ASSERT_TRUE(final && final->isFitToShow());
        EXPECT_EQ(final->username(), rows[0].id());
        EXPECT_EQ(final->json()["metrics"]["followers"], Json(2'080'000));
        // Only these three networks have a public page that the app reads, so in other editions
        // local must stay empty.
        EXPECT_EQ(local.has_value(),
                  QStringList({"Youtube", "Instagram", "TikTok"}).contains(edition.social_network));
    }
}

// The screen opens on the page's record and is then updated with the backend's; no figure may jump.
TEST(AppOnSandbox, ThePagesAndTheBackendAgree) {
    for (const char* edition : {"lumetta", "brisquel", "cantrel"}) {
        Client client(edition);
        // With get_profile failing, both records must still arrive and agree.
        client.box.inject("get_profile", Fault::error(500));
        for (const char* name : {"circuitsage", "matbakhlayla", "ukeboyollie", "blinkclips"}) {
            SCOPED_TRACE(std::string(edition) + ' ' + name);
            const auto [local, final] = client.lookUp(name);
            ASSERT_TRUE(local && final);
            const Json page = local->json();
            const Json backend = final->json();
            for (const char* key :
                 {"username", "nice_name", "bio", "profile_picture", "is_verified", "tags", "sentiments"})
                EXPECT_EQ(page[key], backend[key]) << key;
            // The page keeps its videos under posts and the backend under user_posts; the second
            // entry of each must be the same video.
            for (const char* key : {"id", "text", "timestamp", "image_url", "metrics"})
                EXPECT_EQ(page["posts"].at(1)[key], backend["user_posts"].at(1)[key]) << key;
            EXPECT_EQ(page["metrics"]["followers"], backend["metrics"]["followers"]);
        }
    }
}

TEST(AppOnSandbox, EachSpecialChannelReadsAsWhatItIs) {
    Client client;
    const std::pair<const char*, const char*> cases[] = {
        {"@lunavesper", "is_artist"},       {"@maskedmaestro", "followers_hidden"},
        {"@freecoinsnow", "is_terminated"}, {"@caskandbarrel", "is_restricted"},
        {"@jazztopic", "is_yt_special"},    {"@quietkoala", "exists"}};
    for (const auto& [name, flag] : cases) {
        const auto [local, final] = client.lookUp(name);
        ASSERT_TRUE(local && final && final->isFitToShow()) << name;
        EXPECT_EQ(local->username(), final->username());
        // The page and the backend must each raise the flag, since either record may be the one on
        // screen.
        EXPECT_TRUE(local->json()[flag].isTruthy() && final->json()[flag].isTruthy()) << name;
    }
    // value() throws if there is no record, so a failed lookup ends the test instead of passing
    // unnoticed.
    EXPECT_EQ(client.lookUp("@vlogsbyvince").local.value().json()["insight"]["dead_lvl"], Json(1));
    EXPECT_TRUE(client.lookUp("@nobody").final.value().isMissing());
}

TEST(AppOnSandbox, TheWatchPageTellsTheShortAndTheRestrictedVideo) {
    Client client;
    const Json posts = client.lookUp("@blinkclips").final.value().json()["user_posts"];
    const auto watch = [&](size_t index) {
        Json video;
        yt::video(client.api, *posts.at(index)["link"].text(),
                  [&](const VideoAnswer& answer) { video = answer.video.value().json(); });
        client.settle();
        return video;
    };
    // The positions are fixed in the sample channel: 0 is an ordinary video, 1 a short of 10
    // seconds and 2 a restricted one.
    EXPECT_EQ(watch(0)["restricted"], Json(false));
    EXPECT_EQ(watch(1)["duration"], Json(10));
    EXPECT_EQ(watch(2)["restricted"], Json(true));
}

TEST(AppOnSandbox, AnOrderThatIsSentAgainWithANewCountIsPaidOnce) {
    Client client;
    const Json video = client.lookUp("@blinkclips").final.value().json()["user_posts"].at(0);
    // The refusal reports 41 as the last count, so the client has to send the order again with 42.
    client.box.inject("edit_campaign", Fault::callCount(41));
    client.api.edit_campaign(client.api, {"views:de", 100, 140, "blinkclips", *video["link"].text()});
    client.settle();
    EXPECT_EQ(client.box.requests("edit_campaign").back().text("call_cnt"), "42");
    // 500 - 140 leaves 360; an order charged twice would leave 220.
    EXPECT_EQ(QVG().saveFile.coins(), 360);
}

}  // namespace
}  // namespace vl
