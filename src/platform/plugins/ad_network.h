#pragma once

#include <QStringList>

#include "engine/base/owner.h"

namespace vl {

enum class AdType { RewardedVideo, Interstitial };

struct AdEvent {
    enum class Kind { Initialised, Available, Started, Closed, Failed };

    Kind kind = Kind::Initialised;
    AdType type = AdType::RewardedVideo;
    /// The provider's own name for the event, and what it says about a failure.
    QString phase;
    QString detail;
};

/// Ad mediation.
class AdNetwork {
public:
    enum class Provider { First, Second };
    using Listener = std::function<void(const AdEvent&)>;

    struct Configuration {
        Provider provider = Provider::First;
        /// The first provider takes an Android and an iOS key, the second a single one.
        QStringList appKeys;
        std::vector<AdType> types{AdType::RewardedVideo};
        bool hasUserConsent = true;
    };

    virtual ~AdNetwork() = default;

    /// A second call replaces the first listener.
    virtual void init(Configuration configuration, Listener listener) = 0;
    virtual bool isLoaded(AdType type) const = 0;
    virtual void show(AdType type) = 0;
};

/// In place of a video it shows a screen that says what it is, for a few seconds. Unless it is switched on it
/// never has an ad, since a backend pays coins for what it reports.
class LocalAds : public AdNetwork {
public:
    static constexpr int kVideoSeconds = 5;

    void init(Configuration configuration, Listener listener) override;
    bool isLoaded(AdType type) const override;
    void show(AdType type) override;

    void report(const AdEvent& event) const { call(listener_, event); }

    bool isSwitchedOn = false;
    std::optional<Configuration> configured;

private:
    Listener listener_;
    Weak<Node> video_;
    Owner tasks_;
};

LocalAds& localAds();

}  // namespace vl
