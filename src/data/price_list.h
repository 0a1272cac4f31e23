#pragma once

#include <QStringList>

#include "core/record.h"

namespace vl {

/// One size of an offer.
struct PriceTier {
    double amount = 0;
    double coins = 0;
};

/// One campaign offer of the backend's price list.
class PriceListEntry : public Record<PriceListEntry> {
public:
    using Record::Record;

    /// "views", or "views:de" for a regional variant.
    QString mode() const { return textOf("mode"); }
    /// What the regional variants of one product share.
    QString kind() const { return mode().section(':', 0, 0); }
    QString country() const { return textOf("country"); }

    /// The word for what is delivered.
    std::optional<QString> name() const { return json_["name"].text(); }
    QString title() const { return textOf("title"); }
    QString description() const { return textOf("description"); }
    QString speed() const { return textOf("speed"); }

    bool used() const { return json_["used"].boolean() == true; }
    /// Whether it has a tab of its own.
    bool priority() const { return json_["priority"].boolean() == true; }

    /// From the smallest up, without those that lack a figure.
    std::vector<PriceTier> items() const;

    /// The tier under a slider that stands between 0 and 1.
    std::optional<PriceTier> tierAt(double position) const;

private:
    QString textOf(const QString& key) const { return json_[key].asText().value_or(QString()); }
};

/// The offers in the save record's settings.
std::vector<PriceListEntry> priceList();

/// What an order may be expected to bring.
struct CampaignEstimate {
    struct Range {
        double low = 0;
        double high = 0;
    };

    static CampaignEstimate forViews(double views);

    Range views, impressions, likes;
};

/// The user's way through the offers while one order is configured: a tab, and a region within it. The price
/// list itself is never changed. Tabs are counted from 0.
class OfferChoice {
public:
    /// Opens on the tab with that mode, else on the first.
    OfferChoice(std::vector<PriceListEntry> offers, const std::optional<QString>& mode);

    std::vector<PriceListEntry> tabs() const;
    int selectedTab() const { return selectedTab_; }

    /// Nothing when the list has nothing to offer.
    std::optional<PriceListEntry> current() const;

    /// Comes back to the region that was picked for the tab's product.
    void selectTab(int tab);

    /// The current offer's own region first.
    QStringList regions() const;

    /// Whether the region brought another offer.
    bool pickRegion(const QString& country);

private:
    /// The offers that serve as the other regions of one.
    std::vector<size_t> othergeos(size_t offer) const;

    std::vector<PriceListEntry> offers_;
    std::vector<size_t> tabs_;
    std::vector<bool> chosen_;
    int selectedTab_ = 0;
    std::optional<size_t> current_;
};

}  // namespace vl
