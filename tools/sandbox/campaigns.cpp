/*
 * Sells ad campaigns for coins and plays out their delivery. An order is stored with little more
 * than its price, amount and timestamp; its state and figures are worked out from its age whenever
 * it is read, so no timer is needed. Ordering checks the request against the price list, takes the
 * coins and appends the order to the user's list. Steering works on the same stored order, either
 * by shifting its timestamp or by storing a final status that overrules its age.
 */
#include "sandbox/campaigns.h"

#include <QUrlQuery>

#include "core/number_text.h"

namespace vl::sandbox {
namespace {

// The age at which an order enters each state.
constexpr qint64 kQueuedAt = kMinute;
constexpr qint64 kDeliveringAt = 2 * kMinute;
// Delivery fills the three minutes from kDeliveringAt to here, and recordOf() spreads the views
// evenly over them.
constexpr qint64 kFinishedAt = 5 * kMinute;

/// The app waits this long after a campaign's end for final results, so ends are dated back by as much.
constexpr qint64 kResultsDelay = 6 * kHour;

struct Product {
    const char* kind;
    const char* title;
    const char* description;
    const char* speed;
    double coinsPerView;

    /// Separated by blanks. The worldwide offer comes before them.
    const char* regions;
};

constexpr Product kProducts[] = {
    {"views", "Standard", "Steady views at the best price", "2-3 days", 1,
     "us gb de es br in jp kr fr mx ca au arabic"},
    {"express", "Express", "The same audience, in a fraction of the time", "24 hours", 1.5, "us gb de"},
    {"engaged", "Engaged", "Shown to people who often like and subscribe", "4-5 days", 2, "us gb"},
};

constexpr double kAmounts[] = {100, 250, 500, 1000, 2500, 5000, 10'000};

Json offer(const Product& product, const QString& country) {
    const bool isWorldwide = country == "world";
    const auto items = Json::array();
    for (const double amount : kAmounts) {
        // Larger orders are cheaper per view and a single region costs 1.4 times the worldwide
        // price. 1000 express views cost 1000 * 1.5 * 0.9 = 1350 coins worldwide and 1890 in one
        // region.
        const double discount = amount >= 5000 ? 0.8 : amount >= 1000 ? 0.9 : 1;
        const double coins = std::round(amount * product.coinsPerView * discount * (isWorldwide ? 1 : 1.4));
        items.append(Json::object({{"amount", amount}, {"coins", coins}}));
    }
    // The inner parentheses matter: without them the colon would be added to the char pointer as
    // an offset. The mode is express for the worldwide offer and express:gb for a region, and
    // isOnOffer() finds an offer by it.
    return Json::object({{"mode", isWorldwide ? QString(product.kind) : product.kind + (':' + country)},
                         {"name", "views"},
                         {"used", true},
                         {"priority", isWorldwide},
                         {"country", country},
                         {"title", product.title},
                         {"description", product.description},
                         {"speed", product.speed},
                         {"items", items}});
}

// Amount and coins are compared as one pair, so a request cannot combine the amount of one tier
// with the price of another.
bool isOnOffer(const Json& fields) {
    const auto tier = Json::object({{"amount", fields["amount"]}, {"coins", fields["coins"]}});
    return std::ranges::any_of(priceList().items(), [&](const Json& entry) {
        return entry["mode"] == fields["mode"] && std::ranges::count(entry["items"].items(), tier) > 0;
    });
}

}  // namespace

Json priceList() {
    const auto offers = Json::array();
    for (const Product& product : kProducts) {
        // Putting world in front makes the worldwide offer the first of its product. The three
        // products give 14, 4 and 3 offers.
        for (const QString& country : (QString("world ") + product.regions).split(' '))
            offers.append(offer(product, country));
    }
    return offers;
}

qint64 Campaigns::ageOf(const Json& order) const {
    return world_.now() - toWhole(order["timestamp"].number().value_or(0));
}

bool Campaigns::isFinished(const Json& order) const {
    // A stored status ends an order at any age. Without one, five minutes do.
    return order.contains("order_status") || ageOf(order) >= kFinishedAt;
}

// Orders are appended as they are placed, so the last match is the newest. The result shares the
// stored order, which is how advance() and reject() change it; it is absent when nothing is
// running.
Json Campaigns::newestUnfinished() const {
    Json newest;
    for (const Json& order : person_.state()["campaigns"].items()) {
        if (!isFinished(order))
            newest = order;
    }
    return newest;
}

Json Campaigns::recordOf(const Json& order) const {
    // The work is done on a copy, because an order_status written to the stored order would make
    // isFinished() take it for ended.
    const Json record = order.clone();
    Video video;
    video.id = order["video"].text().value_or("");
    record.set("image_url", world_.thumbnailAddress(video));
    record.set("promotion_url", world_.watchAddress(video));
    // A campaign ended by reject() keeps the status and end stored with it and gets no delivery
    // figures.
    if (order.contains("order_status"))
        return record;

    const qint64 age = ageOf(order);
    // Noise is drawn from the video's id, so repeated reads of an order agree with each other.
    const Noise noise = Noise().of(video.id);
    const double amount = order["amount"].number().value_or(0);
    // At an age of 3.5 minutes the share is 1.5 / 3 = 0.5, so an order of 1000 shows 500 views and
    // 500 remaining. The clamp holds it at 0 until delivery starts. A finished order gets up to 8%
    // more than was bought.
    const double share = std::clamp(double(age - kDeliveringAt) / (kFinishedAt - kDeliveringAt), 0.0, 1.0);
    const double views = std::round(amount * (isFinished(order) ? noise.real(1, 1.08) : share));
    const double impressions = std::round(views * noise.real(1.35, 1.75, 1));
    record.merge(Json::object({{"ad_views", views},
                               {"ad_impressions", impressions},
                               {"ad_clicks", std::round(views * noise.real(0.02, 0.06, 2))},
                               {"ad_view_rate", views / std::max(1.0, impressions)}}));
    if (isFinished(order)) {
        // Now minus age is the order's timestamp. An order placed at 12:00 is over at 12:05 and
        // reports 06:05 as its end.
        record.merge(Json::object({{"good_order", true},
                                   {"order_status", "Completed"},
                                   {"promotion_end", world_.now() - age + kFinishedAt - kResultsDelay}}));
    } else {
        // The status is 0 during the first minute, -1 during the second and 1 while delivering; a
        // finished order has a text instead.
        record.set("order_status", age < kQueuedAt ? 0 : age < kDeliveringAt ? -1 : 1);
        record.set("remains", amount - views);
    }
    return record;
}

Json Campaigns::lists(const Channel* channel) const {
    Json::Items orders = channel ? person_.entriesOf("campaigns", channel->spec().handle)
                                 : person_.state()["campaigns"].items();
    // Only the local list is turned round. The stored one must stay oldest first for
    // newestUnfinished().
    std::ranges::reverse(orders);
    const auto lists = Json::object({{"current", Json::array()}, {"history", Json::array()}});
    for (const Json& order : orders)
        lists[isFinished(order) ? "history" : "current"].append(recordOf(order));
    return lists;
}

bool Campaigns::advance() const {
    const Json order = newestUnfinished();
    const qint64 age = ageOf(order);
    const qint64 halfDelivered = (kDeliveringAt + kFinishedAt) / 2;
    // The timestamp is set back so that the order's age becomes one minute, then 3.5 minutes with
    // half the views delivered, then five minutes, which finishes it.
    order.set("timestamp", world_.now() - (age < kQueuedAt       ? kQueuedAt
                                           : age < kDeliveringAt ? halfDelivered
                                                                 : kFinishedAt));
    return !order.isAbsent();
}

bool Campaigns::reject(const QString& status) const {
    const Json order = newestUnfinished();
    order.merge(Json::object(
        {{"order_status", status}, {"good_order", false}, {"promotion_end", world_.now() - kResultsDelay}}));
    // The full price is returned, however much had been delivered.
    person_.addCoins(order["coins"].number().value_or(0));
    return !order.isAbsent();
}

Json orderCampaign(Call& call) {
    const Json& fields = call.request.fields;
    const auto upload =
        call.world.findVideo(QUrlQuery(QUrl(call.request.text("promotion_url"))).queryItemValue("v"));
    if (!upload)
        throw Refusal{Refusal::kShownToUser, "We could not find that video."};
    if (upload->video.isRestricted)
        throw Refusal{Refusal::kShownToUser, "An age-restricted video cannot be promoted."};
    if (!isOnOffer(fields))
        throw Refusal{Refusal::kShownToUser, "That offer is no longer available."};
    // Reading the number without a fallback relies on isOnOffer() having matched it with a listed
    // price.
    const double price = *fields["coins"].number();
    if (price > call.person.coins())
        throw Refusal{Refusal::kShownToUser, "You don't have enough coins for this campaign."};

    // Nothing is changed above this line, as a Refusal requires. From here on the order goes
    // through.
    call.person.addCoins(-price);
    call.person.list("campaigns")
        .append(Json::object({{"id", call.person.takeId()},
                              {"account", upload->channel->spec().handle},
                              {"scrape_id", upload->channel->id()},
                              {"video", upload->video.id},
                              {"title", upload->video.title},
                              {"this", "views"},
                              {"mode", fields["mode"]},
                              {"amount", fields["amount"]},
                              {"coins", price},
                              {"timestamp", call.now()}}));
    return getCampaigns(call);
}

Json getCampaigns(Call& call) {
    return Campaigns(call.world, call.person).lists();
}

}  // namespace vl::sandbox
