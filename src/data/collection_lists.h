#pragma once

#include "data/records/collections_record.h"

namespace vl {

/// The relative change, as a fraction, that "top movers" are ranked by.
inline constexpr char kChangeKey[] = "change_x";

/// The name of the figure that a collection is ranked by.
QString rankingKeyOf(const CollectionEntry& collection);

/// That figure of an account; nothing when it is missing or no number.
std::optional<double> rankingValue(const AccountSummary& account, const CollectionEntry& collection);

/// The collection's accounts, largest figure first and those without one last.
std::vector<AccountSummary> rankedMembers(const CollectionsRecord& record, const CollectionEntry& collection);

/// The accounts of all collections whose user name or nice name matches, in the record's order. "Top Posts"
/// can show only those that have a top post.
std::vector<AccountSummary> filteredMembers(const CollectionsRecord& record,
                                            const CollectionEntry& collection, const QString& typed);

/// Whether the name holds the typed characters in their order, in either case, with nothing but the letters A
/// to Z between them: "mr" finds "Mister" but not "M.R".
bool matchesFilter(const QString& name, const QString& typed);

/// The collections that list a member, in its own order. Ids that name no collection are left out.
std::vector<CollectionEntry> collectionsOf(const CollectionsRecord& record, const CollectionMember& member);

/// Likewise for the first member with exactly that user name.
std::vector<CollectionEntry> collectionsOf(const CollectionsRecord& record, const QString& username);

/// Marks the followers of a listed account as hidden, and counts them as 0, when its metrics lack them.
void noteHiddenFollowers(const AccountSummary& account);

}  // namespace vl
