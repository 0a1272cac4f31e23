/*
 * Lays the campaign terms out from both ends of the page and records the user's consent. The
 * heading hangs from the top and the button stands at the bottom. The terms panel takes a height
 * set by the body, and the explanation is fitted into what is left between them. Pressing the
 * button writes the agreement to the save record and then opens overlay_adChoose with the same
 * profile, size and tab flag.
 */
#include "screens/campaigns/overlay_adInfo.h"

#include "core/globals.h"
#include "core/setup.h"
#include "screens/campaigns/campaign_parts.h"
#include "screens/campaigns/overlay_adChoose.h"

namespace vl {
namespace {

constexpr char kExplanation[] =
    "Grow your video views with a targeted ad campaign.\n\n"
    "We run a combination of pre-roll and suggested video ads to get your video in front of interested eyes. "
    "All views are 100% real and some viewers will engage further with your video, liking and commenting and "
    "even subscribing to your channel.\n\n"
    "We guarantee a minimum view count though many campaigns run over.\n\n"
    "Your video MUST meet our advertising standards. We reserve the right to decline a campaign.";

struct Term {
    const char* text;
    // Picks the row's icon: a red Dislike.png for a ban, a green Like.png for a requirement or a
    // promise.
    bool isBan;
};

// The number of rows sets the height of the panel, so a longer list leaves less room for the
// explanation.
constexpr Term kTerms[] = {
    {"No adult content", true},
    {"No Restricted videos", true},
    {"No Copyright infringements", true},
    {"Must be high quality video", false},
    {"24-72 hrs to setup and start the campaign", false},
};

constexpr double kBackRoom = 80;
constexpr double kGap = 30;
constexpr double kTermIconSide = 32;

}  // namespace

// Only `onClose` is moved out of the options, so the size, the tab flag and the profile can still
// be read from them.
overlay_adInfo::overlay_adInfo(Options options)
    : OrderStep("overlay_adInfo", std::move(options.onClose), kBackRoom,
                {.width = options.width, .height = options.height, .fromTab = options.fromTab}),
      profile_(options.profile) {
    logEvent("openAdInfo");
    const QRectF body = bodyBox();
    auto& heading = addChartHeading(*this, "Ad Growth Campaign", body.width())
                        .inside(body, anchor::topLeft)
                        .shifted(0, kGap / 2);
    auto& button = add<ActionButton>({.text = "I AGREE WITH THESE TERMS",
                                      .size = {0.8 * pageBox().width(), 60},
                                      .callBack = [this] { accept(); }})
                       .inside(body, anchor::bottom, kCardMargin);
    // Built before the explanation because its height is needed to work out the room, and put in
    // its place only once the explanation stands.
    auto& terms = addTerms();
    // The three gaps lie below the heading, below the explanation and above the button. If the
    // text needs less than this room, the slack ends up above the button.
    const double room = button.top() - heading.bottom() - terms.height() - 3 * kGap;
    auto& explanation = addText(kExplanation, light(27).aligned(Align::Left), fitted(body.width(), room))
                            .topAt(heading.bottom() + kGap);
    terms.below(explanation, kGap);
}

Placed<Group>& overlay_adInfo::addTerms() {
    const double width = bodyBox().width();
    // A body 900 high gives rows of 50. Below 792 they stay at 44, and above 1224 at 68.
    const double lineHeight = std::clamp(bodyBox().height() / 18, 44.0, 68.0);
    auto& terms = add<Group>();
    auto& panel = addPanel(terms, {width, std::size(kTerms) * lineHeight + 2 * kCardPadding});
    // The middle of the first row, as icons and texts are placed by their centres.
    double y = panel.top() + kCardPadding + lineHeight / 2;
    for (const Term& term : kTerms) {
        auto& icon = terms.add<Image>(iconImage(term.isBan ? "Dislike.png" : "Like.png"), kTermIconSide)
                         .tinted(term.isBan ? setup().COLOR_RED : setup().COLOR_GREEN)
                         .atY(y)
                         .leftAt(panel.left() + kGap);
        // One margin separates the text from the icon, the other keeps it off the panel's right
        // edge.
        terms.add<QV_Text>(term.text, regular(23), oneLine(panel.right() - icon.right() - 2 * kCardMargin))
            .rightOf(icon, kCardMargin);
        y += lineHeight;
    }
    return terms;
}

void overlay_adInfo::accept() {
    saveFile().setAgreetoterms(true);
    present<overlay_adChoose>(*this, {.profile = profile_,
                                      .width = frame().width,
                                      .height = frame().height,
                                      .fromTab = frame().fromTab,
                                      .onClose = finishWithNextStep()});
}

}  // namespace vl
