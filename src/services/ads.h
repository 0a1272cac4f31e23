#pragma once

#include "engine/base/owner.h"

namespace vl {

struct AdEvent;
enum class AdType;

/// Rewarded videos. It reports each video's start and end to the backend, which credits the coins. The coin
/// screens keep one as `QVG().Ads`.
class QV_Ads : private Owner {
public:
    struct Options {
        /// Hears the phase of every event of the provider.
        std::function<void(const QString& phase)> callBack;
    };

    explicit QV_Ads(Options options = {});

    /// False when no video is loaded. The callback runs when the video has closed, before the backend has
    /// been told; a view passes it through `Owner::guarded`.
    bool playVideoAd(Callback callback = {});
    bool playInterstitialAd(Callback callback = {});

    /// Which of the two providers is in use.
    const bool ironsource;
    const bool appodeal = !ironsource;

private:
    bool play(AdType type, Callback callback);
    void handleVideoEvent(const AdEvent& event);
};

}  // namespace vl
