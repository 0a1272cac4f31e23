#include "core/setup.h"
#include "data/backend/api_connection.h"
#include "data/operation.h"
#include "data/pages/scrapy.h"
#include "engine/base/log.h"

namespace vl {
namespace {

/// One lookup: the road through the page or the backend, and beside it the request for the cached record.
class Lookup : public Operation, public std::enable_shared_from_this<Lookup> {
public:
    Lookup(api_connection& client, LookupOptions options) : client_(client), options_(std::move(options)) {}

    void start() {
        if (setup().isYoutube() || setup().is(Network::Instagram) || setup().is(Network::TikTok))
            readPage();
        else
            client_.get_info(steps(), options_.username, options_.search, {}, callOptions());
        // Its reply is of use to the save record even after the lookup was given up.
        client_.get_info_cache(client_, options_.username, options_.search, callOptions());
    }

private:
    CallOptions callOptions(std::optional<bool> verify = {}) {
        return {.activity_indicator = options_.activity_indicator,
                .verify_return = verify,
                .onFinish = [self = shared_from_this()](const ApiReply& reply) { self->answer(reply); }};
    }

    void readPage() {
        const auto onAnswer = [self = shared_from_this()](const std::optional<AccountRecord>& record) {
            if (record)
                self->answer(ApiReply(Json::object({{"data", record->json()}, {"apiName", "get_info"}})));
            else
                self->failOver();
        };
        client_.reader().getInfo(steps(), options_.username, onAnswer, options_.localFinish);
    }

    void failOver() {
        logWarning("Failover to server");
        client_.get_info(steps(), options_.username, options_.search, {}, callOptions(false));
        call(options_.localFinish, std::nullopt);
    }

    void answer(const ApiReply& reply) {
        if (!isActive())
            return;
        if (--answersDue_ == 0)
            finish();
        call(options_.onFinish, reply);
    }

    api_connection& client_;
    const LookupOptions options_;
    int answersDue_ = 2;
};

}  // namespace

Task api_connection::info(Owner& owner, LookupOptions options) {
    const auto lookup = std::make_shared<Lookup>(*this, std::move(options));
    own(lookup);
    const Task task = owner.own(lookup);
    if (task.isActive())
        lookup->start();
    return task;
}

}  // namespace vl
