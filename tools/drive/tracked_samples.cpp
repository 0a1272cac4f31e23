/*
 * Turns the API's asynchronous calls into plain function results for the tools: a call is started
 * with a callback that keeps the reply, and the driver runs until that reply is there. A reply
 * with an error goes to the driver's fail() with the API's name. Fetched promotions pass through
 * the shared tracked list, and callers get what that list holds afterwards.
 */
#include "drive/tracked_samples.h"

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "data/records/tracked_list.h"
#include "drive/driver.h"

namespace vl {
namespace {

/// Makes a call with the options that it is given, and waits for its answer.
ApiReply answerOf(Driver& driver, const std::function<void(CallOptions)>& makeCall) {
    // The callback writes here by reference, so this function has to stay until the reply has
    // come.
    std::optional<ApiReply> answer;
    makeCall({.activity_indicator = false, .onFinish = [&](const ApiReply& reply) { answer = reply; }});
    driver.waitUntil([&] { return answer.has_value(); });
    if (const auto error = answer->error())
        driver.fail(answer->apiName() + ": " + error->message);
    return *answer;
}

}  // namespace

std::vector<PromotionRecord> fetchTrackedSamples(Driver& driver) {
    trackedList().store(
        answerOf(driver, [](CallOptions options) { QVG().API->get_promotions(QVG().app, options); }));
    return trackedList().all();
}

AccountRecord startTrackingSample(Driver& driver, const QString& handle) {
    driver.wait(100);
    const QString id = driver.sandbox().channel(handle).id();
    answerOf(driver, [&](CallOptions options) { QVG().API->create_promotion(QVG().app, id, options); });
    // The new promotion reaches the tracked list only through this fetch, as the reply to
    // create_promotion is dropped.
    fetchTrackedSamples(driver);
    const AccountRecord account = *answerOf(driver, [&](CallOptions options) {
                                       QVG().API->get_info(QVG().app, id, false, {}, options);
                                   }).account();
    account.setTracking(true);
    return account;
}

}  // namespace vl
