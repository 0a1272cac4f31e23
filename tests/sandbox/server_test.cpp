/*
 * Checks how the sandbox behaves as a server: what it keeps across restarts, how it treats bad
 * input, and how injected faults and held answers work. Tests use the fixture's box both directly
 * and through runCommand(), then look at replies, at heldRequests() or at files in the home
 * directory. Where an answer is held back, the test first waits until the request has reached the
 * box, and only then moves the clock, aborts or releases.
 */
#include <QFile>
#include <QImage>
#include <QTcpServer>

#include "fixture.h"
#include "sandbox/commands.h"

namespace vl::sandbox {
namespace {

using Serving = SandboxTest;

TEST_F(Serving, KeepsItsPortItsSecretAndTheUsersDataAcrossARestart) {
    post("apis/video/end/");
    post("apis/promote/", {{"username", "circuitsage"}, {"set_events", true}});
    post("apis/msg/", {{"body", "Hello"}});
    const Settings before = settings;

    restart();
    EXPECT_EQ(settings.API_URL, before.API_URL);
    EXPECT_EQ(settings.signing_secret, before.signing_secret);
    const Json tracked = get("apis/promote/")["data"];
    // The 10 coins for the finished video were added to 500 before the restart.
    EXPECT_EQ(tracked["coins"], Json(510));
    EXPECT_EQ(tracked["promotions"].at(0)["nice_name"], Json("Circuit Sage"));
    EXPECT_EQ(get("apis/profile/", {{"username", "circuitsage"}})["data"]["events"]["current"].size(), 4u);
    EXPECT_EQ(get("apis/msg/")["data"]["inbox"].at(0)["body"], Json("Hello"));
    // The settings file contains the signing secret, so group and others must not be able to read
    // it.
    EXPECT_FALSE(QFile::permissions(box->settingsPath()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Serving, MovesWhenItsPortIsTakenUnlessThatPortWasAskedFor) {
    const auto port = quint16(QUrl(box->address()).port());
    // The box has to let go of its port before the other server can take it.
    box.reset();
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, port));

    // A port passed in the options is binding, so the start fails. restart() names none and may
    // move to another.
    EXPECT_THROW(Sandbox({.home = home.path(), .port = port}), Failure);
    restart();
    EXPECT_NE(QUrl(settings.API_URL).port(), port);
    EXPECT_TRUE(post("apis/person/").contains("data"));
}

TEST_F(Serving, DoesNotOverwriteAStateFileThatItCannotRead) {
    QFile state(home.filePath("sandbox_state.json"));
    // Cutting the file to 20 bytes leaves it unreadable as a state. Neither the closing of the old
    // box nor the failed start may write over it.
    ASSERT_TRUE(state.resize(20));
    EXPECT_THROW(restart(), Failure);
    EXPECT_EQ(state.size(), 20);
}

TEST_F(Serving, AnswersMalformedRequestsWithErrors) {
    // None of these bodies is a signed request. The empty object is valid JSON but still has to
    // get an error.
    for (const char* body : {"", "{\"user_id\":", "[1]", "{}"})
        EXPECT_TRUE(postText("apis/person/", body).contains("error")) << body;
    EXPECT_EQ(post("apis/nothing/")["error"]["code"], Json(404));

    // These requests are signed correctly, so they get past the signature check and the odd values
    // reach the code of each endpoint.
    for (const Json& odd : {Json(), Json(true), Json(-1e300), Json("?"), Json::array({1})}) {
        for (const char* path :
             {"msg/", "person/events/", "person/events/delete/", "person/campaigns/", "promote/", "untrack/",
              "info/", "person/email/verify/", "person/promocode/"}) {
            const Json reply = post(QString("apis/") + path, {{"username", odd},
                                                              {"event_id", odd},
                                                              {"promotion_url", odd},
                                                              {"token", odd},
                                                              {"body", odd},
                                                              {"msg_type", 3}});
            EXPECT_TRUE(reply["error"]["message"].text()) << path;
        }
    }
}

TEST_F(Serving, HoldsAnAnswerBackUntilItIsDueOrReleased) {
    runCommand(*box, "delay feed 3000");
    runCommand(*box, "hold search_page");
    QNetworkReply* delayed = begin("feeds/videos.xml?channel_id=blinkclips");
    QNetworkReply* held = begin("results/?search_query=a%20b");
    // Both requests must have arrived before the clock moves, so that the delay is counted from
    // the present time.
    runUntil([&] { return box->heldRequests().size() == 2; });

    // Two of the 3000 milliseconds' three seconds have passed, so nothing is due yet. One more
    // second frees the feed, while the search page waits for a release.
    now += 2;
    box->tick();
    EXPECT_EQ(box->heldRequests().size(), 2);
    now += 1;
    box->tick();
    EXPECT_EQ(box->heldRequests(), QStringList{"/results/?search_query=a%20b"});
    EXPECT_TRUE(bodyOf(delayed).contains("The Lighthouse Keeper"));

    runCommand(*box, "release");
    EXPECT_TRUE(bodyOf(held).contains("ytInitialData"));
}

TEST_F(Serving, SurvivesACallerWhoGivesUpWaiting) {
    box->inject("*", Fault::hold());
    QNetworkReply* reply = begin("ternix/");
    runUntil([&] { return !box->heldRequests().isEmpty(); });
    reply->abort();
    // The box drops the request once it notices that the connection is gone.
    runUntil([&] { return box->heldRequests().isEmpty(); });

    // Nothing is waiting by now, but this also lifts the hold; otherwise the next fetch would
    // never return.
    box->release();
    EXPECT_TRUE(fetch("ternix/").contains("cross_promotions"));
}

TEST_F(Serving, InjectedFaultsStrikeTheirEndpointOnly) {
    runCommand(*box, "once fail video_end 406 Not today");
    EXPECT_TRUE(post("apis/video/start/").contains("data"));
    EXPECT_EQ(post("apis/video/end/")["error"]["message"], Json("Not today"));
    // The fault was used up by the call before. 510 shows that the failed call paid nothing and
    // this one paid 10.
    EXPECT_EQ(post("apis/video/end/")["data"]["coins"], Json(510));
    // A request that met a fault is recorded too.
    EXPECT_EQ(box->requests("video_end").size(), 2u);

    runCommand(*box, "garble get_messages");
    // The spoiled reply does not parse as JSON, which shows as an absent value.
    EXPECT_TRUE(get("apis/msg/").isAbsent());

    runCommand(*box, "once drop cross_promotions");
    QNetworkReply* dropped = begin("ternix/");
    bodyOf(dropped);
    EXPECT_EQ(dropped->error(), QNetworkReply::RemoteHostClosedError);

    // A command that cannot be understood has to throw, so that a misspelt endpoint does not pass
    // for an installed fault.
    for (const char* nonsense : {"fail get_inf", "delay feed soon", "dance", "advance", "track nobody"})
        EXPECT_THROW(runCommand(*box, nonsense), Failure) << nonsense;
}

TEST_F(Serving, EveryKindOfPictureAddressGivesAPicture) {
    const Json account = post("apis/info/", {{"username", "@nekonote"}})["data"];
    const Json app = Json::parse(fetch("ternix/?game_name=lumetta"))["data"]["cross_promotions"].at(0);
    const Json article = post("apis/person/")["data"]["settings"]["blog"].at(0);

    QSet<QByteArray> distinct;
    for (const Json& address :
         {account["profile_picture"], account["user_posts"].at(0)["image_url"],
          account["user_posts"].at(1)["image_url"], account["deleted_posts"].at(0)["image_url"], app["card"],
          app["card_banner"], article["IMAGE_URL"]}) {
        const QByteArray bytes = fetch(address.text().value_or(""));
        // Data that is not an image gives a width of 0 and fails here.
        EXPECT_GE(QImage::fromData(bytes).width(), 256) << address.encode().data();
        distinct << bytes;
    }
    // Seven addresses must give seven different pictures, so a common placeholder would not pass.
    EXPECT_EQ(distinct.size(), 7);
}

TEST_F(Serving, NoTextCanEndAPagesDataEarly) {
    const QString bio = "a };</script> b";
    box->addChannel({.handle = "tricky", .bio = bio});
    const QByteArray page = fetch("channel/%40tricky/about");
    // 16 is the length of the text searched for, so rest begins with the opening brace.
    const QByteArray rest = page.mid(page.indexOf("ytInitialData = ") + 16);
    // The data is cut at the first closing brace followed by a semicolon, which the bio also
    // contains. Unless the page escapes it, the cut falls inside the bio and the description does
    // not match.
    const Json data = Json::parse(rest.left(rest.indexOf("};") + 1));
    EXPECT_EQ(data["metadata"]["channelMetadataRenderer"]["description"], Json(bio));
}

}  // namespace
}  // namespace vl::sandbox
