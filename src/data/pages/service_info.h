#pragma once

#include "core/edition.h"
#include "data/records/account_record.h"

namespace vl {

/// What a parser leaves for the rest of a lookup.
struct ParsedPage {
    /// The page as the backend wants it.
    Json scrape_data;
    /// Where the account's posts are listed, when the page does not hold them.
    std::optional<QString> feedAddress;
};

/// How the accounts of one service are read.
struct ServiceInfo {
    Network network;
    /// Names the service in the log and among the caches.
    const char* id;
    /// The path of an account's page, in which "%1" stands for its name.
    const char* path;
    /// Fills the record from the page. Gives nothing when the page cannot be read.
    std::optional<ParsedPage> (*parseInfo)(const AccountRecord& record, const QByteArray& page);

    /// The address of an account's public page.
    QString getLink(const QString& name) const;
};

/// The reader of the edition with that code, or null.
const ServiceInfo* serviceInfo(const QString& editionCode);

}  // namespace vl
