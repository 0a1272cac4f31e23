#pragma once

#include "core/save_file.h"
#include "data/records/api_reply.h"

namespace vl {

/// The accounts that the user tracks, as the save record holds them. Names are compared whatever their case.
class TrackedList {
public:
    explicit TrackedList(SaveFile save) : save_(std::move(save)) {}

    /// In the backend's order.
    std::vector<PromotionRecord> all() const { return PromotionRecord::listFrom(save_.promotions()); }

    std::optional<PromotionRecord> find(const QString& username) const;
    bool contains(const QString& username) const { return find(username).has_value(); }

    /// Replaces the list, and `accountsTracked` with its length.
    void replace(const std::vector<PromotionRecord>& promotions) const;

    /// Takes over the answer of `get_promotions`: data without a list empties the list, an error leaves it.
    void store(const ApiReply& reply) const;

    /// Takes the first entry of that name out, and sets `accountsTracked` to the number that are left.
    void remove(const QString& username) const;

private:
    SaveFile save_;
};

/// The entry of that name in a tracked list, whatever its case.
std::optional<PromotionRecord> findTracked(const std::vector<PromotionRecord>& promotions,
                                           const QString& username);

/// The tracked list of the present save record.
TrackedList trackedList();

}  // namespace vl
