#include "screens/posts/overlay_postAccuracyPane.h"

#include "kit/buttons/QV_BackButton.h"

namespace vl {
namespace {

constexpr double kRadius = 20;
constexpr double kTextShare = 0.85;
constexpr double kGap = 36;
constexpr double kCloseRoom = 50;

constexpr char kHowItWorks[] =
    "One a new account we look at the most recent posts and organize by the most common days and times. More "
    "popular days will be darker purple and the most common time on each day will be indicated.";
constexpr char kAccuracyAndGlobe[] =
    "If you are tracking an account we can get highly accurate with post schedule. The accuracy meter "
    "indicates the post count and the color summarizes the accuracy level.\n"
    "Click the Globe to toggle on the worldwide post schedule.";

}  // namespace

overlay_postAccuracyPane::overlay_postAccuracyPane(Options options)
    : Overlay("overlay_privateAccount", {.entrance = Entrance::CardZoom}) {
    auto& panel = add<RoundedRect>(options.width, options.height, kRadius, kWhite);
    const double width = kTextShare * options.width;
    const TextStyle heading = bold(36).in(kBlack).aligned(Align::Left);
    const TextStyle body = regular(22).in(kBlack).aligned(Align::Left);

    auto& title = addText("How does Post Schedule work?", heading, wrapped(width - kCloseRoom))
                      .leftAt(-width / 2)
                      .topAt(panel.top() + 1.5 * kGap);
    Node* last = &addText(kHowItWorks, body, wrapped(width)).topAt(title.bottom() + kGap);
    last = &add<Image>(appImage("postScheduleInfo.png"), 466, 43).below(*last, kGap);
    last = &addText("Accuracy Meter & Global Schedule", heading, wrapped(width)).below(*last, 1.5 * kGap);
    last = &addText(kAccuracyAndGlobe, body, wrapped(width)).below(*last, kGap);
    add<Image>(appImage("accuracyExample.png"), 489, 146).below(*last, kGap);

    auto close =
        QV_BackButton::iconOptions(appImage("close_icon.png"), Color::rgb(109, 109, 109), [this] { hide(); });
    close.width = screenBox().width() / 5;
    close.height = 80;
    close.iconSizeSquare = 36;
    add<QV_BackButton>(close).inside(panel, anchor::topRight).shifted(-kRadius, 0);
}

}  // namespace vl
