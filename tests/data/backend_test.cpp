/*
 * Drives the API client against a fake network and checks both directions: how a request is
 * counted and signed, and what a reply may change. A test makes a call, hands in an answer under
 * the endpoint's name and then looks at the save record, the alerts and the collected replies. The
 * call count in the save record links the requests, as it goes into the signature and moves on
 * with signed calls. The later tests cover reissues, cancelling and the watchdog, where waiting
 * moves the test's time along.
 */
#include "data/records/tracked_list.h"
#include "fixture.h"
#include "platform/dialogs.h"
#include "support/log_capture.h"

namespace vl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The count in the error is the server's own; the client must go on from the number after it.
const QByteArray kCountError = quoted("{'error': {'code': 400, 'message': 'count', 'call_count': 41}}");

class Backend : public DataTest {
protected:
    Json lastBody() const { return Json::parse(lastRequest().body); }

    /// The save record without what every request changes.
    static QByteArray savedState() {
        // Works on a clone, because clearing the two members in the live record would upset the
        // count of the next request.
        const SaveFile copy = saveFile().clone();
        copy.setCallCount({});
        copy.setLastCallTime({});
        return copy.json().encode();
    }
};

TEST_F(Backend, SignsEachRequestWithTheNextCount) {
    client->create_person(screen, std::nullopt);
    EXPECT_EQ(lastRequest().url, "https://api.test/apis/person/");
    EXPECT_EQ(lastBody().encode(),
              quoted("{'app_store':'google','call_cnt':1,'device_type':'linux','game_name':'lumetta','lang':"
                     "'english','signature':'" +
                     sha1("annMlumettaCAsecret41").toUtf8() + "','user_id':'ann','version':6.34}"));

    client->edit_campaign(screen, {.mode = "views:DE", .amount = 1000, .coins = 150});
    // Coins come before the amount: 150 and 1000 run together as 1501000, followed by the secret,
    // the 4 and count 2.
    EXPECT_EQ(lastBody()["signature"].text(), sha1("annviews:DElumetta1501000secret42"));

    client->unshorten_url(screen, "link");
    // This call leaves out the user id, and the signed text has nil in its place.
    EXPECT_EQ(lastBody()["signature"].text(), sha1("nilMlumettaCAsecret43"));
    EXPECT_FALSE(lastBody().contains("user_id"));

    client->api_call(screen,
                     {.add_SKS = false, .fields = json("{'game_name': 'x', 'q': 'a b-c+', 'on': true}")});
    EXPECT_EQ(lastRequest().url, "https://api.test/?game_name=x&on=true&q=a%20b%2Dc%2B");
    EXPECT_EQ(lastRequest().headers.at("Content-Type"), "application/json");
    // The record holds the number for the next signed call. Three signed calls used 1 to 3, and
    // the unsigned one took none.
    EXPECT_EQ(saveFile().call_count(), 4);
}

TEST_F(Backend, DebugLineHidesTheTokenAndTheSignature) {
    const LogCapture log;
    QVG().DEBUG = true;
    client->email_verify(screen, "ann@mail.test", "T0KEN");
    const QString signature = *lastBody()["signature"].text();
    client->get_person(screen);
    // Proves that the lines were logged at all; without it the checks for absent secrets would
    // also pass on an empty log.
    EXPECT_TRUE(log.contains("ACTION: POST, URL: https://api.test/apis/person/email/verify/, BODY: {"));
    for (const QString& secret :
         {QString("T0KEN"), signature, sha1("annMlumettaCAsecret42"), QString("secret")})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

TEST_F(Backend, VerifiedReplyReachesTheSaveRecordBeforeTheEventAndTheCaller) {
    QStringList heard;
    screen.listen(QVG().QV_Event_settings, [&] { heard += "settings"; });
    screen.listen(QVG().api, [&](const ApiReply& reply) {
        heard += reply.apiName() + QString::number(saveFile().coins());
    });
    client->get_person(screen, {.onFinish = [&](const ApiReply&) { heard += "caller"; }});
    EXPECT_TRUE(device().dialogs().isBusy());
    answer("person", signedReply("{'ads_watched': 'many', 'email': 'a@b.c', 'is_private': false, "
                                 "'settings': {'price_list': '[5]', 'blog': 'oops', 'more': 1}}"));

    // By the time the second event is heard the coins are already stored, so listeners can read
    // the save record instead of the reply.
    EXPECT_THAT(heard, ElementsAre("settings", "get_person70", "caller"));
    // A count that is no number becomes 0. The settings price_list and blog arrive as JSON inside
    // text: '[5]' is decoded, and text that does not parse gives an empty list.
    expectMembers(saveFile().json(), json("{'ads_watched': 0, 'email': 'a@b.c', 'account_exists': true, "
                                          "'settings': {'price_list': [5], 'blog': [], 'more': 1}}"));
    // The busy sign outlasts the answer for a moment, so a test has to wait before it expects it
    // gone.
    EXPECT_TRUE(device().dialogs().isBusy());
    core->wait(40);
    EXPECT_FALSE(device().dialogs().isBusy());
}

TEST_F(Backend, UntrustedReplyChangesNothing) {
    const QString before = savedState();
    // The first two change what the signature vouches for, the third is signed for nil instead of
    // ann, and the others carry no signature.
    const QByteArray forged[] = {
        signedReply("{'coins': 9999, 'trending': [1], 'special_message': {'title': 't', 'message': 'm'}}"),
        signedReply("{'subscription': 'gold'}"),
        quoted("{'data': {'coins': 70, 'signature': '" + sha1("nil70nilsecret").toUtf8() + "'}}"),
        quoted("{'data': {'user_id': 'ann', 'coins': 70}}"),
        quoted("{'data': {}}"),
        quoted("{'data': 'text'}")};
    for (const QByteArray& reply : forged) {
        // Cleared on each pass, so that the alert found below belongs to this reply.
        core->kitAlerts.clear();
        client->get_promotions(screen, collect());
        answer("promote", reply);
        EXPECT_EQ(replies.back().error(), (ApiError{403, "Invalid return signature."})) << reply.data();
        EXPECT_THAT(alertMessages(), ElementsAre("Invalid return signature."));
        EXPECT_EQ(savedState(), before);
    }
}

TEST_F(Backend, UnverifiedReplyBringsListsAndMessagesButNoCoins) {
    client->get_collections(screen, {.verify_return = true});
    answer("collections", quoted("{'data': {'coins': 5, 'trending': [{'username': 'a'}], "
                                 "'special_message': {'title': 'News', 'message': 'Hello'}}}"));
    // Without a signature the 5 coins are ignored, though the list and the message from the same
    // reply are taken.
    EXPECT_EQ(saveFile().coins(), 0);
    EXPECT_EQ(saveFile().trending().size(), 1);
    EXPECT_THAT(alertMessages(), ElementsAre("Hello"));
}

TEST_F(Backend, MembersOfTheWrongTypeAreSkipped) {
    saveFile().setCoins(12);
    saveFile().setSettings(json("{'kept': 1}"));
    saveFile().setTrending(json("[1]"));
    const QString before = savedState();
    client->get_person(screen, collect());
    // The signature is made over the text 'lots', so the reply passes that check and its members
    // reach the type checks under test.
    answer("person", signedReply("{'coins': 'lots', 'signature': '" + sha1("annlotsnilsecret").toUtf8() +
                                 "', 'settings': 'x', 'special_message': 3, 'bucket': 'x', 'trending': 7}"));
    EXPECT_FALSE(replies.back().error());
    EXPECT_EQ(savedState(), before);
    EXPECT_THAT(alertMessages(), IsEmpty());

    client->get_person(screen, collect());
    answer("person", quoted("{'error': {'code': 400, 'call_count': 'x'}}"));
    EXPECT_EQ(replies.size(), 2);
    // The two calls used counts 1 and 2. As 'x' is no count to go on from, the second call ended
    // without a reissue and 3 is still next.
    EXPECT_EQ(saveFile().call_count(), 3);
}

TEST_F(Backend, DeepNestingNeverMakesTheSaveFileUnreadable) {
    const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
    client->get_person(screen);
    // The text of blog is decoded into the record, where the save table and settings add two
    // levels: 1023 deep on its own, 1025 in the file. A depth limit between the two would accept
    // the reply and then refuse the save file.
    answer("person", signedReply("{'settings': {'blog': '" + nested(1023) + "'}}"));
    EXPECT_EQ(Json::parse(saveFile().json().encode())["coins"].number(), 70);
}

TEST_F(Backend, SchedulesMoveByTheWholeHoursOfTheZone) {
    // The offset is cut to whole hours towards zero: 330 minutes move by 5, so day 2 at 19 becomes
    // day 3 at 0, and -210 move by -3. Days wrap around the week: day 0 at 2 less 8 hours is day 6
    // at 18.
    const struct {
        int offsetMinutes, day, hour, localDay, localHour;
    } cases[] = {{330, 2, 19, 3, 0}, {-480, 0, 2, 6, 18}, {-210, 1, 3, 1, 0}, {60, 6, 23, 0, 0}};
    for (const auto& each : cases) {
        zone = QTimeZone(each.offsetMinutes * 60);
        start("lumetta");
        const ScheduleTable utc;
        utc.addPost(each.day, each.hour);
        client->get_profile(screen, "owl", collect());
        answer("profile", quoted("{'data': {'bucket': {'schedule': " + utc.json().encode() + "}}}"));
        const AccountRecord account = *replies.back().account();
        EXPECT_EQ(account.schedule()->count(each.localDay, each.localHour), 1) << each.offsetMinutes;
        EXPECT_EQ(account.schedule()->json().size(), 7);
        EXPECT_FALSE(account.global_schedule());
    }
}

TEST_F(Backend, AnswersThatSayNothingAreNetworkErrors) {
    // What counts is whether the body holds data or an error the client knows, not the status:
    // even 200 with an empty list is a network error.
    const HttpResponse answers[] = {
        {.transportError = "timed out"},    {200, "<html>"}, {200, "[]"}, {200, ""}, {500, "{}"},
        {404, quoted("{'detail': 'gone'}")}};
    for (const HttpResponse& response : answers) {
        start("lumetta");
        replies.clear();
        client->delete_promotion(screen, "owl", collect());
        net->answer("untrack", response);
        core->wait(100);
        EXPECT_EQ(replies.at(0).error(), ApiError::network()) << response.body.data();
        EXPECT_EQ(replies.at(0).apiName(), "delete_promotion");
        EXPECT_TRUE(core->nativeTexts().contains("Network error, please try again."));
    }
    client->freebie(screen, Freebie::Sharing, collect());
    answer("freebie", signedReply(), 400);
    // The reverse case: status 400 with a signed body is still an answer with data.
    EXPECT_TRUE(replies.back().hasData());
}

TEST_F(Backend, OnlyTwoErrorCodesShowAnAlert) {
    for (const QByteArray code : {"499", "406", "400"}) {
        client->promo_code(screen, "FREE", collect());
        answer("promocode", quoted("{'error': {'code': " + code + ", 'message': 'm" + code + "'}}"), 400);
        EXPECT_EQ(replies.back().error()->code, code.toInt());
    }
    EXPECT_THAT(alertMessages(), ElementsAre("m499", "m406"));
    // Showing the alerts opens nothing by itself; that takes the user's answer below.
    EXPECT_THAT(core->shell().opened, IsEmpty());
    core->answerKitAlert(1);
    EXPECT_EQ(core->shell().opened.size(), 1);
}

TEST_F(Backend, CountErrorIsReissuedFourTimesInSilence) {
    client->edit_campaign(screen, {.mode = "views", .amount = 1, .coins = 2}, collect());
    answer("campaigns", kCountError);
    EXPECT_EQ(lastBody()["call_cnt"].number(), 42);
    // The reissue is signed anew: coins 2 and amount 1 give 21, and the count is now 42, one above
    // the server's 41.
    EXPECT_EQ(lastBody()["signature"].text(), sha1("annviewslumetta21secret442"));
    EXPECT_EQ(saveFile().call_count(), 43);
    // The first refusal was handed in above. The caller hears nothing until the fifth, which
    // answers the last of the four reissues.
    for (int refusal = 2; refusal <= 5; ++refusal) {
        EXPECT_THAT(replies, IsEmpty());
        answer("campaigns", kCountError);
    }
    EXPECT_EQ(replies.at(0).error()->message, "count");
    EXPECT_THAT(alertMessages(), IsEmpty());

    client->get_person(screen);
    answer("person", kCountError);
    // Also checks that a call reissued once gives back its busy sign once; otherwise the dialog
    // would stay.
    answer("person", signedReply());
    core->wait(40);
    EXPECT_FALSE(device().dialogs().isBusy());
}

TEST_F(Backend, CancellingAlsoEndsTheReissue) {
    screen.listen(QVG().api, [](const ApiReply&) { ADD_FAILURE(); });
    const Task task = client->get_person(screen, collect());
    answer("person", kCountError);
    task.cancel();
    // Long enough for the watchdog to have probed the connection if the cancelled call were still
    // being watched.
    core->wait(9000);
    EXPECT_THAT(net->pending(), IsEmpty());
    EXPECT_THAT(net->probed, IsEmpty());
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_FALSE(device().dialogs().isBusy());
}

TEST_F(Backend, CallerEndedByTheEventIsNotCalledBack) {
    auto caller = std::make_unique<Owner>();
    screen.listen(QVG().api, [&](const ApiReply&) { caller.reset(); });
    // The listener destroys this owner while the reply is being delivered, after the event but
    // before the callback.
    client->get_person(*caller, collect());
    client->get_person(screen);
    answer("person", signedReply());
    core->wait(40);
    EXPECT_THAT(replies, IsEmpty());
    // The second call is unanswered and holds the one remaining count.
    EXPECT_EQ(QVG().busyCount, 1);
}

TEST_F(Backend, WatchdogEndsEachCallOnceTheConnectionIsGone) {
    client->get_person(screen, collect());
    client->get_messages(screen, collect());
    core->wait(4100);
    // One probe per call. While the probes succeed, slow calls go on waiting.
    EXPECT_THAT(net->probed, ElementsAre("probe.test:8123", "probe.test:8123"));
    EXPECT_THAT(replies, IsEmpty());

    net->isOnline = false;
    // The next round of probes fails, and each call ends with its own error and alert.
    core->wait(9000);
    ASSERT_EQ(replies.size(), 2);
    EXPECT_EQ(replies[1].error(), (ApiError{500, "network error"}));
    EXPECT_EQ(core->kitAlerts.size(), 2);
    EXPECT_THAT(net->pending(), IsEmpty());
    EXPECT_FALSE(device().dialogs().isBusy());
}

TEST_F(Backend, SelfTestCountsItsFourAnswers) {
    std::optional<api_connection::SelfTest> counts;
    client->testAPIS([&](const auto& result) { counts = result; });
    answer("person", signedReply());
    fail("person");
    answer("info", quoted("{'error': {'code': 400}}"));
    answer("stats", signedReply());
    ASSERT_TRUE(counts);
    // Person and stats succeeded, the other person call lost its connection, and info returned an
    // error of its own.
    EXPECT_EQ(std::tuple(counts->successes, counts->networkErrors, counts->otherErrors), std::tuple(2, 1, 1));
}

TEST_F(Backend, TrackedListSurvivesAnErrorAndIgnoresCase) {
    trackedList().store(
        ApiReply(json("{'data': {'promotions': [{'id': 'UCa'}, 5, {'id': 'UCb'}, {'id': 'uca'}]}}")));
    trackedList().store(ApiReply(ApiError::network().wrapped()));
    // The 5 is no record and is dropped, and the failed reply leaves the list as it was. UCa and
    // uca are both kept, since storing does not merge by case.
    EXPECT_EQ(saveFile().accountsTracked(), 3);
    EXPECT_EQ(trackedList().find("ucB")->displayName(), "UCb");

    trackedList().remove("UCA");
    // Removing ignores case as well but takes the first match alone, so uca stays.
    EXPECT_EQ(saveFile().promotions(), json("[{'id': 'UCb'}, {'id': 'uca'}]"));

    // A reply with data but no proper list empties the store, unlike the error above.
    trackedList().store(ApiReply(json("{'data': {'promotions': 'none'}}")));
    EXPECT_THAT(trackedList().all(), IsEmpty());
    EXPECT_EQ(saveFile().accountsTracked(), 0);
}

}  // namespace
}  // namespace vl
