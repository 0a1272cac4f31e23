#include "data/records/campaign_record.h"

#include <QCryptographicHash>

#include "core/globals.h"
#include "core/numbers.h"
#include "core/times.h"
#include "data/backend/api_connection.h"
#include "data/pages/scrapy.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

constexpr qint64 kSettlingSeconds = 6 * kHourSeconds;

QString firstText(const Json& record, const QString& key, const QString& otherKey) {
    return record[key].text().value_or(record[otherKey].text().value_or(QString()));
}

}  // namespace

QString PromotedVideo::title() const {
    return firstText(json_, "title", "text");
}

QString PromotedVideo::watchLink() const {
    return firstText(json_, "link", "promotion_url");
}

QString PromotedVideo::thumbnailName() const {
    const QString videoId =
        firstText(json_, "promotion_url", "link").section("watch?v=", 1).section('&', 0, 0);
    if (!videoId.isEmpty())
        return videoId + ".png";
    const QByteArray address = image_url().value_or(QString()).toUtf8();
    return QCryptographicHash::hash(address, QCryptographicHash::Sha1).toHex() + ".png";
}

std::vector<PromotedVideo> promotableVideos(const AccountRecord& account) {
    account.ensureUserPosts();
    return PromotedVideo::listFrom(account.json()["user_posts"]);
}

QString CampaignRecord::thumbnailName() const {
    return json_["order_status"].text() || id().isEmpty() ? video().thumbnailName() : id() + ".png";
}

double CampaignRecord::viewRatePercent() const {
    return roundHalfUp(100 * json_["ad_view_rate"].number().value_or(0));
}

double CampaignRecord::progress() const {
    if (!isPartnerNetwork())
        return std::max(json_["ad_views"].number().value_or(0), 0.0);
    const auto count = json_["current_count"].number();
    const auto countAtStart = json_["initial_val"].number();
    return count && countAtStart ? std::max(*count - *countAtStart, 0.0) : 0;
}

double CampaignRecord::share() const {
    return std::max(normalize(progress(), amount(), 0), 0.0);
}

std::optional<double> CampaignRecord::partialRefund() const {
    const QString status = statusText();
    return status.startsWith('{') ? Json::parse(status.toUtf8())["ref"].number() : std::nullopt;
}

CampaignRecord::Results CampaignRecord::results() const {
    const auto end = promotion_end();
    if (!end)
        return Results::Running;
    return double(now()) - *end < kSettlingSeconds ? Results::Settling : Results::Final;
}

bool CampaignRecord::noteFinalResultsSeen() const {
    const Json seen = saveFile().orders();
    if (results() != Results::Final || seen.contains(id()))
        return false;
    seen.set(id(), promotion_end());
    return true;
}

void CampaignRecord::deriveStatus() const {
    if (!completed() && !isPartnerNetwork())
        json_.set("order_status", ad_impressions() > 0 ? kDelivering : kPending);
}

QStringList CampaignLists::refundedIds() const {
    QStringList ids;
    for (const CampaignRecord& campaign : history()) {
        if (!campaign.wasDelivered() || campaign.partialRefund())
            ids += campaign.id();
    }
    return ids;
}

void storeFetchedCampaigns(const Json& lists) {
    const auto stored = storedCampaigns();
    const QStringList known = stored ? stored->refundedIds() : QStringList();
    saveFile().setCampaigns(lists);
    const QStringList refunded = CampaignLists(lists).refundedIds();
    const auto isNew = [&known](const QString& id) { return !known.contains(id); };
    if (std::ranges::any_of(refunded, isNew))
        QVG().API->get_person(QVG().app, {.activity_indicator = false});
}

Json campaignsOf(const Json& lists, const QString& scrapeId) {
    const auto ownOnly = [&lists, &scrapeId](const char* list) {
        Json::Items own = lists[list].items();
        std::erase_if(own, [&scrapeId](const Json& campaign) {
            return CampaignRecord(campaign).scrape_id() != scrapeId;
        });
        return Json::array(std::move(own));
    };
    return Json::object({{"current", ownOnly("current")}, {"history", ownOnly("history")}});
}

std::optional<CampaignLists> storedCampaigns() {
    const Json lists = saveFile().campaigns();
    return lists.isTable() ? std::optional(CampaignLists(lists)) : std::nullopt;
}

std::optional<CampaignRecord> lastRejectedCampaign() {
    const auto history = CampaignLists(saveFile().campaigns()).history();
    return !history.empty() && history.front().wasRejected() ? std::optional(history.front()) : std::nullopt;
}

bool storePlacedOrder(const ApiReply& reply, const AccountRecord& account) {
    const Json data = reply.data();
    if (reply.error() || !data["current"].isTable())
        return false;
    // The rest of the answer, with its signature, has no place in the save file.
    const Json lists = Json::object({{"current", data["current"]}, {"history", data["history"]}});
    saveFile().setCampaigns(lists);
    // The answer lists every campaign of the user, but an account shows only those for its own videos.
    const Json own = campaignsOf(lists, account.username());
    account.setCampaigns(own);
    if (const auto cached = QVG().API->reader().cached(account.username()))
        cached->setCampaigns(own.clone());
    return true;
}

}  // namespace vl
