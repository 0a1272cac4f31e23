/*
 * Supplies an info pane with its style and two sections, each a heading, a text and a picture. It
 * adds no behaviour of its own: layout and closing are left to the base class.
 */
#include "screens/posts/overlay_postAccuracyPane.h"

namespace vl {
namespace {

constexpr char kHowItWorks[] =
    "One a new account we look at the most recent posts and organize by the most common days and times. More "
    "popular days will be darker purple and the most common time on each day will be indicated.";
constexpr char kAccuracyAndGlobe[] =
    "If you are tracking an account we can get highly accurate with post schedule. The accuracy meter "
    "indicates the post count and the color summarizes the accuracy level.\n"
    "Click the Globe to toggle on the worldwide post schedule.";

}  // namespace

// The colours are fixed here and not read from the scheme, so ground and type have to be changed
// together.
overlay_postAccuracyPane::overlay_postAccuracyPane(const Options& options)
    : InfoPane(options,
               {.ground = kWhite, .heading = bold(36).in(kBlack), .body = regular(22).in(kBlack), .gap = 32},
               {{"How does Post Schedule work?", kHowItWorks, "postScheduleInfo.png", {466, 43}},
                {"Accuracy Meter & Global Schedule", kAccuracyAndGlobe, "accuracyExample.png", {489, 146}}}) {
}

}  // namespace vl
