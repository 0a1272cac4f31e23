#include "data/backend/api_connection.h"

#include <QCoreApplication>

#include "core/logger.h"
#include "core/setup.h"
#include "data/pages/scrapy.h"
#include "platform/device.h"
#include "platform/dialogs.h"

namespace vl {
namespace {

constexpr int kWebPort = 80;
constexpr double kConnectTimeoutMs = 3500;

using SelfTest = api_connection::SelfTest;
using Probe = std::function<void(CallOptions)>;

void runProbes(std::deque<Probe> probes, SelfTest counts, std::function<void(const SelfTest&)> onFinish) {
    if (probes.empty()) {
        debugLine("api_connection",
                  {QString("%1 tests completed: %2 successes, %3 network errors, %4 return code 400 errors")
                       .arg(counts.successes + counts.networkErrors + counts.otherErrors)
                       .arg(counts.successes)
                       .arg(counts.networkErrors)
                       .arg(counts.otherErrors)});
        return call(onFinish, counts);
    }
    const Probe next = probes.front();
    probes.pop_front();
    next({.onFinish = [=](const ApiReply& reply) mutable {
        if (const auto error = reply.error())
            ++(error->code == ApiError::network().code ? counts.networkErrors : counts.otherErrors);
        else
            ++counts.successes;
        runProbes(probes, counts, onFinish);
    }});
}

}  // namespace

api_connection::api_connection() : reader_(std::make_unique<scrapy>(*this)) {}

api_connection::~api_connection() {
    end();
}

Task api_connection::test_connection(Owner& owner, std::function<void(bool)> callback) {
    const QUrl address("tcp://" + setup().connectivity_host);
    return device().http().canConnect(owner, address.host(), quint16(address.port(kWebPort)),
                                      kConnectTimeoutMs, std::move(callback));
}

void api_connection::check_for_connection() {
    test_connection(*this, [](bool connected) {
        if (connected)
            return;
        device().dialogs().showAlert({.title = "Attention!",
                                      .message = "You need an active internet connection to use this app.",
                                      .buttons = {"Exit App"}},
                                     [](std::optional<int>) { QCoreApplication::quit(); });
    });
}

void api_connection::testAPIS(std::function<void(const SelfTest&)> onFinish) {
    const QString account = "sample";
    const auto registerDeveloper = [this](CallOptions options) {
        // Unverified, so that the developer's id and coins never replace the user's in the save record.
        options.verify_return = false;
        const Json fields = Json::object({{"user_id", "developer"},
                                          {"game_thrive_id", "sample"},
                                          {"device_type", device().identity().platformName}});
        api_call(*this, {.func_name = "create_person",
                         .call_type = "POST",
                         .api_url = "apis/person/",
                         .fields = fields,
                         .options = options});
    };
    runProbes({registerDeveloper, [this](CallOptions options) { get_person(*this, options); },
               [this, account](CallOptions options) { get_info(*this, account, false, {}, options); },
               [this, account](CallOptions options) { get_stats(*this, account, "day", 1, options); }},
              {}, std::move(onFinish));
}

}  // namespace vl
