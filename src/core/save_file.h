/*
 * Gives typed access to one JSON record, which stays the only store: getters read a key on demand
 * and setters write it at once, with no cached fields in between. Getters choose among three ways
 * to treat a missing or mistyped value: a plain default, an empty optional, or a nested table
 * created on the spot. Setters are const because they change the JSON behind the record and not
 * the wrapper itself. Nothing here writes to disk, so a change outlives the run only when the
 * record is saved.
 */
#pragma once

#include "core/record.h"

namespace vl {

/// Everything that the app remembers between runs. Times are unix seconds.
class SaveFile : public Record<SaveFile> {
public:
    using Record::Record;

    /// The record of a new user, which a stored record is loaded over.
    static SaveFile fresh(const QString& userId, int accountsAllowed);

    /// Resets the fields that the screens rely on when they are missing or of the wrong type.
    void checkSaveFile() const;

    // The user, as the backend knows them.

    /// Empty unless the id is a text or a number. Requests send it as it is stored.
    QString user_id() const;
    // Hands out the raw value, so a number stays a number here, while user_id() turns it into
    // text.
    Json storedUserId() const { return json_["user_id"]; }
    void setUserId(Json id) const { json_.set("user_id", std::move(id)); }
    // A missing balance and a balance of zero look the same to callers. Amounts are doubles, and
    // neither the getter nor the setter limits their range.
    double coins() const { return json_["coins"].number().value_or(0); }
    void setCoins(double value) const { json_.set("coins", value); }
    double ads_watched() const { return json_["ads_watched"].number().value_or(0); }
    void setAdsWatched(double value) const { json_.set("ads_watched", value); }
    // Goes by truthiness and not by type, so a flag that was stored as something other than a
    // boolean can still count as set. A missing flag reads as false.
    bool freebie_used() const { return json_["freebie_used"].isTruthy(); }
    void setFreebieUsed(bool value) const { json_.set("freebie_used", value); }
    bool freebie2_used() const { return json_["freebie2_used"].isTruthy(); }
    void setFreebie2Used(bool value) const { json_.set("freebie2_used", value); }
    // Empty when the key is missing or holds something other than a text, so a caller must test it
    // before use.
    std::optional<QString> email() const { return json_["email"].text(); }
    void setEmail(const std::optional<QString>& value) const { json_.set("email", value); }
    // Stricter than the other flags: only a stored boolean true counts. The number 1 or a text
    // under this key leaves the user unverified.
    bool verified() const { return json_["verified"].boolean() == true; }
    void setVerified(bool value) const { json_.set("verified", value); }
    std::optional<QString> tempEmail() const { return json_["tempEmail"].text(); }
    void setTempEmail(const std::optional<QString>& value) const { json_.set("tempEmail", value); }
    // Kept under a key of its own, apart from the address. Setting tempEmail does not touch it, so
    // a caller that changes one has to see to the other.
    std::optional<double> tempEmailTimestamp() const { return json_["tempEmailTimestamp"].number(); }
    void setTempEmailTimestamp(std::optional<double> value) const { json_.set("tempEmailTimestamp", value); }
    // Unlike coins(), this keeps "never stored" apart from zero: the optional is empty in the
    // first case and holds 0 in the second.
    std::optional<double> call_count() const { return json_["call_count"].number(); }
    void setCallCount(std::optional<double> value) const { json_.set("call_count", value); }
    std::optional<double> last_call_time() const { return json_["last_call_time"].number(); }
    void setLastCallTime(std::optional<double> value) const { json_.set("last_call_time", value); }

    // The installation.

    std::optional<double> firstTimeUser() const { return json_["firstTimeUser"].number(); }
    void setFirstTimeUser(std::optional<double> value) const { json_.set("firstTimeUser", value); }
    std::optional<double> create_date() const { return json_["create_date"].number(); }
    void setCreateDate(std::optional<double> value) const { json_.set("create_date", value); }
    double times_opened() const { return json_["times_opened"].number().value_or(0); }
    void setTimesOpened(double value) const { json_.set("times_opened", value); }
    // No default is applied here, so the caller decides how loud an installation without a stored
    // volume is.
    std::optional<double> volume() const { return json_["volume"].number(); }
    void setVolume(std::optional<double> value) const { json_.set("volume", value); }
    // On only when the stored number is exactly 1. A missing key gives an empty optional, which
    // never equals 1, so sound effects are then off; musicOn() follows the same rule.
    bool effectsOn() const { return json_["SFX__NUM"].number() == 1; }
    bool musicOn() const { return json_["BGM__NUM"].number() == 1; }
    std::optional<QString> gameThriveID() const { return json_["gameThriveID"].text(); }
    void setGameThriveID(const std::optional<QString>& value) const { json_.set("gameThriveID", value); }
    // Has three states: true, false, and empty while no boolean is stored. Testing the optional
    // itself asks whether there is an answer, not whether the answer was yes.
    std::optional<bool> acceptedPush() const { return json_["acceptedPush"].boolean(); }
    void setAcceptedPush(bool value) const { json_.set("acceptedPush", value); }
    bool askedPush() const { return json_["askedPush"].isTruthy(); }
    void setAskedPush(bool value) const { json_.set("askedPush", value); }
    std::optional<bool> showPushMsg() const { return json_["showPushMsg"].boolean(); }
    void setShowPushMsg(bool value) const { json_.set("showPushMsg", value); }
    bool ATTAsked() const { return json_["ATTAsked"].isTruthy(); }
    void setATTAsked(bool value) const { json_.set("ATTAsked", value); }
    std::optional<double> smartReviewAppOpenCount() const {
        return json_["smartReviewAppOpenCount"].number();
    }
    void setSmartReviewAppOpenCount(std::optional<double> value) const {
        json_.set("smartReviewAppOpenCount", value);
    }
    // Empty until a time is stored, which keeps "never asked" apart from a real time. A default of
    // 0 would read as 1970.
    std::optional<double> smartReviewLastAskedTime() const {
        return json_["smartReviewLastAskedTime"].number();
    }
    void setSmartReviewLastAskedTime(std::optional<double> value) const {
        json_.set("smartReviewLastAskedTime", value);
    }
    std::optional<double> newUserTest() const { return json_["newUserTest"].number(); }
    void setNewUserTest(std::optional<double> value) const { json_.set("newUserTest", value); }

    // What the screens remember.

    /// 1 or 2.
    int colorScheme() const { return json_["colorScheme"].number().value_or(1) == 1 ? 1 : 2; }
    // Stores the number as given, without a range check; the getter does the narrowing. After a 7
    // is stored, colorScheme() returns 2, since everything but 1 counts as 2. It does not recolour
    // anything, which is the job of Setup::setColorScheme.
    void setColorScheme(int scheme) const { json_.set("colorScheme", scheme); }
    double accountsTracked() const { return json_["accountsTracked"].number().value_or(0); }
    void setAccountsTracked(double value) const { json_.set("accountsTracked", value); }
    // The fallback here is 0, whereas checkSaveFile() fills a missing value from the settings.
    // Read before that check, a record without this key therefore allows no accounts.
    double accountsAllowed() const { return json_["accountsAllowed"].number().value_or(0); }
    void setAccountsAllowed(double value) const { json_.set("accountsAllowed", value); }
    double searchcount() const { return json_["searchcount"].number().value_or(0); }
    void setSearchcount(double value) const { json_.set("searchcount", value); }
    double tip() const { return json_["tip"].number().value_or(0); }
    void setTip(double value) const { json_.set("tip", value); }
    // The misspelt key is what saved files contain. Correcting it in the getter or setter would
    // lose the choice stored in existing records.
    std::optional<QString> sectectdGraph() const { return json_["sectectdGraph"].text(); }
    void setSectectdGraph(const std::optional<QString>& value) const { json_.set("sectectdGraph", value); }
    std::optional<double> claimedIndex() const { return json_["claimedIndex"].number(); }
    void setClaimedIndex(std::optional<double> value) const { json_.set("claimedIndex", value); }
    // With no stored time this gives 0, the start of 1970, so a difference from the current time
    // comes out as many years.
    double lastCloseTime() const { return json_["lastCloseTime"].number().value_or(0); }
    void setLastCloseTime(double value) const { json_.set("lastCloseTime", value); }
    // Starts at 0 too, which makes collections that were never updated look very old instead of
    // new.
    double collectionsLastUpdate() const { return json_["collectionsLastUpdate"].number().value_or(0); }
    void setCollectionsLastUpdate(double value) const { json_.set("collectionsLastUpdate", value); }
    bool agreetoterms() const { return json_["agreetoterms"].isTruthy(); }
    void setAgreetoterms(bool value) const { json_.set("agreetoterms", value); }
    std::optional<double> refreshTime_local() const { return json_["refreshTime_local"].number(); }
    void setRefreshTimeLocal(std::optional<double> value) const { json_.set("refreshTime_local", value); }

    // Nested tables that are always there. The records of data/ wrap them, and write through.

    Json promotions() const { return json_.ensureArray("promotions"); }
    // Replaces the whole list. To change single entries, work on the table that promotions()
    // returns, which writes through to the record.
    void setPromotions(Json value) const { json_.set("promotions", std::move(value)); }
    Json trending() const { return json_.ensureArray("trending"); }
    void setTrending(Json value) const { json_.set("trending", std::move(value)); }
    Json topposts() const { return json_.ensureArray("topposts"); }
    void setTopposts(Json value) const { json_.set("topposts", std::move(value)); }
    // The getter may itself change the record, because it adds the object when there is none.
    // checkSaveFile() relies on this when it places the blog list inside.
    Json settings() const { return json_.ensureObject("settings"); }
    void setSettings(Json value) const { json_.set("settings", std::move(value)); }
    Json collections() const { return json_.ensureObject("collections"); }
    void setCollections(Json value) const { json_.set("collections", std::move(value)); }
    Json history() const { return json_.ensureObject("history"); }
    void setHistory(Json value) const { json_.set("history", std::move(value)); }
    Json achievements() const { return json_.ensureObject("achievements"); }
    void setAchievements(Json value) const { json_.set("achievements", std::move(value)); }
    Json orders() const { return json_.ensureObject("orders"); }
    void setOrders(Json value) const { json_.set("orders", std::move(value)); }

    // Nested tables that are absent until someone stores them.

    Json head2head() const { return json_["head2head"]; }
    // Once a table is stored, the getter returns it; before that, callers have to expect an absent
    // value, because nothing creates one on reading.
    void setHead2head(Json value) const { json_.set("head2head", std::move(value)); }
    Json inbox() const { return json_["inbox"]; }
    void setInbox(Json value) const { json_.set("inbox", std::move(value)); }
    Json campaigns() const { return json_["campaigns"]; }
    void setCampaigns(Json value) const { json_.set("campaigns", std::move(value)); }
    Json lastProfile() const { return json_["lastProfile"]; }
    void setLastProfile(Json value) const { json_.set("lastProfile", std::move(value)); }
    Json lastGoalProfile() const { return json_["lastGoalProfile"]; }
    void setLastGoalProfile(Json value) const { json_.set("lastGoalProfile", std::move(value)); }
    Json testProf2() const { return json_["testProf2"]; }
    void setTestProf2(Json value) const { json_.set("testProf2", std::move(value)); }
};

}  // namespace vl
