/*
 * Reads one follower count out of an account's public web page. The edition's network picks a path
 * and a text pattern, the page is requested, and what the pattern captures becomes the number. A
 * setting can replace the pattern but not the path. An unsuccessful response, an unusable pattern
 * and a page without a match all reach the callback as an empty optional.
 */
#include "data/pages/live_page.h"

#include <QRegularExpression>

#include "core/globals.h"
#include "core/number_text.h"
#include "core/urls.h"
#include "data/pages/page_request.h"
#include "data/pages/text_pattern.h"
#include "engine/base/log.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr double kTimeoutMs = 60000;
constexpr char kAcceptedTypes[] =
    "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8,"
    "application/signed-exchange;v=b3";

struct LivePage {
    const char* path;
    const char* pattern;
};

// These patterns are not regular expressions yet: `numberMatching` has to pass them through
// `regularExpressionOf` first. The `%s` of a path takes the account's name.
LivePage livePageOf(Network network) {
    switch (network) {
    case Network::Youtube:
        return {"/channel/%s/about", R"~("subscriberCountText":{"runs":%[{"text":"([^"]*)")~"};
    case Network::Twitter: return {"/%s/", R"~(title="([^"]*)Followers")~"};
    case Network::TikTok: return {"/@%s/", R"~("fans":(%d*),)~"};
    case Network::Soundcloud: return {"/%s/", R"~("followers_count":(%d*),)~"};
    default: return {"/%s/", R"~("edge_followed_by":{"count":([^"]*)})~"};
    }
}

}  // namespace

std::optional<double> numberMatching(const QString& pattern, const QString& text) {
    const auto translated = regularExpressionOf(pattern);
    const QRegularExpression expression(translated.value_or(QString()),
                                        QRegularExpression::DotMatchesEverythingOption);
    // A failed translation was replaced by an empty pattern, which is valid and matches every
    // text, so `translated` needs its own check.
    if (!translated || !expression.isValid())
        return std::nullopt;
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch()) {
        logLine("NOT FOUND");
        return std::nullopt;
    }
    // Takes the first group, or the whole match if the pattern has no group. A captured "12,345"
    // is read as 12345.
    return parseNumber(match.captured(std::min(expression.captureCount(), 1)).remove(','));
}

Task readLiveCount(Owner& owner, const QString& username, std::function<void(std::optional<double>)> done) {
    const LivePage page = livePageOf(setup().network);
    // Settled before the request goes out and copied into the callback, so a setting that changes
    // meanwhile does not affect this answer.
    const QString pattern = saveFile().settings()["subMatch"].text().value_or(page.pattern);
    HttpRequest request{
        // Each edition reads its own service's page: another service's host knows nothing of this account.
        .url = setup().webHost(setup().network) + fillIn(page.path, {pathStep(urlEncode(username))}),
        .headers = {{"Accept", kAcceptedTypes},
                    {"Accept-Language", "en-US,en;q=0.9"},
                    {"Cache-Control", "max-age=0"},
                    {"User-Agent", agentText(Agent::SearchAndWatch)}},
        .timeoutMs = kTimeoutMs};
    return device().http().send(owner, std::move(request), [pattern, done](const HttpResponse& response) {
        done(response.isSuccess() ? numberMatching(pattern, QString::fromUtf8(response.body)) : std::nullopt);
    });
}

}  // namespace vl
