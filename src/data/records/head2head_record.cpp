/*
 * Keeps the featured pairing in the save record together with the winner of its last fight. Both
 * store functions compare accounts by user name and side through pairs(), so the same two accounts
 * swapped count as another pairing, and a winner is neither kept nor noted for it.
 */
#include "data/records/head2head_record.h"

#include "core/globals.h"

namespace vl {

bool Head2HeadRecord::pairs(const AccountRecord& first, const AccountRecord& second) const {
    return profile1().username() == first.username() && profile2().username() == second.username();
}

std::optional<int> Head2HeadRecord::winner() const {
    const auto side = json_["winner"].number();
    // Compared before the cast, so 1.5 gives nothing instead of 1.
    return side == 0 || side == 1 || side == 2 ? std::optional(int(*side)) : std::nullopt;
}

std::optional<Head2HeadRecord> storedHead2Head() {
    const Head2HeadRecord record(saveFile().head2head());
    return record.hasPair() ? std::optional(record) : std::nullopt;
}

void storeHead2Head(const ApiReply& reply) {
    if (!reply.hasData())
        return saveFile().setHead2head({});
    const Head2HeadRecord fresh(reply.data().clone());
    if (!fresh.hasPair())
        return;
    const auto stored = storedHead2Head();
    const bool isSamePair = stored && stored->pairs(fresh.profile1(), fresh.profile2());
    // Overwrites any winner that the answer itself carried.
    fresh.setWinner(isSamePair ? stored->winner() : std::nullopt);
    saveFile().setHead2head(fresh.json());
}

bool storeFightWinner(const AccountRecord& first, const AccountRecord& second, std::optional<int> winner) {
    const auto stored = storedHead2Head();
    if (!stored || !stored->pairs(first, second) || stored->winner() == winner)
        return false;
    stored->setWinner(winner);
    return true;
}

}  // namespace vl
