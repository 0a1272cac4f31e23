#pragma once

#include "data/records/search_result.h"
#include "engine/display/group.h"

namespace vl {

class overlay_custom_loading;

/// One of the answers of a lookup, and what it amounts to.
struct LookupAnswer {
    enum class Verdict { Error, Missing, Invalid, Good };

    static LookupAnswer from(const ApiReply& reply);
    static LookupAnswer fromLocalRecord(const AccountRecord& record);

    Verdict verdict = Verdict::Invalid;
    AccountRecord record;
    /// Whether it is the page reader's early record, and the backend's is still due.
    bool fromLocal = false;
    QString errorMessage;
};

/// The way from a term to an account's record: the service's search with its results page, and the lookup,
/// both behind one loading screen. It draws nothing itself. Whatever it was waiting for when the user gave
/// up, when a new request came or when it was cleaned is never heard of again.
class AccountFinder : public Group {
public:
    enum class Step { Search, SearchFailed, SearchFoundNothing, Lookup, ResultsOpened, ResultsClosed };

    struct Options {
        /// A row of the results page was tapped. The page is cleaned afterwards.
        std::function<void(const QString& id)> onPick;
        /// For the analytics.
        std::function<void(Step)> onStep;
    };

    using AnswerCallback = std::function<void(const LookupAnswer&)>;

    struct Request {
        QString username;
        /// Searches first; only a search that fails or finds nothing goes on to the lookup.
        bool isSearch = false;
        /// What the caller holds of the account already. If it is fit to show, it saves the user the wait.
        std::optional<AccountRecord> item;
        AnswerCallback onFirstAnswer;
        /// Gets the backend's further answers, also after a newer request has started.
        AnswerCallback onLaterAnswer;
    };

    explicit AccountFinder(Options options) : options_(std::move(options)) {}

    void find(Request request);

    /// Asks for the record of a trending account, which comes in one answer.
    void findTrendItem(const QString& username, std::function<void(const ApiReply&)> onAnswer);

    void showSearchResults(const QString& term, std::vector<SearchResult> results);

    /// Silences the later answers of every lookup so far.
    void dropEarlierLookups() { cancelWork(); }

    /// Cleans the finder as soon as its loading screen has ended, for an owner that leaves before that.
    void cleanWhenIdle();

private:
    void search(const Request& request);
    void lookUp(const Request& request);
    void beginWaiting();
    void endWaiting();

    Options options_;
    Weak<overlay_custom_loading> loading_;
    Weak<Node> results_;
    /// What the loading screen is waiting for.
    Task awaited_;
    bool cleansWhenIdle_ = false;
};

}  // namespace vl
