/*
 * Declares a strip of presets and its two concrete forms, which differ in the class name and the
 * event kind they pass on, one for alerts and one for goals.
 */
#pragma once

#include "core/metrics.h"
#include "data/events/event_presets.h"
#include "kit/base/card.h"

namespace vl {

class card_layout;

/// An editor's row of preset tiles, which scrolls sideways under its heading.
class PresetStrip : public Card {
public:
    struct Options {
        double width = metrics().ScreenWidth;
        double height = 160;
        AccountRecord profile;
        /// The selection has moved to the preset's tile.
        std::function<void(const EventPreset&)> callBack;
    };

protected:
    // Protected, so a strip is made through a subclass that settles the kind.
    PresetStrip(const QString& className, EventKind kind, Options options);

private:
    void createContent() final;
    const Node& addHeading(const Node& area);
    void addTiles(Group& row);
    void select(size_t index);

    // Must stay ahead of offers_: members are initialised in this order, and the offers are looked
    // up with the profile in options_.
    Options options_;
    std::vector<PresetOffer> offers_;
    // One tile for an offer, at the same index; the pointers do not own the tiles.
    std::vector<card_layout*> tiles_;
};

class overlay_macro_bar : public PresetStrip {
public:
    explicit overlay_macro_bar(Options options)
        : PresetStrip("overlay_macro_bar", EventKind::Alert, std::move(options)) {}
};

class overlay_macroGoalBar : public PresetStrip {
public:
    explicit overlay_macroGoalBar(Options options)
        : PresetStrip("overlay_macroGoalBar", EventKind::Goal, std::move(options)) {}
};

}  // namespace vl
