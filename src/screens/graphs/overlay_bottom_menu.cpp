/*
 * Builds a sheet that rises from below with a row for each metric on offer, and reports which one
 * was picked. editionChoices supplies the default rows, the constructor stacks them under the
 * title, and a tap on a row leads to hide with that row's key. Dismissal takes the same way with
 * no key, so onClose hears of both outcomes.
 */
#include "screens/graphs/overlay_bottom_menu.h"

#include "core/setup.h"
#include "data/records/metrics.h"
#include "kit/buttons/QV_FancyButton.h"
#include "screens/graphs/metric_look.h"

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

// The order of the keys is the order of the rows. YouTube gets two metrics of its own and the
// others three, followed by five common ones, which makes seven or eight rows. The sheet does not
// scroll, so a longer list needs a larger Options::height.
std::vector<overlay_bottom_menu::Choice> overlay_bottom_menu::editionChoices() {
    using namespace metric;
    QStringList keys = setup().isYoutube() ? QStringList{kFollowers, kChannelViews}
                                           : QStringList{kFollowers, kFollowing, kPosts};
    keys += {kPerYear, kInterest, kEngagement, kStrength, kValueMax};

    std::vector<Choice> choices;
    for (const QString& key : keys) {
        const MetricLook look = lookOfMetric(key);
        choices.push_back({key, look.name, look.glyph, look.glyphSize.width(), look.glyphSize.height()});
    }
    return choices;
}

overlay_bottom_menu::overlay_bottom_menu(Options options)
    : Overlay("overlay_bottom_menu", {.entrance = Entrance::SheetRise, .backdrop = dimmerColor()}),
      options_(std::move(options)) {
    hideOnSwipe(backdrop());
    // The title, the row texts and the rules are black whatever backgroundColor is, so a caller
    // has to pass a light one.
    auto& sheet = add<Rect>(options_.width, options_.height, options_.backgroundColor)
                      .inside(screenBox(), anchor::bottom);
    auto& title = addText(options_.title, titleFont(34).in(kBlack), oneLine(options_.width - 2 * kSideMargin))
                      .leftAt(sheet.left() + kSideMargin)
                      .topAt(sheet.top() + kCardMargin);
    double top = title.bottom() + kCardMargin;
    // Each row starts below the bottom of the one before, which is why addRow returns its node.
    for (const Choice& choice : options_.choiceList)
        top = addRow(choice, top).bottom() + kRowGap;
}

Node& overlay_bottom_menu::addRow(const Choice& choice, double top) {
    // Starts transparent, and the animation below fades it in.
    auto& row = add<Group>().withAlpha(0);
    // The handler holds its own copy of the key and does not depend on the reference to choice.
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
    // At most the row whose key matches selectedKey gets an icon, provided the keys differ. A
    // glyph of 64 by 41 is drawn at 38.4 by 24.6.
    if (choice.key == options_.selectedKey) {
        row.add<Image>(choice.logo, kIconScale * choice.width, kIconScale * choice.height)
            .tinted(setup().COLOR_ACCENT)
            .rightAt(rule.right() - kCardPadding);
    }
    animate(row, {.alpha = 1, .time = kFadeMs, .easing = Ease::OutQuint});
    return row.topAt(top);
}

// The base was given no onClose, so this is the one place that calls options_.onClose. Any new way
// to close the sheet must come through here, or the caller will not be told.
void overlay_bottom_menu::hide(std::optional<QString> key) {
    close([this, key] { call(options_.onClose, key); });
}

}  // namespace vl
