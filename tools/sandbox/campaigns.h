#pragma once

#include "sandbox/call.h"

namespace vl::sandbox {

/// The offers: `price_list` of the server's settings.
Json priceList();

/// One user's ad campaigns. An order waits for approval, is queued, delivers and ends within five minutes.
class Campaigns {
public:
    Campaigns(const World& world, Person person) : world_(world), person_(std::move(person)) {}

    /// `current` and `history`, newest first, of one account or of all.
    Json lists(const Channel* channel = nullptr) const;

    /// Moves the newest unfinished campaign on to its next state. False when there is none.
    bool advance() const;

    /// Ends the newest unfinished campaign with that status and refunds it. False when there is none.
    bool reject(const QString& status) const;

private:
    qint64 ageOf(const Json& order) const;
    bool isFinished(const Json& order) const;
    Json newestUnfinished() const;
    Json recordOf(const Json& order) const;

    const World& world_;
    Person person_;
};

Json orderCampaign(Call& call);
Json getCampaigns(Call& call);

}  // namespace vl::sandbox
