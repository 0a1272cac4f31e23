/*
 * Shows the overlay of other apps, on a usual and a wide screen, and a video ad played for a
 * moment.
 */
#include "gallery/gallery.h"
#include "services/ads.h"
#include "services/overlay_ternix.h"

namespace vl {
namespace {

void showOtherApps(Gallery& gallery) {
    // The list arrives in its own time, and the overlay is not built before there is something to
    // show.
    gallery.waitUntil([] { return !promotedApps().empty(); });
    stage().add<overlay_ternix>({}).show();
    gallery.wait(500);
    gallery.snap();
    // Drags 360 to the left at one height, which brings in the second card.
    gallery.drag({560, 250}, {200, 250});
    gallery.wait(1500);
    gallery.snap("second-card");
}

// The overlay keeps the colours of the first scheme.
const Exhibit otherApps("other-apps", showOtherApps, Exhibit::Schemes::DarkOnly);

const Exhibit otherAppsWide("other-apps-wide",
                            {.start = Driver::Start::EmptyStage,
                             .edition = "cantrel",
                             .screen = {.size = {1100, 960}}},
                            showOtherApps, Exhibit::Schemes::DarkOnly);

const Exhibit standInAd(
    "stand-in-ad",
    [](Gallery& gallery) {
        QV_Ads ads;
        ads.playVideoAd();
        gallery.wait(1800);
        gallery.snap();
    },
    Exhibit::Schemes::DarkOnly);

}  // namespace
}  // namespace vl
