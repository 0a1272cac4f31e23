#include "data/pages/service_info.h"

#include "core/urls.h"
#include "data/pages/instagram.h"
#include "data/pages/page_request.h"
#include "data/pages/tiktok.h"
#include "data/pages/youtube_channel.h"

namespace vl {
namespace {

std::optional<ParsedPage> parseYoutube(const AccountRecord& record, const QByteArray& page) {
    const auto channel = readChannelPage(record, page);
    if (!channel)
        return std::nullopt;
    return ParsedPage{QString::fromUtf8(page), channel->feedAddress};
}

std::optional<ParsedPage> parseNothing(const AccountRecord&, const QByteArray&) {
    return std::nullopt;
}

constexpr ServiceInfo kServices[] = {
    {Network::Youtube, "yt", "/channel/%1/about", parseYoutube},
    {Network::Instagram, "ig", "/%1/?__a=1", readInstagramProfile},
    {Network::TikTok, "tiktok", "/@%1/", readTikTokProfile},
    {Network::Twitter, "tw", "/%1/", parseNothing},
    {Network::Soundcloud, "sc", "/%1/", parseNothing},
};

}  // namespace

QString ServiceInfo::getLink(const QString& name) const {
    return setup().webHost(network) + QString(path).arg(pathStep(urlEncode(name)));
}

const ServiceInfo* serviceInfo(const QString& editionCode) {
    for (const ServiceInfo& service : kServices) {
        if (editionCode == editionOf(service.network).code)
            return &service;
    }
    return nullptr;
}

}  // namespace vl
