#pragma once

#include "data/records/event_record.h"

namespace vl {

enum class EventKind { Alert, Goal };

/// A ready-made alert or goal, which fills an editor.
struct EventPreset {
    QString key = metric::kFollowers;
    QString action = event_action::kRises;
    /// The growth wanted, as a fraction of the metric's present value.
    std::optional<double> percent;
    /// The value to reach.
    std::optional<double> amount;
    /// The change to wait for, with its sign.
    std::optional<double> diffAmount;
    /// In hours.
    std::optional<double> time;
    EventStyle style = EventStyle::Value;
    bool monetizable = false;
};

enum class PresetIcon { none, growth, money, target };

/// A preset as the user sees it offered.
struct PresetOffer {
    QString title;
    QString description;
    PresetIcon icon = PresetIcon::growth;
    EventPreset preset;
};

/// The presets that suit the account in this edition, in the order in which they are shown.
std::vector<PresetOffer> presetOffers(EventKind kind, const AccountRecord& account);

}  // namespace vl
