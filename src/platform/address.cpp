/*
 * Sorts addresses by the scheme and host that QUrl parses, both given in lower case, so HTTPS
 * counts as https.
 */
#include "platform/address.h"

#include <QHostAddress>
#include <QUrl>

namespace vl {

bool isWebAddress(const QString& address) {
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

bool isOpenableAddress(const QString& address) {
    static const QStringList otherSchemes{"mailto", "market", "itms-apps", "amzn"};
    const QUrl url(address);
    return isWebAddress(address) || (url.isValid() && otherSchemes.contains(url.scheme()));
}

bool isPrivateChannel(const QString& address) {
    const QUrl url(address);
    return isWebAddress(address) &&
           (url.scheme() == "https" || url.host() == "localhost" || QHostAddress(url.host()).isLoopback());
}

}  // namespace vl
