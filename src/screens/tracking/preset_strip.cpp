/*
 * Lays out preset tiles in a sideways scrolling row under a heading with a rule on both sides. The
 * offers are fetched once, for the event kind and the profile, and tiles_ is filled in the same
 * order, so one index serves both. A tap goes to select, which moves the highlight and then hands
 * the preset to the owner.
 */
#include "screens/tracking/preset_strip.h"

#include "engine/widgets/scroll_view.h"
#include "screens/tracking/card_layout.h"

namespace vl {
namespace {

constexpr double kRowHeight = 150;
constexpr double kRowPadding = 20;
constexpr double kTileGap = 2;
constexpr double kRuleGap = 10;

// Three tiles get left, center and right. A single tile gets left, because the first place is
// tested before the last.
card_layout::Style styleAt(size_t index, size_t count) {
    if (index == 0)
        return card_layout::Style::left;
    return index + 1 == count ? card_layout::Style::right : card_layout::Style::center;
}

}  // namespace

PresetStrip::PresetStrip(const QString& className, EventKind kind, Options options)
    : Card(className), options_(std::move(options)), offers_(presetOffers(kind, options_.profile)) {
    // The virtual createContent may be reached from this constructor because it is final here, so
    // no subclass version is bypassed.
    rebuild();
}

void PresetStrip::createContent() {
    auto& area = add<Rect>(options_.width, options_.height, kClear);
    // Keeps touches on the strip from reaching what lies beneath it.
    area.swallowTouches();
    const Node& heading = addHeading(area);
    addTiles(add<ScrollView>({.size = {options_.width, kRowHeight},
                              .axis = Axis::Horizontal,
                              .background = setup().COLOR_PRIMARY,
                              .padding = {0, 0, kRowPadding, 0}})
                 .below(heading, kRuleGap));
}

const Node& PresetStrip::addHeading(const Node& area) {
    const auto& heading = addText("PRESETS", titleFont(28)).inside(area, anchor::top);
    // With a width of 640 and a heading of 140, a rule is 500 / 2 - 20 = 230 long, which leaves a
    // gap of 10 at the heading and 10 at the edge.
    const QSizeF rule((options_.width - heading.width()) / 2 - 2 * kRuleGap, 2);
    const Color color = hairlineColor();
    add<Rect>(rule, color).leftOf(heading, kRuleGap);
    add<Rect>(rule, color).rightOf(heading, kRuleGap);
    return heading;
}

void PresetStrip::addTiles(Group& row) {
    // A rebuild makes new tiles, so the old pointers must go for the indices to match offers_
    // again.
    tiles_.clear();
    double left = kRowPadding;
    for (size_t index = 0; index < offers_.size(); ++index) {
        const PresetOffer& offer = offers_[index];
        auto& tile = row.add<card_layout>({.fontSize = 24,
                                           .style = styleAt(index, offers_.size()),
                                           .type = offer.icon,
                                           .title = offer.title,
                                           .description = offer.description,
                                           .callBack = [this, index](const QString&) { select(index); }});
        // Tiles may differ in width: the next one starts 2 units after the right edge of this one.
        left = tile.leftAt(left).atY(kRowHeight / 2).right() + kTileGap;
        tiles_.push_back(&tile);
    }
}

void PresetStrip::select(size_t index) {
    // Deselects the others in the same pass, so one tile is lit by the time the owner is called.
    for (card_layout* tile : tiles_)
        tile->select(tile == tiles_[index]);
    call(options_.callBack, offers_[index].preset);
}

}  // namespace vl
