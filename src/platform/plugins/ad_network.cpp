/*
 * Plays a timed screen in place of an ad and reports its stages to one listener. An ad counts as
 * loaded only after init, while switched on and with no screen still up, and show does nothing
 * otherwise. The screen sits in the stage's system layer and counts itself down, then hands
 * control back through a callback that reports Closed.
 */
#include "platform/plugins/ad_network.h"

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "engine/widgets/indicators.h"

namespace vl {
namespace {

constexpr Color kInk = kWhite;
constexpr Color kAccent = Color::rgb(255, 196, 61);
constexpr Gradient kBackdrop{Color::rgb(38, 32, 84), Color::rgb(12, 12, 28)};
constexpr double kRingRadius = 110;
constexpr double kTextWidth = 520;

/// A ring that counts the seconds down. Like a real video ad, it cannot be skipped.
class StandInVideo : public Group {
public:
    explicit StandInVideo(Callback onEnd) {
        add<Rect>(stage().visibleArea().size(), kBackdrop).swallowTouches();
        auto& ring = add<ProgressRing>({.radius = kRingRadius, .thickness = 12, .color = kAccent}).atY(-140);
        auto& count =
            add<Text>(QString::number(secondsLeft_), TextStyle{"Comfortaa-Bold", 96, kInk}).inside(ring);
        auto& title =
            add<Text>("Stand-in for a video ad", TextStyle{"Comfortaa-Bold", 38, kInk}).below(ring, 60);
        add<Text>(
            "On a phone a rewarded video would play here. This screen closes by itself and counts as one.",
            TextStyle{"Comfortaa-Regular", 24, kInk.withAlpha(0.75)}, TextFrame{kTextWidth})
            .below(title, 24);

        ring.goTo(1, LocalAds::kVideoSeconds * 1000);
        // Marks each system key as handled while the screen is up, as the backdrop swallows
        // touches.
        listen(stage().input().systemKey, [](Key& key) { key.handled = true; });
        // With five seconds the count reads 4, 3, 2, 1, 0, and the fifth tick ends the screen just
        // as the ring's 5000 ms run out.
        every(1000, [this, &count, onEnd] {
            count.setText(QString::number(--secondsLeft_));
            if (secondsLeft_ > 0)
                return;
            clean();
            call(onEnd);
        });
    }

private:
    int secondsLeft_ = LocalAds::kVideoSeconds;
};

}  // namespace

void LocalAds::init(Configuration configuration, Listener listener) {
    configured = std::move(configuration);
    listener_ = std::move(listener);
    // Deferred, so init returns before the listener hears of it.
    tasks_.after(0, [this] { report({.kind = AdEvent::Kind::Initialised, .phase = "init"}); });
}

bool LocalAds::isLoaded(AdType type) const {
    return isSwitchedOn && !video_ && configured && std::ranges::count(configured->types, type) > 0;
}

void LocalAds::show(AdType type) {
    if (!isLoaded(type))
        return;
    // Bound to tasks_ because it captures this, while the screen holding it belongs to the stage.
    const auto onEnd = tasks_.guarded([this, type] { report({AdEvent::Kind::Closed, type, "adClosed"}); });
    video_ = stage().systemLayer().add<StandInVideo>(onEnd).at(stage().visibleArea().center());
    report({AdEvent::Kind::Started, type, "adStarted"});
}

}  // namespace vl
