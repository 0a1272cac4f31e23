/*
 * Moves the contents of backend replies into the save record and tells the interface about them.
 * Both storing functions walk the `data` object and leave saved values alone where a field is
 * absent. A value is stored before its callback or event fires, so that listeners find the new
 * state.
 */
#include "data/backend/reply_sync.h"

#include "core/cloud_save.h"
#include "core/globals.h"
#include "data/records/collections_record.h"
#include "data/records/schedule_table.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

constexpr int kDeepestNesting = 64;

// Each table costs one level and a plain value none: with `levels` 1, [1] passes and [[1]] does
// not. The recursion ends at the first table past the limit, so even very deep input cannot drive
// it further.
bool isDeeperThan(const Json& value, int levels) {
    if (!value.isTable())
        return false;
    const auto isTooDeep = [&](const Json& inner) { return isDeeperThan(inner, levels - 1); };
    return levels == 0 || std::ranges::any_of(value.items(), isTooDeep) ||
           std::ranges::any_of(value.members(), isTooDeep, &Json::Members::value_type::second);
}

/// Saves a copy of the value, and tells whether there was one.
bool store(const QString& key, const Json& value) {
    if (!value.isAbsent())
        saveFile().json().set(key, value.clone());
    return !value.isAbsent();
}

Json listOrAbsent(const Json& value) {
    return value.isArray() ? value : Json();
}

// Two of the settings arrive as JSON inside a string. They are decoded in place, so the reply's
// own object changes too, and text that yields no table becomes an empty array. A value that is
// already a table has no text and stays as it is.
void storeSettings(const Json& settings) {
    for (const char* key : {"price_list", "blog"}) {
        if (const auto text = settings[key].text()) {
            const Json decoded = decodeBackendText(text->toUtf8());
            settings.set(key, decoded.isTable() ? decoded : Json::array());
        }
    }
    store("settings", settings);
    call(QVG().onSettingsLoad);
    QVG().QV_Event_settings.dispatch();
}

void showSpecialMessage(const Json& special) {
    if (const auto message = special["message"].text())
        showAlert(
            {.title = special["title"].text().value_or(QString()), .message = *message, .buttons = {"OK"}});
}

void localizeSchedules(const Json& bucket) {
    // The division cuts toward zero, so an offset of +5:30 shifts by 5 hours and -3:30 by -3. The
    // shifted table replaces the one in the bucket; a second run over the same reply would shift
    // it again.
    const int wholeHours = localTime(double(now())).offsetFromUtc() / 3600;
    for (const char* key : {"schedule", "global_schedule"}) {
        if (const auto schedule = ScheduleTable::from(bucket[key]))
            bucket.set(key, schedule->shifted(wholeHours).json());
    }
}

}  // namespace

Json decodeBackendText(const QByteArray& text) {
    const Json decoded = Json::parse(text);
    return isDeeperThan(decoded, kDeepestNesting) ? Json() : decoded;
}

void storeAccountFields(const Json& data) {
    if (const Json id = data["user_id"]; id.text() || id.number()) {
        saveFile().setUserId(id);
        if (QVG().iCloud)
            QVG().iCloud->set_User_ID(id);
    }
    // Coins that are no number count as absent, which keeps the saved amount and skips both
    // refreshes.
    if (store("coins", data["coins"].asNumber())) {
        call(QVG().updateMainScreenCoins);
        call(QVG().updateCoins);
    }
    // Differs from the coins: a field that is present but no number resets the count to 0.
    if (data.contains("ads_watched"))
        saveFile().setAdsWatched(data["ads_watched"].asNumber().value_or(0));
    if (data["settings"].isObject())
        storeSettings(data["settings"]);
    for (const char* key : {"freebie_used", "freebie2_used", "rated_app", "email", "verified"})
        store(key, data[key]);
}

void takeCommonFields(const Json& data) {
    showSpecialMessage(data["special_message"]);
    store("account_exists", data["account_exists"]);
    localizeSchedules(data["bucket"]);
    // A known privacy state, even false, implies that the account exists. This runs after
    // `account_exists` is stored and so wins over a false in the same reply.
    if (store("is_private", data["is_private"]))
        store("account_exists", true);
    // Stored ahead of the condition below, where `topposts` comes first, so that short-circuiting
    // skips neither list.
    const bool hasTrending = store("trending", listOrAbsent(data["trending"]));
    // They may come after the collections were stored, as the registration's answer does at a first start.
    if ((store("topposts", listOrAbsent(data["topposts"])) || hasTrending) && followLocalCollections())
        QVG().localCollectionsChanged.dispatch();
    if (hasTrending)
        call(QVG().updateTrending);
    store("next_reward", data["next_reward"].asNumber());
    for (const char* key :
         {"profile_picture", "bio", "follows_count", "user_posts", "user_events", "allow_reward_push"})
        store(key, data[key]);
}

}  // namespace vl
