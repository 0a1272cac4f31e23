/*
 * Fetches the list of promoted apps over HTTP and keeps it as raw JSON in `QVG().Ternix_apps`.
 * `promotedApps` turns that global into records anew on each call, so a caller sees the list of
 * the moment and should ask again after a fetch.
 */
#include "services/cross_promotion.h"

#include <QUrl>

#include "core/globals.h"
#include "core/logger.h"
#include "core/setup.h"
#include "core/urls.h"
#include "platform/device.h"

namespace vl {
namespace {

QString listAddress() {
    const QString& host = setup().cross_promotion_host;
    const QString backendHost = QUrl(setup().API_URL).toString(QUrl::RemovePath);
    // A configured host wins; otherwise the backend's address is used without its path. The name
    // is encoded because it may hold characters that would break the query.
    return (host.isEmpty() ? backendHost : host) + "/ternix/?game_name=" + urlEncode(setup().GAME_NAME);
}

}  // namespace

void QV_Ternix::init() {
    debugLine("QV_Ternix", {"INIT GET: [" + listAddress() + ']'});
    device().http().send(*this, {.url = listAddress()}, [](const HttpResponse& response) {
        if (response.isTransportError())
            return debugLine("QV_Ternix", {"[Ternix]NETWORK ERROR: " + response.transportError});
        debugLine("QV_Ternix", {"[Ternix]RESPONSE: " + response.body});
        const Json list = Json::parse(response.body)["data"]["cross_promotions"];
        // A reply without an array at this place leaves the former list standing.
        if (list.isArray())
            QVG().Ternix_apps = list;
    });
}

std::vector<PromotedApp> promotedApps() {
    return PromotedApp::listFrom(QVG().Ternix_apps);
}

}  // namespace vl
