/*
 * Lays out three tiles in a sideways-scrolling strip; each stands for two metrics to overlay, and
 * a tap hands its pair, with the current record, to the callback. createContent() reads the card's
 * state from options_, so the constructor and update() set options_ first and call rebuild() last.
 * The tiles are made before they are placed, because the gap between them depends on their
 * measured widths.
 */
#include "screens/profile/card_analysis.h"

#include "core/setup.h"
#include "core/translator.h"
#include "engine/widgets/scroll_view.h"

namespace vl {
namespace {

constexpr QSizeF kTileSize{120, 105};
constexpr double kIconSide = 71;
constexpr double kStripGap = 22;
constexpr double kSpareScroll = 60;

struct Line {
    const char* key;
    const char* picture;
    Color color;
};

constexpr Line kViews{metric::kChannelViews, "stat_views.png", {1, 0, 0}};
constexpr Line kPosts{metric::kPosts, "stat_posts.png", {1, 0.333, 0.122}};
constexpr Line kFollowers{metric::kFollowers, "stat_followers.png", {0.224, 0.078, 0.682}};
constexpr Line kValue{metric::kValueMax, "stat_value.png", {0.122, 0.38, 0.078}};
constexpr Line kFrequency{metric::kPerYear, "stat_frequency.png", {0.804, 0, 0.286}};

AnalysisPair pairOf(const QString& title, const Line& a, const Line& b) {
    return {title, a.key, appImage(a.picture), a.color, b.key, appImage(b.picture), b.color};
}

std::vector<AnalysisPair> offeredPairs() {
    // YouTube pairs views with followers where the rest pair posts with followers; the third pair
    // has the same metrics in both cases and changes only its title.
    const bool isYoutube = setup().isYoutube();
    return {isYoutube ? pairOf("Views + Subs", kViews, kFollowers)
                      : pairOf(setup().POSTS + " + Followers", kPosts, kFollowers),
            pairOf("Value + Frequency", kValue, kFrequency),
            pairOf(isYoutube ? "Subs + Value" : "Followers + Value", kFollowers, kValue)};
}

/// Long labels draw the tiles together before they push the last one out of sight.
double tileGap(double cardWidth, const std::vector<Placed<Group>*>& tiles) {
    double spare = cardWidth;
    for (const Node* tile : tiles)
        spare -= tile->width();
    // Room for five icons and six gaps. At a width of 475 this is (475 - 355) / 6 = 20, while
    // three tiles of 120 leave 115 for four gaps, 28.75 each; the smaller, 20, wins unless
    // kCardPadding is larger.
    const double roomy = (cardWidth - 5 * kIconSide) / 6;
    return std::max(std::min(roomy, spare / double(tiles.size() + 1)), kCardPadding);
}

}  // namespace

card_analysis::card_analysis(Options options) : Card("card_analysis"), options_(std::move(options)) {
    rebuild();
}

void card_analysis::update(const std::optional<PromotionRecord>& promotion) {
    options_.promotion = promotion.value_or(options_.promotion);
    options_.fromLocal = false;
    rebuild();
}

void card_analysis::createContent() {
    const auto& background = addBackground({options_.width, options_.height});
    const auto& title = addTitle(background, "ANALYSIS");
    const auto& description = addText("Overlay multiple graphs into one to analyze trends", subtitleFont(15))
                                  .below(title, kCardPadding)
                                  .leftAt(title.left());
    auto& strip = add<ScrollView>({.size = {options_.width, kTileSize.height()}, .axis = Axis::Horizontal})
                      .topAt(description.bottom() + kStripGap);
    std::vector<Placed<Group>*> tiles;
    for (const AnalysisPair& pair : offeredPairs())
        tiles.push_back(&addTile(strip, pair));
    double right = 0;
    for (auto* tile : tiles)
        right = tile->topAt(0).leftAt(right + tileGap(options_.width, tiles)).right();
    // At least the card's width plus 60, so the strip can be scrolled even when the tiles fit.
    strip.setScrollWidth(std::max(options_.width, right) + kSpareScroll);
    if (options_.fromLocal)
        addWaitingSpinner(background);
}

Placed<Group>& card_analysis::addTile(Group& strip, const AnalysisPair& pair) {
    auto& tile = strip.add<Group>();
    const auto& area = tile.add<Rect>(kTileSize, kClear);
    // Two icons of 71 in a tile of 120 overlap by 22 in the middle.
    tile.add<Image>(pair.icon, kIconSide).inside(area, anchor::topLeft);
    tile.add<Image>(pair.icon2, kIconSide).inside(area, anchor::topRight);
    tile.add<QV_Text>(translate(pair.title), light(20)).inside(area, anchor::bottom);
    // The pair is copied, since the loop's vector is gone by the time of a tap; the record is read
    // from options_ at that time.
    onPress(tile, [this, pair] { call(options_.callBack, pair, options_.promotion); });
    return tile;
}

}  // namespace vl
