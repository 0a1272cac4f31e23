/*
 * Builds an account's record from its public page, with the backend's help. `getInfo` answers from
 * its cache or starts a `Road`, which reads the page and, where there is one, its feed. It then
 * asks the backend for the stored profile and sends it the page's data. `callback` gets the
 * backend's final answer, while `localFinish` gets the record put together here. A road that ends
 * early calls only `callback`.
 */
#include "data/pages/scrapy.h"

#include "data/backend/api_connection.h"
#include "data/pages/page_request.h"
#include "data/pages/youtube_channel.h"
#include "engine/base/log.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

constexpr double kCacheSeconds = 300;

/// One account's way from its page through its feed to the backend. Each step hands a copy to the next.
struct Road {
    // Copies of the road share these three references, so what they refer to must outlive the
    // requests still under way.
    Owner& owner;
    api_connection& backend;
    const ServiceInfo& service;
    QString name;
    AccountRecord record;
    scrapy::RecordCallback callback;
    scrapy::RecordCallback localFinish;

    bool isYoutube() const { return service.network == Network::Youtube; }
    QString logSource() const { return QString(service.id) + ":account"; }

    // The road is a temporary in `getInfo`, so each callback holds a copy of it instead of a
    // pointer.
    void start() const {
        fetchPage(owner, service.getLink(name), isYoutube() ? Agent::SearchAndWatch : Agent::ProfileAndFeed,
                  logSource(), [*this](const HttpResponse& response) { readPage(response); });
    }

    void readPage(const HttpResponse& response) const {
        // The failures differ for the caller: a transport error arrives as a record that holds the
        // error, a 404 as the blank record, and any other status from 300 up as nothing.
        if (response.isTransportError())
            return callback(AccountRecord(ApiError::network().wrapped()));
        if (response.status == kNotFound)
            return callback(record);
        if (response.status >= kFirstUnreadableStatus)
            return callback(std::nullopt);

        const auto page = service.parseInfo(record, response.body);
        if (!page)
            return giveUp();
        if (!page->feedAddress)
            return askForStoredFields(page->scrape_data);
        fetchPage(owner, *page->feedAddress, Agent::ProfileAndFeed, logSource(),
                  [*this, page](const HttpResponse& feed) { readFeed(feed, page->scrape_data); });
    }

    // Only a transport error is forgiven. A feed that answers with a status from 300 up, or that
    // cannot be read, ends the road.
    void readFeed(const HttpResponse& feed, const Json& scrape_data) const {
        // Without any answer from the feed the channel is still worth showing, if without its videos.
        if (feed.isTransportError() ||
            (feed.status < kFirstUnreadableStatus && readVideoFeed(record, feed.body)))
            askForStoredFields(scrape_data);
        else
            giveUp();
    }

    void askForStoredFields(const Json& scrape_data) const {
        const auto onFinish = [*this, scrape_data](const ApiReply& stored) { sendPage(stored, scrape_data); };
        backend.get_profile(owner, name, {.activity_indicator = false, .onFinish = onFinish});
        // `localFinish` is called twice on this way: here with nothing, right after the request is
        // made, and in `sendPage` with the record if it was parsed.
        call(localFinish, std::nullopt);
    }

    void sendPage(const ApiReply& stored, const Json& scrape_data) const {
        const auto onFinish = [*this](const ApiReply& reply) { callback(accountIn(reply)); };
        // Sends the page's data as it was read, whether or not the stored profile could be
        // fetched.
        backend.get_info(owner, name, false, scrape_data,
                         {.activity_indicator = false, .onFinish = onFinish});
        // Merges a clone of the stored fields. If the backend gave an error, the record stays as
        // the page left it.
        if (const auto fields = accountIn(stored))
            record.merge(fields->clone());
        call(localFinish, record.parsed() ? std::optional(record) : std::nullopt);
    }

    static std::optional<AccountRecord> accountIn(const ApiReply& reply) {
        const auto error = reply.error();
        if (error)
            logError(error->message);
        return error ? std::nullopt : reply.account();
    }

    void giveUp() const {
        logWarning("parseInfo failed, try server");
        callback(std::nullopt);
    }
};

}  // namespace

void scrapy::getInfo(Owner& owner, const QString& name, RecordCallback callback, RecordCallback localFinish) {
    const ServiceInfo* service = serviceInfo(setup().GAME_NAME);
    if (!service)
        return call(callback, std::nullopt);
    const auto entry = cached(name);
    // A record stamped at second 1000 serves until 1299, and from 1300 on the page is read again.
    // An entry without a time counts as too old, and YouTube channels are fetched on each call.
    // The clone keeps the caller's changes out of the cache.
    if (entry && !setup().isYoutube() && double(now()) - entry->timestamp().value_or(0) < kCacheSeconds)
        return call(callback, entry->clone());

    // Captures `this`, so the object must outlive the request.
    const auto onAnswer = [this, name, callback](const std::optional<AccountRecord>& record) {
        // A failed read is not remembered, so that looking the name up again tries the page again.
        if (record && !ApiError::in(record->json()))
            remember(name, *record);
        call(callback, record);
    };
    // Outside YouTube, this is what a 404 reports: an account that does not exist.
    const AccountRecord blank = setup().isYoutube()
                                    ? blankChannel(name)
                                    : AccountRecord(Json::object({{"exists", false}, {"parsed", false}}));
    Road{owner, backend_, *service, name, blank, onAnswer, std::move(localFinish)}.start();
}

// Gives an entry whatever its age; the time limit is checked in `getInfo`.
std::optional<AccountRecord> scrapy::cached(const QString& name) const {
    const auto entry = cache_.find(name);
    return entry == cache_.end() ? std::nullopt : std::optional(entry->second);
}

// The stamp goes on a clone, so the record handed to the caller keeps its own time. `getInfo`
// measures the entry's age from this stamp.
void scrapy::remember(const QString& name, const AccountRecord& record) {
    if (const auto [entry, isNew] = cache_.try_emplace(name, record.clone()); isNew)
        entry->second.setTimestamp(double(now()));
}

}  // namespace vl
