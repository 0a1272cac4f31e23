#pragma once

#include "data/records/api_reply.h"

namespace vl {

/// The video that an order is for: a post of the channel, or an earlier campaign that is repeated.
class PromotedVideo : public Record<PromotedVideo> {
public:
    using Record::Record;

    QString title() const;
    std::optional<double> views() const { return json_["metrics"]["views"].number(); }
    std::optional<QString> image_url() const { return json_["image_url"].text(); }
    QString watchLink() const;

    /// Only an earlier campaign knows its channel and its offer.
    QString scrape_id() const { return json_["scrape_id"].asText().value_or(QString()); }
    std::optional<QString> mode() const { return json_["mode"].text(); }

    /// The file in which the thumbnail is cached.
    QString thumbnailName() const;
};

/// The videos that a channel can promote, which its record keeps as `user_posts` from then on.
std::vector<PromotedVideo> promotableVideos(const AccountRecord& account);

/// One ad campaign: an order, paid in coins, to promote a video.
class CampaignRecord : public Record<CampaignRecord> {
public:
    using Record::Record;

    /// The numeric states of a campaign that is not finished.
    static constexpr int kQueued = -1, kPending = 0, kDelivering = 1;

    /// How final the figures are. They settle in the six hours after the delivery's end.
    enum class Results { Running, Settling, Final };

    /// Empty when the record has none. A numeric id is written as text.
    QString id() const { return json_["id"].asText().value_or(QString()); }
    std::optional<QString> title() const { return json_["title"].text(); }
    std::optional<QString> image_url() const { return json_["image_url"].text(); }
    std::optional<QString> promotion_url() const { return json_["promotion_url"].text(); }

    /// The channel that owns the video.
    QString scrape_id() const { return json_["scrape_id"].asText().value_or(QString()); }
    PromotedVideo video() const { return PromotedVideo(json_); }
    AccountRecord profile() const { return AccountRecord(json_["profile"]); }
    QString thumbnailName() const;

    // The order.

    QString mode() const { return json_["mode"].text().value_or(QString()); }
    bool buysFollowers() const { return json_["this"].text() == "followers"; }
    double amount() const { return json_["amount"].number().value_or(0); }
    double coins() const { return json_["coins"].number().value_or(0); }
    bool hasTimestamp() const { return json_["timestamp"].isTruthy(); }

    // The delivery.

    /// Otherwise the ad network delivers it, and measures more than its views.
    bool isPartnerNetwork() const { return !json_["ad_impressions"].number(); }
    double ad_impressions() const { return json_["ad_impressions"].number().value_or(0); }
    double ad_clicks() const { return json_["ad_clicks"].number().value_or(0); }
    double viewRatePercent() const;

    /// The units delivered so far, and their share of the amount from 0 to 1.
    double progress() const;
    double share() const;
    bool hasRemains() const { return json_["remains"].isTruthy(); }

    // The state.

    std::optional<double> statusNumber() const { return json_["order_status"].number(); }
    QString statusText() const { return json_["order_status"].text().value_or(QString()); }
    bool wasDelivered() const { return good_order() == true; }
    bool wasRefundedByStaff() const { return statusText().startsWith("Admin"); }

    /// Whether the backend says in so many words that the ad network turned it down.
    bool wasRejected() const { return good_order() == false && !wasRefundedByStaff(); }

    /// The coins that came back from an order that was delivered only in part.
    std::optional<double> partialRefund() const;

    std::optional<double> promotion_end() const { return json_["promotion_end"].number(); }
    Results results() const;

    /// Notes in the save record that the final results have been seen, and tells whether that is new.
    bool noteFinalResultsSeen() const;

    // The app's own marks, which stay in the stored record until the lists are replaced.

    bool completed() const { return json_["completed"].boolean() == true; }
    void setCompleted(bool completed) const { json_.set("completed", completed ? Json(true) : Json()); }
    void settleAdViews() const { json_.set("ad_views", json_["ad_views"].number().value_or(0)); }

    /// A running ad-network campaign is delivering once it has impressions, whatever its status said.
    void deriveStatus() const;

private:
    std::optional<bool> good_order() const { return json_["good_order"].boolean(); }
};

/// The campaigns under way, and the finished ones with the latest first.
class CampaignLists : public Record<CampaignLists> {
public:
    using Record::Record;

    std::vector<CampaignRecord> current() const { return CampaignRecord::listFrom(json_["current"]); }
    std::vector<CampaignRecord> history() const { return CampaignRecord::listFrom(json_["history"]); }
    bool hasCampaigns() const { return !current().empty() || !history().empty(); }

    /// The ids of the finished campaigns whose coins, all or some, went back to the user.
    QStringList refundedIds() const;
};

/// The campaigns of both lists that promote a video of that channel. The records are shared, not copied.
Json campaignsOf(const Json& lists, const QString& scrapeId);

/// The user's campaigns; nothing until the backend has been asked for them once.
std::optional<CampaignLists> storedCampaigns();

/// The user's last finished campaign, if the ad network rejected it.
std::optional<CampaignRecord> lastRejectedCampaign();

/// Stores the lists that the backend sent for the campaign list. They come unverified, and so bring no
/// balance: when they show a refund that the stored lists did not, the balance is asked for at once, so
/// that the coins that came back can be spent again.
void storeFetchedCampaigns(const Json& lists);

/// Stores the lists that answer an order with the user and the account. False when the order was not placed.
bool storePlacedOrder(const ApiReply& reply, const AccountRecord& account);

}  // namespace vl
