/*
 * Fetches account and promotion records through the app's own API client while driving the app
 * until the answer is in. Each function sends its request and then blocks in `waitUntil`, so a
 * caller gets a finished record.
 */
#include "drive/sample_accounts.h"

#include "core/globals.h"
#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "data/records/tracked_list.h"

namespace vl {
namespace {

QString usernameOf(const Driver& driver, const QString& handle) {
    return setup().isYoutube() ? driver.sandbox().channel(handle).id() : handle;
}

}  // namespace

AccountRecord sampleAccount(Driver& driver, const QString& handle) {
    Owner lookup;
    std::optional<AccountRecord> account;
    // The callback writes to a local, so the wait below must come before the return. A reply of
    // another name leaves `account` empty and the wait goes on.
    QVG().API->info(lookup, {.username = usernameOf(driver, handle), .onFinish = [&](const ApiReply& reply) {
                                 if (reply.apiName() == "get_info")
                                     account = reply.account();
                             }});
    driver.waitUntil([&] { return account.has_value(); });
    return *account;
}

PromotionRecord trackSample(Driver& driver, const QString& handle, double daysAgo) {
    Owner request;
    // The sandbox must track the channel before the list is fetched, or the reply would lack it.
    driver.sandbox().track(handle, daysAgo);
    const Task fetch = QVG().API->get_promotions(
        request,
        {.activity_indicator = false, .onFinish = [](const ApiReply& reply) { trackedList().store(reply); }});
    driver.waitUntil([&] { return !fetch.isActive(); });
    return trackedList().find(usernameOf(driver, handle)).value();
}

AccountRecord startTrackingSample(Driver& driver, const QString& handle) {
    Owner request;
    const Task start =
        QVG().API->create_promotion(request, usernameOf(driver, handle), {.activity_indicator = false});
    driver.waitUntil([&] { return !start.isActive(); });
    // The lookup comes after the request has ended, so it sees the channel as tracked.
    const AccountRecord account = sampleAccount(driver, handle);
    account.setTracking(true);
    return account;
}

}  // namespace vl
