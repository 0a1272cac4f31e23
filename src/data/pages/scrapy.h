#pragma once

#include "data/pages/service_info.h"
#include "engine/base/owner.h"

namespace vl {

class api_connection;

/// The page reader: looks an account up on the service's public page and has the backend complete the record.
/// Reached as `QVG().API->reader()`.
class scrapy {
public:
    using RecordCallback = std::function<void(const std::optional<AccountRecord>&)>;

    explicit scrapy(api_connection& backend) : backend_(backend) {}

    /// Once the page is read, `localFinish` is called without a record, and again with the page's record and
    /// the backend's stored fields. `callback` is called once: with the backend's record, with one that says
    /// that the account does not exist, with one that holds only the `error` of the page request, or with
    /// nothing when the reader gives up. Except on YouTube a recent answer is given again, before this
    /// returns.
    void getInfo(Owner& owner, const QString& name, RecordCallback callback, RecordCallback localFinish = {});

    /// The cache's entry for that name, spelled as it was looked up. Changes to it show in later answers.
    std::optional<AccountRecord> cached(const QString& name) const;

private:
    void remember(const QString& name, const AccountRecord& record);

    api_connection& backend_;
    /// The first answer for each name, with the time of storing as its `timestamp`.
    std::map<QString, AccountRecord> cache_;
};

}  // namespace vl
