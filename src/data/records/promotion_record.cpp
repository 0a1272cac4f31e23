/*
 * Reads the nested change note and the per-range histories of a tracked account, each range having
 * its own key in the record.
 */
#include "data/records/promotion_record.h"

namespace vl {
namespace {

QString seriesKey(StatRange range) {
    // The order must follow the values of StatRange, which index it; at() throws for a value
    // beyond the fifth.
    constexpr std::array kKeys{"stats", "stats2", "stats3", "stats4", "stats5"};
    return kKeys.at(size_t(range));
}

}  // namespace

std::optional<ChangeNote> PromotionRecord::changes() const {
    const Json note = json_["changes"]["note"];
    const auto value = note["value"].number();
    // Only a missing number means no note: a value of 0 still gives one.
    if (!value)
        return std::nullopt;
    return ChangeNote{.key = note["key"].text().value_or(QString()),
                      .value = *value,
                      .title = note["tip"]["title"].text().value_or(QString()),
                      .suffix = note["tip"]["suffix"].text().value_or(QString())};
}

bool PromotionRecord::hasStats(StatRange range) const {
    return json_[seriesKey(range)].isObject();
}

StatSeries PromotionRecord::stats(StatRange range) const {
    return StatSeries(json_[seriesKey(range)]);
}

}  // namespace vl
