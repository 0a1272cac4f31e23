/*
 * Gathers what the page readers share: browser headers, the fetch itself and the handling of hosts
 * and paths. `fetchPage` passes each response on, even after a transport error, so its callers
 * must check for errors and judge the status themselves.
 */
#include "data/pages/page_request.h"

#include "engine/base/log.h"
#include "platform/address.h"
#include "platform/device.h"

namespace vl {

QByteArray agentText(Agent agent) {
    constexpr std::array kTexts{
        "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_14_5) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/75.0.3770.100 Safari/537.36",
        "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_14_6) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/81.0.4044.129 Safari/537.36",
        "Mozilla/5.0 (iPhone; CPU iPhone OS 9_3_2 like Mac OS X) AppleWebKit/601.1.46 (KHTML, like Gecko) "
        "Mobile/13F69 Twitter for iPhone"};
    // The enum's value is the index, so the texts must stay in the order of `Agent`.
    return kTexts.at(size_t(agent));
}

Task fetchPage(Owner& owner, const QString& url, Agent agent, const QString& source, Http::Completion done) {
    HttpRequest request{.url = url,
                        .headers = {{"Accept-Language", "en-US,en"},
                                    {"Cache-Control", "max-age=0"},
                                    {"User-Agent", agentText(agent)}}};
    return device().http().send(owner, std::move(request), [source, done](const HttpResponse& response) {
        if (response.isTransportError())
            logLine('[' + source + "]NETWORK ERROR: " + response.transportError);
        done(response);
    });
}

QString pathStep(const QString& encodedName) {
    // QUrl decodes "%2E", after which a server would read "." and ".." as steps through its paths.
    const bool isDots =
        encodedName == "%2E" || encodedName == "%2E%2E" || encodedName == "." || encodedName == "..";
    // Dots are replaced first, so that their percent signs are escaped too: both ".." and "%2E%2E"
    // end as "%252E%252E". A name such as "a.b" passes unchanged.
    return isDots ? QString(encodedName).replace('.', "%2E").replace('%', "%25") : encodedName;
}

// Compares the whole authority, so another port, or a user name in front of the host, makes the
// address count as foreign.
bool isOnWebHost(const QString& address, Network network) {
    const QUrl url(address);
    const QUrl host(setup().webHost(network));
    return isWebAddress(address) && url.scheme() == host.scheme() && url.authority() == host.authority();
}

QString domainOf(Network network) {
    const QString host = QUrl(editionOf(network).webHost).host();
    return host.startsWith("www.") ? host.section('.', 1) : host;
}

std::optional<QString> youtubeSource(const QString& link) {
    if (isOnWebHost(link, Network::Youtube))
        return link;
    const QUrl url(link);
    const QString domain = domainOf(Network::Youtube);
    const bool isShort = url.host() == kYoutubeShortHost;
    // The dot in front of the domain matters: with "youtube.com", the host "m.youtube.com" passes
    // but "notyoutube.com" does not.
    if (!isWebAddress(link) || !(isShort || url.host() == domain || url.host().endsWith('.' + domain)))
        return std::nullopt;

    const QString host = setup().webHost(Network::Youtube);
    if (host == editionOf(Network::Youtube).webHost)
        return link;
    // Stays encoded because it is pasted into a new address, where a decoded "?" or "#" would end
    // the path early.
    const QString path = url.path(QUrl::FullyEncoded);
    // The path "/abc" of a short link becomes "/watch?v=abc".
    if (isShort)
        return host + "/watch?v=" + path.mid(1);
    return host + path + (url.hasQuery() ? '?' + url.query(QUrl::FullyEncoded) : QString());
}

}  // namespace vl
