#pragma once

#include "data/price_list.h"
#include "data/records/campaign_record.h"

namespace vl {

/// Where a campaign's row is drawn.
enum class RowPlace { ActiveList, PastList, AccountCard };

struct RowStatus {
    QString line;
    /// How much of its bar the row fills, from 0 to 1.
    double share = 0;
};

RowStatus rowStatus(const CampaignRecord& campaign, RowPlace place);

/// Where an order stands, in the words of the results screen.
struct OrderStatus {
    QString headline;
    QString subline;
    QString explanation;
    /// Only a rejection has one.
    std::optional<QString> policyAddress;
    bool isDeliveredInFull = false;
};

OrderStatus orderStatus(const CampaignRecord& campaign);

/// "views: World" for "views", and "views: de" for "views:de".
QString offerLabel(QString mode);

/// "8,000 - 12,000".
QString rangeText(CampaignEstimate::Range range);

/// How far the user is on the way to the bonuses for every fifth and tenth video.
struct BonusProgress {
    static constexpr int kRound = 10;

    /// "3 ads"; empty before the first.
    QString count;
    QString message;
    bool celebrates = false;
    /// The videos of the present round; a round that has just been finished counts as full.
    int step = 0;
    /// The numbers of the videos that bring the next round's two bonuses.
    qint64 firstMark = 0;
    qint64 secondMark = 0;
};

BonusProgress bonusProgress(double adsWatched);

}  // namespace vl
