/*
 * Runs account lookups and searches directly against the API object and prints the answers as
 * JSON. The requests are asynchronous, so each command waits in awaitEnd until its task is no
 * longer active. That wait also keeps alive the local variables to which the callbacks refer.
 */
#include "drive/data_commands.h"

#include "core/globals.h"
#include "data/backend/api_connection.h"

namespace vl {
namespace {

/// Long enough for each request of a lookup to run into its time-out.
constexpr double kLongestMs = 300000;

void awaitEnd(const Step& step, const Task& task) {
    step.driver.waitUntil([&] { return !task.isActive(); }, kLongestMs);
}

}  // namespace

void lookupCommand(const Step& step) {
    const auto printRecord = [&](const std::optional<AccountRecord>& record) {
        if (record)
            step.print(record->json().encode());
    };
    const auto printReply = [&](const ApiReply& reply) {
        // Only a failed "get_info" reply prints its error; errors under other API names stay
        // silent.
        if (const auto error = reply.error(); error && reply.apiName() == "get_info")
            step.print(error->wrapped().encode());
        printRecord(reply.account());
    };
    // Declared after the callbacks, so it is destroyed before them, even when the wait throws.
    Owner owner;
    awaitEnd(step,
             QVG().API->info(
                 owner, {.username = step.argument, .localFinish = printRecord, .onFinish = printReply}));
}

void searchCommand(const Step& step) {
    const auto print = [&](const SearchAnswer& answer) {
        const Json rows = answer.rows ? SearchResult::toList(*answer.rows) : Json::array();
        step.print((answer.error ? answer.error->wrapped() : rows).encode());
    };
    Owner owner;
    awaitEnd(step, QVG().API->get_search(owner, step.argument, print));
}

}  // namespace vl
