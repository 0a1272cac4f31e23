/*
 * Leads a request from a term to a `LookupAnswer` behind a loading screen. find() either searches
 * or looks up at once, and a search without rows goes on as a lookup under the same screen. A
 * lookup can be answered by a local record, by the caller's item or by the backend, and the first
 * to come ends the wait. `awaited_` is the task that cancelling the loading screen stops, so it
 * must hold only a request that is still unanswered.
 */
#include "screens/lookup/account_finder.h"

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "engine/base/log.h"
#include "screens/lookup/overlay_custom_loading.h"
#include "screens/lookup/overlay_search.h"

namespace vl {
namespace {

LookupAnswer::Verdict verdictOn(const AccountRecord& record) {
    // Tested first, so that a missing account is not reported as an invalid one.
    if (record.isMissing())
        return LookupAnswer::Verdict::Missing;
    return record.isFitToShow() ? LookupAnswer::Verdict::Good : LookupAnswer::Verdict::Invalid;
}

}  // namespace

LookupAnswer LookupAnswer::from(const ApiReply& reply) {
    if (const auto error = reply.error())
        return {.verdict = Verdict::Error, .errorMessage = error->message};
    // A reply with neither an error nor an account is judged as an empty record.
    const AccountRecord record = reply.account().value_or(AccountRecord());
    return {.verdict = verdictOn(record), .record = record};
}

LookupAnswer LookupAnswer::fromLocalRecord(const AccountRecord& record) {
    return {.verdict = verdictOn(record), .record = record, .fromLocal = true};
}

void AccountFinder::find(Request request) {
    beginWaiting();
    if (request.isSearch)
        search(request);
    else
        lookUp(request);
}

void AccountFinder::search(const Request& request) {
    call(options_.onStep, Step::Search);
    const Task task =
        QVG().API->get_search(*this, request.username, [this, request](const SearchAnswer& answer) {
            if (answer.rows && !answer.error) {
                endWaiting();
                return showSearchResults(request.username, *answer.rows);
            }
            logWarning("The search gave no results, asking the backend: " +
                       answer.error.value_or(ApiError()).message);
            call(options_.onStep, answer.error ? Step::SearchFailed : Step::SearchFoundNothing);
            // The wait is not ended here, so the loading screen stays up until the lookup is
            // answered.
            lookUp(request);
        });
    // If the search was answered within the call, lookUp() may have stored its own task already,
    // and the finished search must not replace it.
    if (task.isActive())
        awaited_ = task;
}

void AccountFinder::lookUp(const Request& request) {
    call(options_.onStep, Step::Lookup);
    // Shared by the callbacks below, which are copied and outlive this function.
    const auto isAnswered = std::make_shared<bool>(false);
    const auto deliver = [=, this](const LookupAnswer& answer) {
        // The exchange marks the lookup as answered and tells whether it was so before. A local
        // record followed by the backend's reply gives one first and one later answer; in the
        // opposite order the local record is dropped.
        if (!std::exchange(*isAnswered, true)) {
            endWaiting();
            call(request.onFirstAnswer, answer);
        } else if (!answer.fromLocal) {
            call(request.onLaterAnswer, answer);
        }
    };
    // Only a whole entry stands in: a partial one would end the lookup in an alert while others may answer.
    const auto offerItem = [=] {
        if (request.item && request.item->isFitToShow())
            deliver(LookupAnswer::fromLocalRecord(*request.item));
    };
    const auto localFinish = [=](const std::optional<AccountRecord>& record) {
        record ? deliver(LookupAnswer::fromLocalRecord(*record)) : offerItem();
    };
    const auto onFinish = [=](const ApiReply& reply) {
        // An error from the cache does not settle the lookup. If the item cannot stand in either,
        // nothing is delivered and the wait goes on.
        const bool isCacheMiss = reply.error() && reply.apiName() == "get_info_cache";
        isCacheMiss ? offerItem() : deliver(LookupAnswer::from(reply));
    };

    const Task task = QVG().API->info(*this, {.username = request.username,
                                              .search = request.isSearch,
                                              .localFinish = localFinish,
                                              .onFinish = onFinish});
    // The reader's cache answers before the call returns, and an answered lookup is no longer the user's to
    // cancel.
    if (!*isAnswered)
        awaited_ = task;
}

void AccountFinder::findTrendItem(const QString& username, std::function<void(const ApiReply&)> onAnswer) {
    beginWaiting();
    const auto onFinish = [this, onAnswer](const ApiReply& reply) {
        endWaiting();
        call(onAnswer, reply);
    };
    awaited_ =
        QVG().API->get_trending_item(*this, username, {.activity_indicator = false, .onFinish = onFinish});
}

void AccountFinder::showSearchResults(const QString& term, std::vector<SearchResult> results) {
    if (cleansWhenIdle_)
        return;
    call(options_.onStep, Step::ResultsOpened);
    const auto onClose = [this](const std::optional<QString>& id) {
        if (!id)
            return call(options_.onStep, Step::ResultsClosed);
        // `onPick` may lead to another results page, which would replace `results_`, so the page
        // to clean is remembered beforehand.
        const Weak<Node> page = results_;
        call(options_.onPick, *id);
        page.clean();
    };
    results_.clean();
    results_ = present<overlay_search>(
        *this, {.search_term = term, .search_items = std::move(results), .onClose = onClose});
}

void AccountFinder::cleanWhenIdle() {
    cleansWhenIdle_ = true;
    // With a loading screen still up, its `onComplete` does the cleaning instead.
    if (!loading_)
        clean();
}

void AccountFinder::beginWaiting() {
    awaited_.cancel();
    // A screen that is still waiting is reused and starts its animation over; one that is already
    // ending is replaced below.
    if (loading_ && !loading_->isEnding())
        return loading_->cancel([this] { loading_->animate(); });

    // The flag is read when the screen completes, so a cleanWhenIdle() that comes during the wait
    // still counts.
    const auto onComplete = [this] { cleansWhenIdle_ ? clean() : loading_.clean(); };
    loading_.clean();
    loading_ = present<overlay_custom_loading>(
        *this, {.onComplete = onComplete, .onCancel = [this] { awaited_.cancel(); }});
    loading_->animate();
}

void AccountFinder::endWaiting() {
    // Only lets go of the task: cancelling it would also cost the caller the backend's later
    // answers.
    awaited_ = {};
    if (loading_)
        loading_->complete();
}

}  // namespace vl
