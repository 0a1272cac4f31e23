/*
 * Checks what the sandbox backend answers to signed API calls and how those calls change coins,
 * messages, campaigns, alerts, goals and tracked accounts. Tests send requests through the
 * fixture's post() and get(), which sign them for the current user and edition, and compare the
 * JSON replies with figures worked out by hand or taken from other replies. Time stands still
 * until a test adds seconds to now, so growth and deadlines can be predicted exactly. Several
 * tests also steer the box directly, and the calls that follow must show the effect.
 */
#include "fixture.h"

namespace vl::sandbox {
namespace {

// Every test gets a new home directory, so its user begins with the 500 coins on which the
// expected balances are built.
class Calling : public SandboxTest {
protected:
    /// Gains exactly 100 subscribers a day.
    void addAda() {
        box->addChannel({.handle = "ada", .title = "Ada", .followers = 1000, .followersPerDay = 100});
    }

    // Orders views for one of blinkclips' videos. The link is looked up first, so one order takes
    // two signed calls. video is an index into user_posts, where 2 is a restricted video that the
    // backend refuses.
    Json order(double amount, double coins, size_t video = 0) {
        const Json posts = post("apis/info/", {{"username", "blinkclips"}})["data"]["user_posts"];
        return post("apis/person/campaigns/", {{"mode", "views"},
                                               {"amount", amount},
                                               {"coins", coins},
                                               {"promotion_url", posts.at(video)["link"]}});
    }

    Json campaigns() { return get("apis/person/campaigns/")["data"]; }
};

TEST_F(Calling, ChecksTheRequestsSignatureAndSignsItsReply) {
    // The reply is signed over the user, the balance and the word nil, followed by the secret, so
    // a balance of 500 contributes 500nil.
    EXPECT_EQ(get("apis/person/")["data"]["signature"],
              Json(sha1(user + "500nil" + settings.signing_secret)));

    for (const char* key :
         {"user_id", "call_cnt", "coins", "amount", "mode", "mod4", "mod5", "mod6", "signature"}) {
        // The field is changed after signing, so the signature no longer fits the request. A fresh
        // request is signed in each round because set() changes the object in place.
        const Json tampered = sign(Json::object());
        tampered.set(key, 77);
        EXPECT_EQ(postText("apis/video/end/", tampered.encode())["error"]["code"], Json(403)) << key;
    }
    // An accepted video/end pays 10 coins, so an unchanged 500 shows that the refused calls paid
    // nothing.
    EXPECT_EQ(box->coins(), 500);
}

TEST_F(Calling, RefusesOnlyACountThatHasChangedCoinsBefore) {
    const auto withCount = [&](int count, const char* path) {
        // sign() raises callCount before using it, so the stored value is one less than the count
        // to be sent.
        callCount = count - 1;
        return post(path);
    };
    EXPECT_TRUE(withCount(41, "apis/video/start/").contains("data"));
    // 7 is below the 41 already seen but is accepted, because no coins have changed under it yet.
    // Using it again on video/start is fine too; only its second use on video/end is refused.
    EXPECT_TRUE(withCount(7, "apis/video/end/").contains("data"));
    EXPECT_TRUE(withCount(7, "apis/video/start/").contains("data"));
    // The refusal names the highest count seen, 41, and not the repeated 7.
    EXPECT_EQ(withCount(7, "apis/video/end/")["error"]["call_count"], Json(41));
    restart();
    // The count that changed coins survives the restart, while the 41 that changed none does not,
    // so the refusal now names 7.
    EXPECT_EQ(withCount(7, "apis/video/end/")["error"]["call_count"], Json(7));
    // Three calls went to video/end and one was paid: 500 + 10.
    EXPECT_EQ(box->coins(), 510);
}

TEST_F(Calling, SteeringBeforeTheFirstCallReachesTheFirstUserOnly) {
    // No user has called yet, so the balance and the message wait for whoever calls first.
    box->setCoins(7);
    box->postAsSupport("Welcome");
    const Json message = get("apis/msg/")["data"]["inbox"].at(0);
    EXPECT_EQ(message["recipient_id"], Json(user));
    EXPECT_FALSE(message.contains("read_at"));
    EXPECT_EQ(post("apis/msg/read/", {{"id", message["id"]}})["data"]["inbox"].at(0)["read_at"], Json(now));
    EXPECT_EQ(post("apis/msg/", {{"body", "Thanks"}})["data"]["inbox"].at(1)["sender_id"], Json(user));
    EXPECT_EQ(box->coins(), 7);

    // The second user starts with the usual 500 coins, not with the 7 set above.
    user = "someone else";
    EXPECT_EQ(post("apis/person/")["data"]["coins"], Json(500));
}

TEST_F(Calling, PaysWhatItsSettingsPromiseAndEachGiftOnce) {
    // The expected sums are built from the amounts that the backend itself announces, so they
    // follow the settings.
    const Json promised = post("apis/person/")["data"]["settings"];
    const auto amount = [&](const char* key) { return *promised[key].number(); };
    box->setCoins(0);
    for (int video = 0; video < 10; ++video)
        post("apis/video/end/");
    // Ten videos earn ten single payments, and each of the two bonuses once.
    EXPECT_EQ(box->coins(), 10 * amount("ad_coins") + amount("ad_bonus1") + amount("ad_bonus2"));

    box->setCoins(0);
    // The first round claims each gift for the first time and gets 201; the second repeats the
    // claims, gets 200 and must add no coins.
    for (const int status : {201, 200}) {
        EXPECT_EQ(post("apis/freebie/")["http_status"], Json(status));
        EXPECT_EQ(post("apis/freebie/", {{"freebie_type", 1}})["http_status"], Json(status));

        post("apis/person/email/token/", {{"email", "a@b.example"}});
        // A wrong token is refused but does not use up the right one, which is accepted straight
        // afterwards.
        EXPECT_TRUE(
            post("apis/person/email/verify/", {{"email", "a@b.example"}, {"token", "1"}}).contains("error"));
        const Json verified =
            post("apis/person/email/verify/", {{"email", "a@b.example"}, {"token", box->emailToken()}});
        EXPECT_EQ(verified["data"]["gift"], Json(status == 201 ? amount("email_bonus") : 0));
    }
    // The 500 is what the claim with freebie_type 1 pays. Any gift paid twice would push the
    // balance above this sum.
    EXPECT_EQ(box->coins(), amount("freebie_amount") + 500 + amount("email_bonus"));
}

TEST_F(Calling, CountsOneSuggestionForEachUser) {
    const auto suggest = [&] {
        return post("apis/msg/", {{"msg_type", 3}, {"body", R"({"id":"retrorook"})"}})["data"];
    };
    EXPECT_EQ(suggest()["message_sent"], Json(true));
    EXPECT_EQ(suggest()["message_sent"], Json(false));
    user = "someone else";
    suggest();
    // Three suggestions were sent, but the first user's second one does not count, which leaves
    // one for each of two users.
    EXPECT_EQ(get("apis/profile/", {{"username", "retrorook"}})["data"]["fame_count"], Json(2));
}

TEST_F(Calling, RefusesAnOrderThatIsUnderpricedUnaffordableOrRestricted) {
    // In turn, 100 coins are too few for 250 views, 900 coins exceed the balance of 500, and video
    // 2 is restricted.
    for (const Json& reply : {order(250, 100), order(1000, 900), order(100, 100, 2)})
        EXPECT_EQ(reply["error"]["code"], Json(406));
    EXPECT_EQ(box->coins(), 500);
    EXPECT_EQ(campaigns()["current"].size(), 0u);
}

TEST_F(Calling, ACampaignRunsItsCourseOrIsRefunded) {
    const Json placed = order(250, 250)["data"];
    EXPECT_EQ(placed["coins"], Json(250));
    EXPECT_EQ(placed["current"].at(0)["order_status"], Json(0));
    // The first step takes the order from status 0 to -1, and the second brings 125 of its 250
    // views.
    box->advanceCampaign();
    EXPECT_EQ(campaigns()["current"].at(0)["order_status"], Json(-1));
    box->advanceCampaign();
    EXPECT_EQ(campaigns()["current"].at(0)["ad_views"], Json(125));

    now += 2 * kMinute;
    // This order takes the balance from 250 to 150, and its rejection brings it back to 250. The
    // coins of the first campaign stay spent.
    order(100, 100);
    box->rejectCampaign("SHOCKING");
    const Json history = campaigns()["history"];
    EXPECT_EQ(history.at(0)["order_status"], Json("SHOCKING"));
    EXPECT_EQ(history.at(0)["good_order"], Json(false));
    EXPECT_EQ(history.at(1)["good_order"], Json(true));
    // The newest order comes first, so entry 1 is the first campaign. A missing end is read as
    // now, which is later than the limit and fails the check.
    EXPECT_LE(history.at(1)["promotion_end"].number().value_or(now), now - 6 * kHour);
    EXPECT_EQ(box->coins(), 250);
}

TEST_F(Calling, AnAlertFiresWhenItComesTrueUnlessItIsSwitchedOff) {
    addAda();
    const auto alertAt = [&](double threshold) {
        const Json lists = post("apis/person/events/", {{"username", "ada"},
                                                        {"style", 1},
                                                        {"this", "followers"},
                                                        {"action", ">="},
                                                        {"threshold", threshold},
                                                        {"repeat", false}});
        // A new alert is added at the end of the current list, so the last entry is the one just
        // made.
        return lists["data"]["current"].items().back();
    };
    EXPECT_EQ(alertAt(1200)["description"], Json("The next time Ada reaches 1,200 subscribers"));
    const Json muted = alertAt(1250)["id"];
    post("apis/person/events/", {{"event_id", muted}, {"enabled", false}});

    // Ada has 1,100 subscribers after this day, short of both thresholds. Two days later she has
    // 1,300, past 1,200 and 1,250, yet only the alert that is still switched on may enter the
    // history.
    now += kDay;
    EXPECT_EQ(get("apis/person/events/")["data"]["history"].size(), 0u);
    now += 2 * kDay;
    const Json lists = post("apis/person/events/delete/", {{"event_id", muted}})["data"];
    ASSERT_EQ(lists["history"].size(), 1u);
    EXPECT_EQ(lists["history"].at(0)["description"], Json("Ada reaches 1,200 subscribers"));
    // Two alerts were made and the muted one is deleted, so the entry left is the one that fired.
    // It does not repeat, so it is now switched off.
    ASSERT_EQ(lists["current"].size(), 1u);
    EXPECT_EQ(lists["current"].at(0)["enabled"], Json(false));
}

TEST_F(Calling, AGoalKeepsItsStartWhenEditedAndEndsAtItsDeadline) {
    addAda();
    const qint64 start = now;
    // An empty id creates a goal, while the id of an existing goal edits it.
    const auto save = [&](const Json& id, qint64 span, const Json& monetizable) {
        return post("apis/person/events/", {{"event_id", id},
                                            {"username", "ada"},
                                            {"style", 3},
                                            {"this", "followers"},
                                            {"action", ">="},
                                            {"threshold", 9000},
                                            {"time_span", span},
                                            {"monetizable", monetizable}})["data"]["current"]
            .at(0);
    };
    const Json id = save({}, 30 * kDay, true)["id"];
    now += 2 * kDay;
    // Ada has 1,200 subscribers by now. The edit keeps 1,000 as the starting value, counts the
    // seven days from the start and not from the edit, and leaves monetizable as it was because
    // the field is sent empty.
    const Json edited = save(id, 7 * kDay, {});
    EXPECT_EQ(edited["initial_val"], Json(1000));
    EXPECT_EQ(edited["last_val"], Json(1200));
    EXPECT_EQ(edited["deadline"], Json(start + 7 * kDay));
    EXPECT_EQ(edited["monetizable"], Json(true));
    EXPECT_EQ(edited["enabled"], Json(true));

    // Day 22 lies past the deadline on day 7, so the goal stops at 1,000 + 7 * 100 = 1,700
    // although Ada now has 3,200.
    now += 20 * kDay;
    const Json ended = get("apis/profile/", {{"username", "ada"}})["data"]["events"]["current"].at(0);
    EXPECT_EQ(ended["enabled"], Json(false));
    EXPECT_EQ(ended["last_val"], Json(1700));
}

TEST_F(Calling, ATrackedAccountHasParallelHistoriesThatEndAtItsPresentFigures) {
    const auto topPosts = [&] {
        return post("apis/info/", {{"username", "circuitsage"}})["data"]["top_posts"];
    };
    EXPECT_TRUE(topPosts().isAbsent());
    EXPECT_EQ(post("apis/promote/", {{"username", "caskandbarrel"}})["error"]["code"], Json(406));
    post("apis/promote/", {{"username", "circuitsage"}});
    // The @ and the capitals are another spelling of the account already tracked, so the list must
    // still hold one entry.
    post("apis/promote/", {{"username", "@CircuitSage"}});
    EXPECT_GT(topPosts().size(), 0u);

    const Json promotions = get("apis/promote/")["data"]["promotions"];
    ASSERT_EQ(promotions.size(), 1u);
    const Json tracked = promotions.at(0);
    for (const char* name : {"stats", "stats2", "stats3", "stats4", "stats5"}) {
        const Json range = tracked[name];
        for (const char* key :
             {"followers", "posts", "channelviews", "val_max", "per_year", "interest", "strength"}) {
            // Each series has as many points as meta.amt says, newest first. Point 0 repeats the
            // present figure, which is kept under metrics or else under insight, and point 1 lies
            // in the past.
            EXPECT_EQ(Json(range[key].size()), range["meta"]["amt"]) << name << key;
            EXPECT_EQ(range[key].at(0)["y"],
                      tracked[tracked["metrics"].contains(key) ? "metrics" : "insight"][key]);
            EXPECT_LT(range[key].at(1)["x"].number(), now);
        }
    }

    post("apis/untrack/", {{"username", tracked["id"]}});
    EXPECT_EQ(get("apis/promote/")["data"]["promotions"].size(), 0u);
}

TEST_F(Calling, TodaysChangeIsWhatTheRecentPostsGainedSinceTheDayOldSnapshot) {
    const QStringList handles = {"circuitsage", "blinkclips", "vlogsbyvince", "quietkoala"};
    for (const QString& handle : handles)
        post("apis/promote/", {{"username", handle}});

    // Over a fortnight some account posts a video, which the snapshot does not hold.
    for (int day = 0; day < 14; ++day, now += 86'400 + 3'600) {
        const Json promotions = get("apis/promote/")["data"]["promotions"];
        ASSERT_EQ(promotions.size(), size_t(handles.size()));
        for (const Json& tracked : promotions.items()) {
            const Json record = post("apis/info/", {{"username", tracked["id"]}})["data"];
            double gain = 0;
            for (const Json& item : record["user_posts"].items()) {
                // A video that is missing from the snapshot has nothing to be compared with and is
                // skipped. Views going from 400 to 450 add 50, while a new video with 90 views
                // adds nothing.
                const auto then = record["old"]["posts"][*item["id"].text()]["metrics"]["views"].number();
                if (then)
                    gain += *item["metrics"]["views"].number() - *then;
            }
            // An absent note counts as a change of 0.
            EXPECT_EQ(tracked["changes"]["note"]["value"].number().value_or(0), gain)
                << tracked["id"].text()->toStdString() << " on day " << day;
        }
    }
}

TEST_F(Calling, EveryListedAccountCanBeLookedUpInItsEdition) {
    for (const char* code : {"lumetta", "hubreth"}) {
        // sign() sends edition as game_name, so this assignment is enough to switch every later
        // call.
        edition = code;
        const Json lists = get("apis/collections/")["data"];
        for (const Json& summary :
             {lists["users"].at(0)["user"], post("apis/person/")["data"]["trending"].at(0),
              get("apis/topposts/")["data"]["topposts"].at(0), get("apis/head2head/")["data"]["profile2"]}) {
            const Json item = get("apis/trending/item/", {{"username", summary["username"]}})["data"]["item"];
            EXPECT_EQ(item["user_posts"].size(), 15u);
            EXPECT_EQ(item["username"], summary["username"]);
            // Usernames in lumetta are channel ids that begin with UC, and those of the other
            // edition must not look like that.
            EXPECT_EQ(summary["username"].text()->startsWith("UC"), edition == "lumetta");
        }
    }
    EXPECT_EQ(post("apis/info/", {{"username", "nobody"}})["error"]["message"], Json("Account not found."));
}

}  // namespace
}  // namespace vl::sandbox
