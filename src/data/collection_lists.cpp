/*
 * Selects, ranks and searches the accounts of a collections record. rankedMembers and
 * filteredMembers both go through membersWhere, which drops accounts with an error. The ranking
 * figure is found through rankingKeyOf and rankingValue, so that the order and the key it is based
 * on agree.
 */
#include "data/collection_lists.h"

namespace vl {
namespace {

// Matches by prefix, so an id such as "top_movers_week" is ranked by change as well.
bool ranksByChange(const CollectionEntry& collection) {
    return collection.id().startsWith("top_movers");
}

template <class Predicate>
std::vector<AccountSummary> membersWhere(const CollectionsRecord& record, Predicate isWanted) {
    std::vector<AccountSummary> accounts;
    for (const CollectionMember& member : record.users()) {
        if (!member.user().error() && isWanted(member))
            accounts.push_back(member.user());
    }
    return accounts;
}

}  // namespace

QString rankingKeyOf(const CollectionEntry& collection) {
    return ranksByChange(collection) ? kChangeKey : collection.rankingKey();
}

// For top movers this reads `insight`, then `change_x`; for others the collection's own `sub_key`
// and ranking key.
std::optional<double> rankingValue(const AccountSummary& account, const CollectionEntry& collection) {
    const QString part = ranksByChange(collection) ? "insight" : collection.sub_key();
    return account.json()[part][rankingKeyOf(collection)].number();
}

std::vector<AccountSummary> rankedMembers(const CollectionsRecord& record,
                                          const CollectionEntry& collection) {
    std::vector<AccountSummary> accounts = membersWhere(
        record,
        [id = collection.id()](const CollectionMember& member) { return member.related().contains(id); });
    // An empty optional is less than any number.
    std::ranges::stable_sort(accounts, std::greater(), [&](const AccountSummary& account) {
        return rankingValue(account, collection);
    });
    return accounts;
}

std::vector<AccountSummary> filteredMembers(const CollectionsRecord& record,
                                            const CollectionEntry& collection, const QString& typed) {
    const bool needsPost = collection.id() == kTopPostsCollection;
    return membersWhere(record, [&](const CollectionMember& member) {
        const AccountSummary account = member.user();
        // An empty filter matches any name, so then only the top post condition narrows the list.
        return (!needsPost || account.toppost()) &&
               (matchesFilter(account.username(), typed) || matchesFilter(account.displayName(), typed));
    });
}

bool matchesFilter(const QString& name, const QString& typed) {
    const QString wanted = typed.toUpper();
    // Entry n tells whether the first n typed characters have been found, with only letters since.
    std::vector<bool> isFound(wanted.size() + 1);
    // Zero characters are always found, so a match may begin at any place in the name.
    isFound.front() = true;
    for (const QChar character : name.toUpper()) {
        if (isFound.back())
            break;
        const bool isLetter = character >= u'A' && character <= u'Z';
        // Runs downward because each entry needs its predecessor's state from before this
        // character. Upward, a single O would satisfy both letters of "oo". In "M.R" the dot
        // clears entry 1, so the R finds nothing to extend.
        for (qsizetype count = wanted.size(); count > 0; --count)
            isFound[count] =
                (isFound[count] && isLetter) || (isFound[count - 1] && character == wanted[count - 1]);
    }
    return isFound.back();
}

std::vector<CollectionEntry> collectionsOf(const CollectionsRecord& record, const CollectionMember& member) {
    const std::vector<CollectionEntry> all = record.collections();
    std::vector<CollectionEntry> found;
    // Walks the member's ids and not the record's collections, which keeps the member's order.
    for (const QString& id : member.related()) {
        if (const auto entry = std::ranges::find(all, id, &CollectionEntry::id); entry != all.end())
            found.push_back(*entry);
    }
    return found;
}

std::vector<CollectionEntry> collectionsOf(const CollectionsRecord& record, const QString& username) {
    for (const CollectionMember& member : record.users()) {
        if (member.user().username() == username)
            return collectionsOf(record, member);
    }
    return {};
}

void noteHiddenFollowers(const AccountSummary& account) {
    // Once the 0 is set the key exists, so a second call returns here and the mark stays.
    if (!account.hasMetrics() || account.metrics().json().contains(metric::kFollowers))
        return;
    account.json().set("followers_hidden", true);
    account.metrics().set(metric::kFollowers, 0);
}

}  // namespace vl
