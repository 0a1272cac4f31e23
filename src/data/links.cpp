#include "data/links.h"

#include "data/pages/page_request.h"

namespace vl {
namespace {

constexpr char kPinterestShortHost[] = "pin.it";

/// The service's domain and "/", which every link to it contains.
QString root(Network network) {
    return domainOf(network) + '/';
}

QString restAfter(const QString& text, const QString& pattern) {
    const qsizetype at = text.indexOf(pattern);
    return at < 0 ? text : text.mid(at + pattern.size());
}

/// What follows the pattern, up to the first quotation mark, "/" or "?".
QString runAfter(const QString& text, const QString& pattern) {
    if (!text.contains(pattern))
        return text;
    const QString rest = restAfter(text, pattern);
    const auto end =
        std::ranges::find_if(rest, [](QChar each) { return each == '"' || each == '/' || each == '?'; });
    return rest.left(end - rest.begin());
}

}  // namespace

bool isChannelURL(const QString& text) {
    return text.contains("/channel/");
}

// Whatever the host: a link without "www." or from the mobile site names the same account.
QString getChannelURL(const QString& text) {
    return runAfter(text, "/channel/");
}

bool isYTUserURL(const QString& text) {
    return text.contains("/user/");
}

// Whatever the host: a link without "www." or from the mobile site names the same account.
QString getYTUserURL(const QString& text) {
    return runAfter(text, "/user/");
}

bool isYTShortURL(const QString& text) {
    return text.contains(QString("://%1/").arg(kYoutubeShortHost));
}

bool isYTVideoURL(const QString& text) {
    return text.contains(QUrl(setup().webHost(Network::Youtube)).authority() + "/watch");
}

bool isYTSpecialURL(const QString& text) {
    return text.contains(root(Network::Youtube));
}

bool isFBUserURL(const QString& text) {
    const bool isPost = text.contains("fbid=") || text.contains("/posts/") || text.contains("/videos/");
    return !isPost && text.contains(root(Network::Facebook));
}

QString getFBUserURL(const QString& text) {
    return restAfter(text, text.contains("id=") ? "id=" : root(Network::Facebook));
}

bool isTWTUserURL(const QString& text) {
    return text.contains(root(Network::Twitter)) && !text.contains("/status/");
}

QString getTWTUserURL(const QString& text) {
    return runAfter(text, root(Network::Twitter));
}

bool isSCUserURL(const QString& text) {
    return text.contains(root(Network::Soundcloud));
}

QString getSCUserURL(const QString& text) {
    return runAfter(text, root(Network::Soundcloud));
}

bool isTikTokUserURL(const QString& text) {
    return text.contains(root(Network::TikTok) + '@');
}

// Whatever the host: a link without "www." or from the mobile site names the same account.
QString getTikTokUserURL(const QString& text) {
    return runAfter(text, "/@");
}

bool isIGUserURL(const QString& text) {
    return text.contains(root(Network::Instagram)) && !isIGVideoURL(text);
}

QString getIGUserID(const QString& text) {
    return runAfter(text, root(Network::Instagram));
}

bool isIGVideoURL(const QString& text) {
    return text.contains(root(Network::Instagram) + "p/");
}

bool isVimeoUserID(const QString& text) {
    const QString rest = getVimeoUserID(text);
    const bool isVideo = std::ranges::all_of(rest, [](QChar each) { return each.isDigit(); });
    return !text.contains(root(Network::Vimeo)) || (!rest.contains('/') && !isVideo);
}

bool isDailymotionUserID(const QString& text) {
    return !text.contains("/video/");
}

QString getVimeoUserID(const QString& text) {
    return restAfter(text, root(Network::Vimeo));
}

QString getDailymotionUserID(const QString& text) {
    return restAfter(text, root(Network::DailyMotion));
}

bool isPinterestShortURL(const QString& text) {
    return text.contains(QString(kPinterestShortHost) + '/');
}

}  // namespace vl
