#pragma once

#include <QString>

namespace vl {

/// How the stores know this app.
struct StoreListing {
    QString iosAppId;
    QString androidPackageName;
    /// Its page on the web, for a device without a store.
    QString webAddress;
};

/// The app store: the app's page and the ways to rate it.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual void showPage(const StoreListing& listing) = 0;
    virtual void showRating(const StoreListing& listing) = 0;

    /// The system's own review pop-up. Whether it shows is the system's decision.
    virtual void requestReview() = 0;
};

/// A desktop has no store, so the page and the rating open the app's web address.
class LocalStore : public StoreService {
public:
    void showPage(const StoreListing& listing) override;
    void showRating(const StoreListing& listing) override { showPage(listing); }
    void requestReview() override { ++reviewRequests; }

    int reviewRequests = 0;
};

LocalStore& localStore();

}  // namespace vl
