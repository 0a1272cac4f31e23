#pragma once

#include "data/records/api_reply.h"

namespace vl {

/// The featured pairing, and how its last fight ended.
class Head2HeadRecord : public Record<Head2HeadRecord> {
public:
    using Record::Record;

    AccountRecord profile1() const { return AccountRecord(json_["profile1"]); }
    AccountRecord profile2() const { return AccountRecord(json_["profile2"]); }
    bool hasPair() const { return json_["profile1"].isObject() && json_["profile2"].isObject(); }

    /// Whether these are its two accounts, in this order.
    bool pairs(const AccountRecord& first, const AccountRecord& second) const;

    /// 1 or 2, or 0 after a draw; nothing before a fight has ended.
    std::optional<int> winner() const;
    void setWinner(std::optional<int> winner) const { json_.set("winner", winner); }
};

/// The pairing of the present save record, if it holds both accounts.
std::optional<Head2HeadRecord> storedHead2Head();

/// Takes over the answer of `get_head2head`. The winner stays while the accounts are the same; an error drops
/// the pairing, and data without both accounts changes nothing.
void storeHead2Head(const ApiReply& reply);

/// Notes how a fight ended, unless another pairing is featured by now. Tells whether anything changed.
bool storeFightWinner(const AccountRecord& first, const AccountRecord& second, std::optional<int> winner);

}  // namespace vl
