/*
 * Works directly on the save record, so each lookup rebuilds the list from the saved promotions.
 * Both ways of changing the list also write `accountsTracked`, which keeps the stored count equal
 * to the list's length.
 */
#include "data/records/tracked_list.h"

#include "core/globals.h"

namespace vl {

std::optional<PromotionRecord> TrackedList::find(const QString& username) const {
    return findTracked(all(), username);
}

void TrackedList::replace(const std::vector<PromotionRecord>& promotions) const {
    // Cloned so that later changes to the caller's records do not reach the saved list.
    save_.setPromotions(PromotionRecord::toList(promotions).clone());
    save_.setAccountsTracked(double(promotions.size()));
}

void TrackedList::store(const ApiReply& reply) const {
    if (reply.hasData() && !reply.error())
        replace(reply.promotions().value_or(std::vector<PromotionRecord>()));
}

void TrackedList::remove(const QString& username) const {
    const auto found = find(username);
    if (!found)
        return;
    Json::Items entries = save_.promotions().items();
    // Matches the found entry's own JSON and not its name, so a second entry of the same name
    // stays.
    std::erase_if(entries, [&](const Json& entry) { return entry.sharesWith(found->json()); });
    save_.promotions().setItems(std::move(entries));
    // Counted only after the shortened list is stored, since `all()` reads it back.
    save_.setAccountsTracked(double(all().size()));
}

std::optional<PromotionRecord> findTracked(const std::vector<PromotionRecord>& promotions,
                                           const QString& username) {
    for (const PromotionRecord& promotion : promotions) {
        if (promotion.id().compare(username, Qt::CaseInsensitive) == 0)
            return promotion;
    }
    return std::nullopt;
}

TrackedList trackedList() {
    return TrackedList(saveFile());
}

}  // namespace vl
