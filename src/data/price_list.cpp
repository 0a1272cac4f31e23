/*
 * Reads the price list from the saved settings, estimates what a number of views brings, and keeps
 * track of the chosen offer. `OfferChoice` filters its offers once and then refers to them by
 * index, so `tabs_`, `chosen_` and `current_` hold good only while `offers_` keeps its order.
 * Priority offers become tabs, and offers of the same kind are the regions to pick from.
 */
#include "data/price_list.h"

#include "core/globals.h"

namespace vl {

std::vector<PriceTier> PriceListEntry::items() const {
    std::vector<PriceTier> tiers;
    for (const Json& item : json_["items"].items()) {
        const auto amount = item["amount"].number();
        const auto coins = item["coins"].number();
        if (amount && coins)
            tiers.push_back({*amount, *coins});
    }
    return tiers;
}

std::optional<PriceTier> PriceListEntry::tierAt(double position) const {
    const std::vector<PriceTier> tiers = items();
    if (tiers.empty())
        return std::nullopt;
    const double count = double(tiers.size());
    // Rounds up to a tier's number: with 4 tiers, 0.5 gives the second and 0.51 the third. The
    // clamp gives 0 the first tier and anything above 1 the last.
    return tiers[size_t(std::clamp(std::ceil(position * count), 1.0, count)) - 1];
}

std::vector<PriceListEntry> priceList() {
    return PriceListEntry::listFrom(saveFile().settings()["price_list"]);
}

CampaignEstimate CampaignEstimate::forViews(double views) {
    // The setting is a percentage: at 20, 1000 views become 800 to 1200. Without it both ends are
    // the same.
    const double spread = views * saveFile().settings()["viewsApproximation"].number().value_or(0) / 100;
    return {.views = {views - spread, views + spread},
            .impressions = {std::floor(1.3 * views), std::floor(1.8 * views)},
            .likes = {std::floor(views / 1100), std::ceil(views / 800)}};
}

OfferChoice::OfferChoice(std::vector<PriceListEntry> offers, const std::optional<QString>& mode)
    : offers_(std::move(offers)) {
    std::erase_if(offers_,
                  [](const PriceListEntry& offer) { return !offer.used() || offer.items().empty(); });
    chosen_.resize(offers_.size());
    for (size_t offer = 0; offer < offers_.size(); ++offer) {
        if (!offers_[offer].priority())
            continue;
        // The tab added next gets this index, so the assignment has to come before `push_back`. If
        // several offers match, the last one wins.
        if (offers_[offer].mode() == mode)
            selectedTab_ = int(tabs_.size());
        tabs_.push_back(offer);
    }
    if (!tabs_.empty())
        current_ = tabs_[selectedTab_];
}

std::vector<PriceListEntry> OfferChoice::tabs() const {
    std::vector<PriceListEntry> entries;
    for (const size_t offer : tabs_)
        entries.push_back(offers_[offer]);
    return entries;
}

std::optional<PriceListEntry> OfferChoice::current() const {
    return current_ ? std::optional(offers_[*current_]) : std::nullopt;
}

void OfferChoice::selectTab(int tab) {
    selectedTab_ = tab;
    const std::vector<size_t> others = othergeos(tabs_.at(tab));
    // Goes back to a region picked earlier for this kind, else to the tab's own offer.
    const auto picked = std::ranges::find_if(others, [this](size_t offer) { return bool(chosen_[offer]); });
    current_ = picked == others.end() ? tabs_[tab] : *picked;
}

QStringList OfferChoice::regions() const {
    if (!current_)
        return {};
    QStringList countries{offers_[*current_].country()};
    for (const size_t offer : othergeos(*current_))
        countries << offers_[offer].country();
    return countries;
}

bool OfferChoice::pickRegion(const QString& country) {
    const qsizetype place = regions().indexOf(country);
    // Place 0 is the current country and -1 an unknown one, so neither changes anything. The other
    // places are one ahead of `othergeos`, as `regions` puts the current offer first.
    if (place < 1)
        return false;
    current_ = othergeos(*current_)[place - 1];
    chosen_[*current_] = true;
    // Clearing the other regions lets `selectTab` find the latest pick rather than an older one.
    for (const size_t offer : othergeos(*current_))
        chosen_[offer] = false;
    return true;
}

std::vector<size_t> OfferChoice::othergeos(size_t offer) const {
    const PriceListEntry& own = offers_[offer];
    std::vector<size_t> others;
    for (size_t index = 0; index < offers_.size(); ++index) {
        const PriceListEntry& other = offers_[index];
        const bool isTwin = !own.priority() && !other.priority() && other.country() == own.country();
        if (index != offer && other.kind() == own.kind() && !isTwin)
            others.push_back(index);
    }
    // Seen from a region, the priority offers come first and the rest keep the order of the list.
    if (!own.priority())
        std::ranges::stable_partition(others, [this](size_t index) { return offers_[index].priority(); });
    return others;
}

}  // namespace vl
