#include "data/records/collections_record.h"

#include "core/globals.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

/// Marks a member that only the app's own lists brought, so that they can be made anew.
constexpr char kAddedMember[] = "local";

/// Adds collections of the app's own to a record, so that no account becomes a member twice.
class CollectionsMerge {
public:
    explicit CollectionsMerge(const CollectionsRecord& record) : record_(record.json()) {
        for (const CollectionMember& member : record.users())
            members_.insert_or_assign(member.user().username(), member);
    }

    void addCollection(const QString& id, const QString& title, const QString& description,
                       const QString& rankingKey) const {
        record_["collections"].append(Json::object({{"id", id},
                                                    {"title", title},
                                                    {"description", description},
                                                    {"sub_key", "metrics"},
                                                    {"this", rankingKey}}));
    }

    /// Gives the summary that the record holds of the account.
    Json addMember(const AccountRecord& account, const QString& collectionId) {
        const auto [place, isNew] = members_.try_emplace(account.username());
        const Json& member = place->second.json();
        if (isNew) {
            member.set("user", account.json().clone());
            member.set(kAddedMember, true);
            record_["users"].append(member);
        }
        member.ensureArray("related").append(collectionId);
        return member["user"];
    }

private:
    Json record_;
    std::map<QString, CollectionMember> members_;
};

std::vector<AccountRecord> namedAccountsIn(const Json& list) {
    std::vector<AccountRecord> accounts = AccountRecord::listFrom(list);
    std::erase_if(accounts, [](const AccountRecord& account) { return account.username().isEmpty(); });
    return accounts;
}

bool isLocalCollection(const QString& id) {
    return id == kTrendingCollection || id == kTopPostsCollection;
}

bool hasBothLists(const Json& record) {
    return record["collections"].isArray() && record["users"].isArray();
}

/// Appends "Trending" and "Top Posts", with their members, from the saved trending accounts and top posts.
void addLocalCollections(const CollectionsRecord& record) {
    CollectionsMerge merge(record);

    merge.addCollection(kTrendingCollection, "Trending", "Trending accounts", metric::kFollowers);
    for (const AccountRecord& account : namedAccountsIn(saveFile().trending()))
        merge.addMember(account, kTrendingCollection);

    merge.addCollection(kTopPostsCollection, "Top Posts", "Top posts of the day", kZScore);
    for (const AccountRecord& account : namedAccountsIn(saveFile().topposts())) {
        const Json user = merge.addMember(account, kTopPostsCollection);
        user.set("toppost", account.json()["toppost"].clone());
        user.ensureObject("metrics").set(kZScore, account.metrics().json()[kZScore]);
    }
}

/// Takes out what `addLocalCollections` put in: the two entries, the members it added, and what it wrote
/// into the backend's members.
void removeLocalCollections(const CollectionsRecord& record) {
    const Json& json = record.json();
    Json::Items entries = json["collections"].items();
    std::erase_if(entries, [](const Json& entry) { return isLocalCollection(CollectionEntry(entry).id()); });
    json["collections"].setItems(entries);

    Json::Items members = json["users"].items();
    std::erase_if(members, [](const Json& member) { return member[kAddedMember].boolean() == true; });
    for (const Json& member : members) {
        const Json related = member["related"];
        Json::Items ids = related.items();
        const auto hasTopPost = [](const Json& id) { return id.asText() == kTopPostsCollection; };
        if (std::ranges::any_of(ids, hasTopPost)) {
            member["user"].remove("toppost");
            member["user"]["metrics"].remove(kZScore);
        }
        std::erase_if(ids, [](const Json& id) { return isLocalCollection(id.asText().value_or(QString())); });
        related.setItems(ids);
    }
    json["users"].setItems(members);
}

}  // namespace

QStringList CollectionMember::related() const {
    QStringList ids;
    for (const Json& item : json_["related"].items()) {
        if (const auto id = item.asText())
            ids += *id;
    }
    return ids;
}

std::vector<CollectionMember> CollectionsRecord::users() const {
    std::vector<CollectionMember> members = CollectionMember::listFrom(json_["users"]);
    std::erase_if(members, [](const CollectionMember& member) { return member.user().username().isEmpty(); });
    return members;
}

CollectionsRecord storedCollections() {
    return CollectionsRecord(saveFile().collections());
}

bool storeCollections(const ApiReply& reply) {
    if (!hasBothLists(reply.data()))
        return false;
    const CollectionsRecord record(reply.data().clone());
    addLocalCollections(record);
    saveFile().setCollections(record.json());
    saveFile().setCollectionsLastUpdate(double(now()));
    return true;
}

bool followLocalCollections() {
    const CollectionsRecord stored = storedCollections();
    if (!hasBothLists(stored.json()))
        return false;
    const CollectionsRecord record = stored.clone();
    removeLocalCollections(record);
    addLocalCollections(record);
    if (record.json() == stored.json())
        return false;
    saveFile().setCollections(record.json());
    return true;
}

}  // namespace vl
