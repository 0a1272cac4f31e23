/*
 * Builds the starting record of a new user and mends a record that has been loaded. The mending
 * reads each expected key and writes a usable value back under it, so screens need not test for
 * gaps. Some fallbacks come from the setup, which must therefore exist before a record is checked.
 */
#include "core/save_file.h"

#include "core/setup.h"

namespace vl {

SaveFile SaveFile::fresh(const QString& userId, int accountsAllowed) {
    return SaveFile(Json::object({{"coins", 0},
                                  {"user_id", userId},
                                  {"freebie_used", false},
                                  {"rated_app", false},
                                  {"user_posts", Json::array()},
                                  {"accountsTracked", 0},
                                  {"accountsAllowed", accountsAllowed},
                                  {"searchcount", 0},
                                  {"tip", 0}}));
}

QString SaveFile::user_id() const {
    const Json id = storedUserId();
    // A stored true or false counts as no id: boolean() holds a value for both, so even false
    // gives the empty text.
    return id.boolean() ? QString() : id.asText().value_or(QString());
}

void SaveFile::checkSaveFile() const {
    // A number that can be read is written back; anything else gives way to the fallback.
    const auto ensureNumber = [this](const char* key, double fallback) {
        json_.set(key, json_[key].number().value_or(fallback));
    };
    const auto ensureTable = [](const Json& parent, const char* key, Json empty) {
        if (!parent[key].isTable())
            parent.set(key, std::move(empty));
    };

    for (const char* key :
         {"coins", "ads_watched", "accountsTracked", "tip", "searchcount", "collectionsLastUpdate"})
        ensureNumber(key, 0);
    ensureNumber("accountsAllowed", setup().accounts_allowed);
    ensureNumber("colorScheme", setup().COLOR_SCHEME);
    for (const char* key : {"trending", "promotions", "topposts"})
        ensureTable(json_, key, Json::array());
    for (const char* key : {"history", "settings", "orders", "collections", "achievements"})
        ensureTable(json_, key, Json::object());
    ensureTable(settings(), "blog", Json::array());
    // Only a missing text is replaced here. An empty one counts as a choice and stays.
    if (!sectectdGraph())
        setSectectdGraph(setup().isYoutube() ? "val_max" : "followers");
}

}  // namespace vl
