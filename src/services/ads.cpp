/*
 * Shows rewarded videos and interstitials through the ad plugin, and reports a video's start and
 * end to the backend. The constructor picks one of two providers and gives it a listener, through
 * which control comes back later. `play` leaves its callback in `QVG().afterAdClosed`, and a
 * video's closing event takes it out and runs it. That slot is global and holds one callback at a
 * time.
 */
#include "services/ads.h"

#include "core/globals.h"
#include "core/logger.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "engine/base/log.h"
#include "platform/plugins/ad_network.h"
#include "platform/plugins/plugins.h"

namespace vl {

QV_Ads::QV_Ads(Options options) : ironsource(!setup().ironsource_appid_.isEmpty()) {
    using enum AdNetwork::Provider;
    // The first provider takes two keys, the Google one before the Apple one; the second takes a
    // single key.
    const QStringList keys = ironsource
                                 ? QStringList{setup().ironsource_googleid_, setup().ironsource_appleid_}
                                 : QStringList{setup().appodeal_appid_};
    plugins().ads->init({.provider = ironsource ? First : Second, .appKeys = keys},
                        guarded([this, options](const AdEvent& event) {
                            if (event.type == AdType::RewardedVideo)
                                handleVideoEvent(event);
                            call(options.callBack, event.phase);
                        }));
}

bool QV_Ads::playVideoAd(Callback callback) {
    return play(AdType::RewardedVideo, std::move(callback));
}

bool QV_Ads::playInterstitialAd(Callback callback) {
    return play(AdType::Interstitial, std::move(callback));
}

bool QV_Ads::play(AdType type, Callback callback) {
    if (!plugins().ads->isLoaded(type))
        return false;
    // Stored before the ad is shown, so that it is in place when the closing event arrives.
    QVG().afterAdClosed = std::move(callback);
    plugins().ads->show(type);
    return true;
}

void QV_Ads::handleVideoEvent(const AdEvent& event) {
    // The reports belong to the application: the coins are due even when this wrapper has been replaced.
    switch (event.kind) {
    case AdEvent::Kind::Started: QVG().API->video_start(QVG().app); break;
    case AdEvent::Kind::Closed:
        // The slot is emptied before the callback runs, so a callback that plays another ad can
        // store its own there without losing it.
        call(std::exchange(QVG().afterAdClosed, {}));
        QVG().API->video_end(QVG().app);
        break;
    case AdEvent::Kind::Failed:
        if (ironsource)
            logError("QV_Ads:ironsource \t" + event.detail);
        else
            debugLine("QV_Ads", {event.phase, event.detail});
        break;
    default: debugLine("QV_Ads", {event.phase});
    }
}

}  // namespace vl
