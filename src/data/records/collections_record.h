#pragma once

#include "data/records/api_reply.h"

namespace vl {

/// The ids of the two collections that the app adds to the backend's.
inline constexpr char kTrendingCollection[] = "trending";
inline constexpr char kTopPostsCollection[] = "topposts";

/// The figure that "Top Posts" is ranked by.
inline constexpr char kZScore[] = "z_score";

/// One curated list of accounts.
class CollectionEntry : public Record<CollectionEntry> {
public:
    using Record::Record;

    QString id() const { return json_["id"].asText().value_or(QString()); }
    QString title() const { return json_["title"].asText().value_or(QString()); }
    QString description() const { return json_["description"].asText().value_or(QString()); }

    /// The part of a summary that holds the ranking value, such as "metrics", and the value's name in it.
    QString sub_key() const { return json_["sub_key"].text().value_or(QString()); }
    QString rankingKey() const { return json_["this"].text().value_or(QString()); }
};

/// An account as the lists carry it: a record without posts, with what its place in the lists adds.
class AccountSummary : public AccountRecord {
public:
    using AccountRecord::AccountRecord;

    /// Whether the account is left out of every list. Only a true mark counts: some answers send an empty
    /// text or 0 for an account without an error.
    bool error() const { return json_["error"].boolean() == true; }

    /// How far the account has moved in a collection; nothing for a new entry.
    std::optional<double> rankChange(const QString& collectionId) const {
        return json_["pos:" + collectionId].number();
    }

    /// The day's top post, for an account of "Top Posts".
    std::optional<PostRecord> toppost() const { return PostRecord::from(json_["toppost"]); }
};

/// A listed account, and the collections that list it.
class CollectionMember : public Record<CollectionMember> {
public:
    using Record::Record;

    AccountSummary user() const { return AccountSummary(json_["user"]); }
    QStringList related() const;
};

/// The curated collections: the backend's, then "Trending" and "Top Posts".
class CollectionsRecord : public Record<CollectionsRecord> {
public:
    using Record::Record;

    std::vector<CollectionEntry> collections() const {
        return CollectionEntry::listFrom(json_["collections"]);
    }

    /// Without the members that name no account.
    std::vector<CollectionMember> users() const;
};

/// The collections of the present save record. They are empty until the first answer is stored.
CollectionsRecord storedCollections();

/// Joins the answer of `get_collections` with the stored trending accounts and top posts, stores the result
/// and stamps the time. An answer that lacks one of its two lists changes nothing, and gives false.
bool storeCollections(const ApiReply& reply);

/// Makes "Trending" and "Top Posts" of the stored collections anew from the saved trending accounts and top
/// posts, which any answer may bring, before or after the collections themselves. Gives whether anything
/// changed; collections that were never stored stay so, and keep their time stamp.
bool followLocalCollections();

}  // namespace vl
