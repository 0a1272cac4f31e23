#include "drive/spoil.h"

namespace vl {
namespace {

/// A value of each JSON type, and the numbers and texts that code is least prepared for.
Json::Items oddValues() {
    return {Json(),
            "",
            "../text",
            0,
            -1,
            0.001,
            1e300,
            -1e300,
            false,
            true,
            Json::array({1}),
            Json::object({{"odd", 1}})};
}

}  // namespace

void spoil(const Json& value, double share, Random& random) {
    Json::Items items = value.items();
    for (const Json& item : items)
        spoil(item, share, random);
    if (!items.empty() && random.chance(share)) {
        items.resize(random.between(1, int(items.size())));
        items.back() = random.pick(oddValues());
        value.setItems(std::move(items));
    }
    for (const auto& [key, member] : value.members()) {
        if (random.chance(share))
            value.set(key, random.pick(oddValues()));
        else
            spoil(member, share, random);
    }
}

}  // namespace vl
