/*
 * Checks how backend answers and visited accounts are written to the save file and read back.
 * Collections are merged with the locally kept trending accounts and top posts, a fight's winner
 * is tied to its pair, and a history entry keeps an older snapshot for comparison. The tests move
 * the virtual calendar forward, so that time limits can be met to the second and an unwanted new
 * time stamp would show. Several records share their data with the save file while others must be
 * copies, and the tests pin down which is which.
 */
#include "core/times.h"
#include "data/backend/reply_sync.h"
#include "data/records/campaign_record.h"
#include "data/records/collections_record.h"
#include "data/records/head2head_record.h"
#include "data/records/history_entry.h"
#include "data/records/shown_profile.h"
#include "engine/base/loop.h"
#include "fixture.h"

namespace vl {
namespace {

using SavedRecords = DataTest;

// Wraps the JSON in "data", so that a test states just the content of the backend's answer.
ApiReply replyWith(const QByteArray& data) {
    return ApiReply(Json::object({{"data", json(data)}}));
}

AccountRecord named(const QString& username) {
    return AccountRecord(Json::object({{"username", username}}));
}

/// An account whose followers and whose one post's views are both `count`.
AccountRecord visited(const QString& username, double count) {
    // The id is a number too large for 32 bits, and the history must later find the post by its
    // digits as text. The empty object and the string among the posts are there to be passed over.
    const Json post = Json::object({{"id", 12345678901}, {"metrics", Json::object({{"views", count}})}});
    return AccountRecord(Json::object({{"username", username},
                                       {"metrics", Json::object({{"followers", count}})},
                                       {"posts", Json::array({post, Json::object(), "junk"})}}));
}

TEST_F(SavedRecords, CollectionsGainTheLocalListsWithoutListingAnAccountTwice) {
    // "cy" is in both local lists and must become one member with two lists. The account without a
    // username cannot be told from others and must not appear.
    saveFile().setTrending(json("[{'username':'ann'},{'username':'cy'},{'nice_name':'nameless'}]"));
    saveFile().setTopposts(
        json("[{'username':'cy','toppost':{'id':'c'},'metrics':{'z_score':2}},"
             "{'username':'bo','toppost':{'id':'b'},'metrics':{'z_score':3}}]"));
    // The 7 and the entry without a user are dropped. "ann" and "bo" are also in the local lists,
    // so they must gain these lists and not be added a second time.
    ASSERT_TRUE(
        storeCollections(replyWith("{'collections':[{'id':'music'}],'users':[7,{'related':[]},"
                                   "{'user':{'username':'ann'},'related':['music']},"
                                   "{'user':{'username':'bo','nice_name':'Bo'}}]}")));

    QStringList lists, members;
    for (const CollectionEntry& entry : storedCollections().collections())
        lists += entry.id() + ':' + entry.rankingKey();
    for (const CollectionMember& member : storedCollections().users())
        members += member.user().username() + ':' + member.related().join('+');
    EXPECT_EQ(lists, QStringList({"music:", "trending:followers", "topposts:z_score"}));
    EXPECT_EQ(members, QStringList({"ann:music+trending", "bo:topposts", "cy:trending+topposts"}));
    // The backend's name and the local top post end up in one record.
    expectMembers(storedCollections().users()[1].user().json(),
                  json("{'nice_name':'Bo','toppost':{'id':'b'},'metrics':{'z_score':3}}"));
    // "cy" gained a top post as a member, but the saved trending entry must not: merging works on
    // a copy of it.
    EXPECT_FALSE(saveFile().trending().at(1).contains("toppost"));
    EXPECT_EQ(saveFile().collectionsLastUpdate(), now());

    // A Json value can share its data with the save file, so without the clone the comparison
    // below could compare the data with itself. The ten skipped seconds make a changed time stamp
    // visible.
    const Json before = saveFile().json().clone();
    loop().skipCalendar(10);
    // An answer without users, or with collections that are no list, is refused as a whole.
    EXPECT_FALSE(storeCollections(replyWith("{'collections':[]}")));
    EXPECT_FALSE(storeCollections(replyWith("{'collections':'none','users':[]}")));
    EXPECT_EQ(saveFile().json(), before);
}

TEST_F(SavedRecords, TheLocalListsFollowTrendingAccountsAndTopPostsThatComeLater) {
    const auto members = [] {
        QStringList lines;
        for (const CollectionMember& member : storedCollections().users())
            lines += member.user().username() + ':' + member.related().join('+');
        return lines;
    };
    // Trending accounts alone do not create collections; those begin with the backend's own
    // answer.
    takeCommonFields(json("{'trending':[{'username':'ann'}]}"));
    EXPECT_TRUE(storedCollections().isEmpty());

    // Both lists are emptied so that the members added further down can only come from the later
    // answers.
    saveFile().setTrending(Json::array());
    saveFile().setTopposts(Json::array());
    ASSERT_TRUE(
        storeCollections(replyWith("{'collections':[{'id':'music'}],'users':["
                                   "{'user':{'username':'ann'},'related':['music']},"
                                   "{'user':{'username':'bo','metrics':{'followers':9}}}]}")));
    // Kept for the last check: following the local lists does not count as an update of the
    // collections, even ten seconds later.
    const double stamp = saveFile().collectionsLastUpdate();
    loop().skipCalendar(10);

    takeCommonFields(
        json("{'trending':[{'username':'ann'},{'username':'cy'}],"
             "'topposts':[{'username':'bo','toppost':{'id':'b'},'metrics':{'z_score':3}}]}"));
    EXPECT_EQ(members(), QStringList({"ann:music+trending", "bo:topposts", "cy:trending"}));
    expectMembers(storedCollections().users()[1].user().json(),
                  json("{'toppost':{'id':'b'},'metrics':{'followers':9,'z_score':3}}"));
    // Nothing has changed since the last call, which is reported as false.
    EXPECT_FALSE(followLocalCollections());

    // The next answer's lists replace the earlier ones; the backend's members and their own lists stay.
    takeCommonFields(json("{'trending':[{'username':'dan'}],'topposts':[]}"));
    // "cy" was there only through the trending list and goes with it. "bo" came from the backend
    // and stays, but loses the list, the top post and the z_score while keeping its 9 followers.
    EXPECT_EQ(members(), QStringList({"ann:music", "bo:", "dan:trending"}));
    EXPECT_EQ(storedCollections().users()[1].user().json(),
              json("{'username':'bo','metrics':{'followers':9}}"));
    QStringList lists;
    for (const CollectionEntry& entry : storedCollections().collections())
        lists += entry.id();
    EXPECT_EQ(lists, QStringList({"music", "trending", "topposts"}));
    EXPECT_EQ(saveFile().collectionsLastUpdate(), stamp);
}

TEST_F(SavedRecords, AWinnerBelongsToThePairThatFought) {
    const ApiReply annAndBo = replyWith("{'profile1':{'username':'ann'},'profile2':{'username':'bo'}}");
    storeHead2Head(annAndBo);
    EXPECT_TRUE(storeFightWinner(named("ann"), named("bo"), 0));
    // The same pair arriving again keeps its winner, and an answer without readable profiles
    // leaves the stored fight alone.
    storeHead2Head(annAndBo);
    storeHead2Head(replyWith("{'profile1':'junk'}"));
    EXPECT_EQ(storedHead2Head()->winner(), 0);

    // Another pair replaces the fight. The late winner of ann and bo is then refused, and the
    // winner named in the answer is not taken over either.
    storeHead2Head(replyWith("{'profile1':{'username':'ann'},'profile2':{'username':'cy'},'winner':1}"));
    EXPECT_FALSE(storeFightWinner(named("ann"), named("bo"), 2));
    EXPECT_EQ(storedHead2Head()->winner(), std::nullopt);

    // Unlike the unreadable answer above, an error clears the stored fight.
    storeHead2Head(ApiReply(ApiError::network().wrapped()));
    EXPECT_FALSE(storedHead2Head());
}

TEST_F(SavedRecords, TheHistorySnapshotMovesAtTheSecondVisitAndThenOnceADay) {
    // "later" counts from the previous visit. The second visit, after an hour, takes over the 10
    // of the first. The third comes 86399 seconds after that and changes nothing; one second later
    // a full day has passed, and the snapshot becomes 30, the count of the visit just before.
    const struct {
        qint64 later;
        double count;
        std::optional<double> snapshot;
    } visits[] = {{0, 10, {}}, {kHourSeconds, 20, 10}, {kDaySeconds - 1, 30, 10}, {1, 40, 30}};
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.count);
        loop().skipCalendar(visit.later);
        const AccountRecord record = visited("ann", visit.count);
        addToHistory(record);
        // Changes the visited record after it was stored. The history must hold its own copy, or
        // -1 would turn up as a later snapshot.
        record.metrics().set("followers", -1);

        const HistoryEntry entry = findInHistory("ann").value();
        EXPECT_EQ(entry.old_metrics().followers(), visit.snapshot);
        EXPECT_EQ(entry.oldPostMetrics("12345678901").value_or(Metrics()).views(), visit.snapshot);
        // A new visit replaces the account's entry instead of adding another.
        EXPECT_EQ(saveFile().history().size(), 1u);
    }
}

TEST_F(SavedRecords, VisitsWithinOneSecondAllStayUntilTheHistoryIsTrimmed) {
    // An entry without a time has no place in the order and must not be among those kept.
    saveFile().history().set("broken", json("{'username':'timeless'}"));
    for (const char* name : {"ann", "Ann", "bo", "cy"})
        addToHistory(visited(name, 1));

    QStringList kept;
    // Newest first, even within one second. "ann" and "Ann" count as two accounts, so of four
    // visits the oldest, "ann", is the one cut.
    for (const HistoryEntry& entry : trimHistory(3)) {
        kept += entry.account().username();
        // An entry is filed under its own time, so visits in the same second need different times
        // or they would overwrite each other. The returned entry shares its data with the saved
        // one, so a change to it reaches the save file.
        EXPECT_TRUE(
            saveFile().history()[QString::number(qint64(*entry.timestamp()))].sharesWith(entry.json()));
    }
    EXPECT_EQ(kept, QStringList({"cy", "bo", "Ann"}));
    EXPECT_FALSE(findInHistory("ann"));
}

TEST_F(SavedRecords, TheProfileTabReusesOnlyARecentRecordOfATrackedAccount) {
    saveFile().setPromotions(json("[{'id':'ann'},{'id':'bo'}]"));
    // The stored number counts from 1: 2 is "bo", the second account. 3 and -1 lie outside the
    // list and fall back to the first, and the corrected number is saved, as the check after the
    // loop shows.
    for (const auto& [stored, claimed] : {std::pair(2, "bo"), {3, "ann"}, {-1, "ann"}}) {
        saveFile().setClaimedIndex(stored);
        EXPECT_EQ(settleClaimedAccount(), claimed);
    }
    EXPECT_EQ(saveFile().claimedIndex(), 1);

    // The limit is 20 minutes: at 1200 seconds the profile is too old, at 1199 it can still be
    // used. "bo" is tracked but not the claimed account, which is enough.
    saveFile().setLastGoalProfile(ShownProfile(named("bo"), false, now() - 1200).json());
    EXPECT_FALSE(freshGoalProfile());
    saveFile().setLastGoalProfile(ShownProfile(named("bo"), false, now() - 1199).json());
    EXPECT_TRUE(freshGoalProfile());

    // With no tracked accounts, even the recent profile is not reused, and the stored number is
    // removed.
    saveFile().setPromotions(Json::array());
    EXPECT_FALSE(freshGoalProfile());
    EXPECT_FALSE(settleClaimedAccount());
    EXPECT_FALSE(saveFile().claimedIndex());
}

TEST_F(SavedRecords, AnOrderGivesEachAccountOnlyTheCampaignsOfItsOwnVideos) {
    // Writes both lists on one line, the current ids before the bar and the past ones after it, so
    // that one comparison covers ids, order and list.
    const auto ids = [](const Json& lists) {
        QStringList listed;
        for (const char* list : {"current", "history"}) {
            QStringList inList;
            for (const CampaignRecord& campaign : CampaignRecord::listFrom(lists[list]))
                inList += campaign.id();
            listed += inList.join(',');
        }
        return listed.join(" | ");
    };
    // Campaign 3 names no account and belongs to neither. "UCab" begins with "UCa", so it would
    // slip into the first account's list if the ids were not compared whole.
    const ApiReply answer = replyWith(
        "{'coins':5,'current':[{'id':1,'scrape_id':'UCa'},{'id':2,'scrape_id':'UCb'},{'id':3}],"
        "'history':[{'id':4,'scrape_id':'UCb'},{'id':5,'scrape_id':'UCa'},{'id':6,'scrape_id':'UCab'}]}");
    const AccountRecord first = named("UCa"), second = named("UCb");
    ASSERT_TRUE(storePlacedOrder(answer, first));
    ASSERT_TRUE(storePlacedOrder(answer, second));
    // The save file keeps the complete lists, including campaigns of neither account, but nothing
    // else from the answer, such as the coins.
    EXPECT_EQ(ids(saveFile().campaigns()), "1,2,3 | 4,5,6");
    EXPECT_FALSE(saveFile().campaigns().contains("coins"));
    EXPECT_EQ(ids(first.campaigns()), "1 | 5");
    EXPECT_EQ(ids(second.campaigns()), "2 | 4");

    // The campaign list's marks show on the account's card.
    CampaignLists(saveFile().campaigns()).current().front().setCompleted(true);
    // The two places share the campaign's data; a copy on the account would not show the mark.
    EXPECT_TRUE(CampaignLists(first.campaigns()).current().front().completed());

    // An order that was not placed leaves every list as it was.
    EXPECT_FALSE(storePlacedOrder(replyWith("{'current':'none','history':[{'scrape_id':'UCa'}]}"), first));
    EXPECT_EQ(ids(first.campaigns()), "1 | 5");
    EXPECT_EQ(ids(saveFile().campaigns()), "1,2,3 | 4,5,6");
}

}  // namespace
}  // namespace vl
