/*
 * Gives callers plain functions for alerts, analytics and translation, each forwarding to the
 * current `Globals`, which must therefore exist before any of them is called.
 */
#include "core/globals.h"

namespace vl {

void showAlert(KitAlert options) {
    call(QVG().showAlert, std::move(options));
}

void alert(AlertCard options) {
    call(QVG().alert, std::move(options));
}

void logEvent(const QString& name, const EventParams& params) {
    QVG().analytics->logEvent(name, params);
}

QString translate(const QString& key, bool forceEnglish) {
    return QVG().translator.translate(key, forceEnglish);
}

// An empty text counts as present and comes back empty; `location` tells the report which caller
// had none.
QString strlower(const std::optional<QString>& text, const QString& location) {
    if (text)
        return text->toLower();
    logEvent("strlower:error", {{"location", location}, {"strtype", "nil"}});
    return "-?-";
}

}  // namespace vl
