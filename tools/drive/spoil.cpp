#include "drive/spoil.h"

namespace vl {

Json::Items oddValues() {
    return {Json(), "", "text", 0, -1, 1e300, false, true, Json::array({1}), Json::object({{"odd", 1}})};
}

void spoil(const Json& value, double share, Random& random) {
    for (const Json& item : value.items())
        spoil(item, share, random);
    for (const auto& [key, member] : value.members()) {
        if (random.chance(share))
            value.set(key, random.pick(oddValues()));
        else
            spoil(member, share, random);
    }
}

}  // namespace vl
