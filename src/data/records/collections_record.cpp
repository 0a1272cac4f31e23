#include "data/records/collections_record.h"

#include "core/globals.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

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
    if (!reply.data()["collections"].isArray() || !reply.data()["users"].isArray())
        return false;
    const CollectionsRecord record(reply.data().clone());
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

    saveFile().setCollections(record.json());
    saveFile().setCollectionsLastUpdate(double(now()));
    return true;
}

}  // namespace vl
