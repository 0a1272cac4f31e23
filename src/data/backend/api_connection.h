#pragma once

#include "data/backend/call_options.h"
#include "data/records/search_result.h"
#include "engine/base/owner.h"

namespace vl {

class scrapy;

/// The client of the analytics backend, reached as `QVG().API`.
///
/// A call is cancelled, and reports nothing, when its task is cancelled or its owner ends. Start a call on
/// the client itself when its reply must reach the save record whatever becomes of the screen.
///
///     QVG().API->get_promotions(*this, {.activity_indicator = false, .onFinish = [this](const ApiReply&
///     reply) {
///         ...
///     }});
class api_connection : public Owner {
public:
    api_connection();
    ~api_connection() override;

    /// The reader of the services' public pages, with its caches.
    scrapy& reader() { return *reader_; }

    /// Looks an account up: on its public page where the edition has a reader, and at the backend. The task
    /// stands for the whole lookup. An answer from the reader's cache arrives before this returns.
    Task info(Owner& owner, LookupOptions options);

    /// Searches the service for accounts.
    Task get_search(Owner& owner, const QString& term, SearchCallback callback);

    // The user.
    Task create_person(Owner& owner, const std::optional<QString>& game_thrive_id, CallOptions options = {});
    Task get_person(Owner& owner, CallOptions options = {});
    Task email_token(Owner& owner, const QString& email, CallOptions options = {});
    Task email_verify(Owner& owner, const QString& email, const QString& token, CallOptions options = {});
    Task promo_code(Owner& owner, const QString& code, CallOptions options = {});

    // Support messages.
    Task get_messages(Owner& owner, CallOptions options = {});
    Task read_message(Owner& owner, const Json& id, CallOptions options = {});
    Task send_message(Owner& owner, const SupportMessage& message, CallOptions options = {});

    // Custom alerts and goals.
    Task edit_event(Owner& owner, const Json& fields, CallOptions options = {});
    Task delete_event(Owner& owner, const Json& event_id, CallOptions options = {});
    Task get_events(Owner& owner, CallOptions options = {});

    // Ad campaigns.
    Task edit_campaign(Owner& owner, const CampaignOrder& order, CallOptions options = {});
    Task delete_campaign(Owner& owner, const Json& fields, CallOptions options = {});
    Task get_campaigns(Owner& owner, CallOptions options = {});

    // Tracked accounts. Tracking starts for 30 days, with the backend's usual alerts.
    Task create_promotion(Owner& owner, const QString& username, CallOptions options = {});
    Task get_promotions(Owner& owner, CallOptions options = {});
    Task delete_promotion(Owner& owner, const QString& username, CallOptions options = {});

    // Account records. `scrape_data` is the account's page, for the backend to read.
    Task get_info(Owner& owner, const QString& username, bool search, const Json& scrape_data,
                  CallOptions options = {});
    Task get_info_cache(Owner& owner, const QString& username, bool search, CallOptions options = {});
    Task get_info_live(Owner& owner, const QString& username, CallOptions options = {});
    Task get_profile(Owner& owner, const QString& username, CallOptions options = {});
    Task get_trending_item(Owner& owner, const QString& username, CallOptions options = {});
    Task get_stats(Owner& owner, const QString& username, const QString& time_unit, int unit_number,
                   CallOptions options = {});
    Task search(Owner& owner, const QString& term, CallOptions options = {});

    // Curated content.
    Task get_collections(Owner& owner, CallOptions options = {});
    Task get_topposts(Owner& owner, CallOptions options = {});
    Task get_head2head(Owner& owner, CallOptions options = {});

    // Coins. The two video calls never show the busy indicator.
    Task freebie(Owner& owner, Freebie kind, CallOptions options = {});
    Task video_start(Owner& owner, CallOptions options = {});
    Task video_end(Owner& owner, CallOptions options = {});
    Task reward_person(Owner& owner, const Json& fields, CallOptions options = {});
    Task reward_SSA(Owner& owner, const Json& fields, CallOptions options = {});

    Task unshorten_url(Owner& owner, const QString& url, CallOptions options = {});

    /// What every endpoint comes down to. The task also covers the call's re-issues.
    Task api_call(Owner& owner, ApiCall request);

    /// Tells whether the connectivity host can be reached.
    Task test_connection(Owner& owner, std::function<void(bool connected)> callback);

    /// Without a connection, tells the user that the app needs one and offers only to leave.
    void check_for_connection();

    struct SelfTest {
        int successes = 0;
        int networkErrors = 0;
        int otherErrors = 0;
    };

    /// For developers: makes four calls in a row and counts how they end.
    void testAPIS(std::function<void(const SelfTest&)> onFinish = {});

private:
    class PendingCall;

    std::unique_ptr<scrapy> reader_;
    /// The call-count errors in a row, of all calls together.
    int reissues_ = 0;
};

}  // namespace vl
