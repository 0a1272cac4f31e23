#include "screens/graphs/overlay_bottom_menu.h"

#include "core/setup.h"
#include "data/records/metrics.h"
#include "kit/buttons/QV_FancyButton.h"
#include "screens/graphs/graph_page.h"

namespace vl {
namespace {

constexpr double kSideMargin = 30;
constexpr double kRowHeight = 70;
constexpr double kRowGap = 5;
constexpr double kRuleHeight = 2;
constexpr double kIconScale = 0.6;
constexpr double kFadeMs = 200;

std::optional<Color> dimmerColor() {
    return setup().isYoutube() ? std::optional(kBlack.withAlpha(0.6)) : std::nullopt;
}

}  // namespace

std::vector<overlay_bottom_menu::Choice> overlay_bottom_menu::editionChoices() {
    using namespace metric;
    std::vector<Choice> choices;
    if (setup().isYoutube()) {
        choices = {{kFollowers, setup().FOLLOWERS, appImage("people_icon_lg_yt.png"), 65, 42},
                   {kChannelViews, "Channel Views", appImage("channelviews_icon.png"), 59, 41}};
    } else {
        choices = {{kFollowers, setup().FOLLOWERS, appImage("people_icon_lg.png"), 64, 41},
                   {kFollowing, "Following", appImage("following_icon_lg.png"), 31, 41},
                   {kPosts, "Posts", appImage("posts_icon.png"), 41, 41}};
    }
    const QString strength = setup().isYoutube() ? "Strength" : "Social Score";
    const QString value = lookOfMetric(kValueMax).title;
    choices.insert(choices.end(), {{kPerYear, "Frequency", appImage("frequency_icon_lg.png"), 41, 41},
                                   {kInterest, "Interest", appImage("interest_icon_lg.png"), 36, 41},
                                   {kEngagement, "Engagement", appImage("engagement_icon_lg.png"), 45, 41},
                                   {kStrength, strength, appImage("score_icon_lg.png"), 31, 41},
                                   {kValueMax, value, appImage("value_icon_lg.png"), 23, 41}});
    return choices;
}

overlay_bottom_menu::overlay_bottom_menu(Options options)
    : Overlay("overlay_bottom_menu", {.entrance = Entrance::SheetRise, .backdrop = dimmerColor()}),
      options_(std::move(options)) {
    hideOnSwipe(backdrop());
    auto& sheet = add<Rect>(options_.width, options_.height, options_.backgroundColor)
                      .inside(screenBox(), anchor::bottom);
    auto& title = addText(options_.title, titleFont(34).in(kBlack), oneLine(options_.width - 2 * kSideMargin))
                      .leftAt(sheet.left() + kSideMargin)
                      .topAt(sheet.top() + kCardMargin);
    double top = title.bottom() + kCardMargin;
    for (const Choice& choice : options_.choiceList)
        top = addRow(choice, top).bottom() + kRowGap;
}

Node& overlay_bottom_menu::addRow(const Choice& choice, double top) {
    auto& row = add<Group>().withAlpha(0);
    auto& button = row.add<QV_FancyButton>({.text = choice.name,
                                            .width = options_.width - 2 * kSideMargin,
                                            .height = kRowHeight,
                                            .font = metrics().FONT,
                                            .fontSize = 28,
                                            .align = Align::Left,
                                            .textColor = kBlack,
                                            .buttonColor = options_.backgroundColor,
                                            .circleEdge = false,
                                            .roundedEdge = false,
                                            .callBack = [this, key = choice.key] { hide(key); }});
    auto& rule = row.add<Rect>(button.button().width(), kRuleHeight, kBlack).below(button);
    if (choice.key == options_.selectedKey) {
        row.add<Image>(choice.logo, kIconScale * choice.width, kIconScale * choice.height)
            .tinted(setup().COLOR_ACCENT)
            .rightAt(rule.right() - kCardPadding);
    }
    animate(row, {.alpha = 1, .time = kFadeMs, .easing = Ease::OutQuint});
    return row.topAt(top);
}

void overlay_bottom_menu::hide(std::optional<QString> key) {
    close([this, key] { call(options_.onClose, key); });
}

}  // namespace vl
