/*
 * Works out which account or search term a typed or pasted text means in the current edition.
 * Links that hold the answer in their own text are matched against a table; other YouTube links
 * need their page read, and Pinterest's short links go to the backend. The result reaches the
 * caller only through the callback, and the returned task is empty where nothing had to be
 * requested.
 */
#include "data/parse_utils.h"

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "data/links.h"
#include "data/pages/page_data.h"
#include "data/pages/page_request.h"

namespace vl {
namespace {

enum class Gives { Account, SearchTerm };

struct LinkForm {
    Network network;
    bool (*matches)(const QString& text);
    QString (*extract)(const QString& text);
    Gives gives;
};

/// The links that can be read without the network. The first that matches decides.
constexpr LinkForm kLinkForms[] = {
    {Network::Youtube, isChannelURL, getChannelURL, Gives::Account},
    {Network::Youtube, isYTUserURL, getYTUserURL, Gives::SearchTerm},
    {Network::Facebook, isFBUserURL, getFBUserURL, Gives::SearchTerm},
    {Network::Twitter, isTWTUserURL, getTWTUserURL, Gives::Account},
    {Network::Soundcloud, isSCUserURL, getSCUserURL, Gives::Account},
    {Network::TikTok, isTikTokUserURL, getTikTokUserURL, Gives::Account},
    {Network::Vimeo, isVimeoUserID, getVimeoUserID, Gives::SearchTerm},
    {Network::DailyMotion, isDailymotionUserID, getDailymotionUserID, Gives::SearchTerm},
    {Network::Instagram, isIGUserURL, getIGUserID, Gives::Account},
};

std::optional<ParsedText> readLink(const QString& text) {
    for (const LinkForm& form : kLinkForms) {
        // A form counts only in its own network's edition, so a Twitter link pasted into the
        // YouTube edition matches nothing here.
        if (setup().is(form.network) && form.matches(text))
            return ParsedText{form.extract(text), form.gives == Gives::SearchTerm};
    }
    return std::nullopt;
}

// After a transport error `isSearch` keeps its default of true. Once a page has arrived it is
// false, and the term is the link itself if the page names no channel.
ParsedText channelBehind(const QString& link, const HttpResponse& page) {
    if (page.isTransportError())
        return {link};
    const auto id = cutBetween(page.body, {R"(<meta itemprop="channelId" content=")", "\""}, 0);
    return {id ? QString::fromUtf8(*id) : link, false};
}

}  // namespace

Task parseUserIDorURL(Owner& owner, const QString& text, ParseCallback callback) {
    const auto link = readLink(text);
    // The page is read only if the table found nothing, which spares a request for links that name
    // their account.
    if (!link && setup().isYoutube() && (isYTShortURL(text) || isYTVideoURL(text) || isYTSpecialURL(text)))
        return getChannelIdFromLink(owner, text, std::move(callback));
    if (setup().is(Network::Pinterest) && isPinterestShortURL(text))
        return unshortenURL(owner, text, std::move(callback));

    ParsedText parsed = link.value_or(ParsedText{text});
    // A typed "@some.name" is passed on as "some.name".
    if (setup().is(Network::Instagram))
        parsed.term.remove('@');
    call(callback, parsed);
    return {};
}

Task getChannelIdFromLink(Owner& owner, const QString& link, ParseCallback callback) {
    if (!setup().isYoutube())
        return {};
    const auto source = youtubeSource(link);
    if (!source) {
        call(callback, ParsedText{link});
        return {};
    }
    return fetchPage(
        owner, *source, Agent::SearchAndWatch, "Youtube:get_search",
        [link, callback](const HttpResponse& page) { call(callback, channelBehind(link, page)); });
}

Task unshortenURL(Owner& owner, const QString& url, ParseCallback callback) {
    const auto onFinish = [url, callback](const ApiReply& reply) {
        // If the reply holds no expanded address, the short one is passed on, so a finished
        // request still gives an answer.
        call(callback, ParsedText{reply.url().value_or(url)});
    };
    return QVG().API->unshorten_url(owner, url, {.onFinish = onFinish});
}

}  // namespace vl
