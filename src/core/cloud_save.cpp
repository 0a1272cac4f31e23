/*
 * Passes values between `Json` and the cloud's key-value store, logging reads and writes of keys
 * as debug lines.
 */
#include "core/cloud_save.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "core/logger.h"
#include "engine/base/log.h"
#include "platform/plugins/cloud_store.h"

namespace vl {

Json QV_iCloudSave::get_User_ID() const {
    debugLine("ICLOUD", {"get", "user_id"});
    return Json::from(store_.values().value("user_id"));
}

void QV_iCloudSave::set_User_ID(const Json& id) {
    set_Value("user_id", id);
    store_.synchronise();
}

// The value travels as text: "abc" becomes ["abc"], which Qt parses, and the first element is
// stored. An absent value is handed over as a JSON null.
void QV_iCloudSave::set_Value(const QString& key, const Json& value) {
    debugLine("ICLOUD", {"set", key});
    // Qt parses no bare value, hence the list around it.
    store_.set(key, QJsonDocument::fromJson(Json::array({value}).encode()).array().first());
}

void QV_iCloudSave::printAll() const {
    logLine("ICLOUD: " + Json::from(store_.values()).encodeIndented());
}

}  // namespace vl
