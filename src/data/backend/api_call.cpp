#include "core/globals.h"
#include "core/logger.h"
#include "core/native_ui.h"
#include "core/setup.h"
#include "core/store.h"
#include "core/urls.h"
#include "data/backend/api_connection.h"
#include "data/backend/error_alerts.h"
#include "data/backend/reply_sync.h"
#include "data/backend/signing.h"
#include "data/operation.h"
#include "engine/base/log.h"
#include "engine/base/loop.h"
#include "platform/device.h"
#include "platform/dialogs.h"

namespace vl {
namespace {

constexpr double kTimeoutMs = 60000;
constexpr double kWatchdogMs = 4000;
/// The busy indicator outlasts a call by this much, so that it does not blink between two calls in a row.
constexpr double kBusyLingerMs = 10;
constexpr int kMostReissues = 4;
constexpr int kUpdateRequired = 499;
constexpr int kRefusedWithMessage = 406;

ApiError connectionLost() {
    return {ApiError::network().code, "network error"};
}

ApiError signatureMismatch() {
    return {403, "Invalid return signature."};
}

void warnUser(const QString& message) {
    showAlert({.title = "Attention!", .message = message, .buttons = {"OK"}});
}

void alertFor(const ApiError& error) {
    if (error.code == kRefusedWithMessage)
        warnUser(error.message);
    if (error.code != kUpdateRequired)
        return;
    showAlert({.title = "Attention!",
               .message = error.message,
               .buttons = {"Update"},
               .onClose = [](KitAlert::Result result) {
                   if (result.index)
                       showStorePage();
               }});
}

HttpRequest httpRequestFor(const ApiCall& request, const Json& fields) {
    HttpRequest http{.url = setup().API_URL + request.api_url,
                     .method = request.call_type,
                     .headers = {{"Content-Type", "application/json"}},
                     .timeoutMs = kTimeoutMs};
    if (http.method == "GET")
        http.url += '?' + url_encode_query(fields);
    else
        http.body = fields.encode();
    return http;
}

void logRequest(const ApiCall& request) {
    if (!QVG().DEBUG)
        return;
    const Json fields = request.fields.clone();
    for (const char* secret : {"token", "signature"}) {
        if (fields.contains(secret))
            fields.set(secret, "hidden");
    }
    const HttpRequest shown = httpRequestFor(request, fields);
    debugLine("api_connection",
              {"ACTION: " + shown.method + ", URL: " + shown.url + ", BODY: " + shown.body});
}

/// The reply in an HTTP answer. A failure status counts only with a reply that says what became of the call.
std::optional<ApiReply> replyIn(const HttpResponse& response) {
    const Json decoded = decodeBackendText(response.body);
    if (!decoded.isObject() || !response.body.trimmed().startsWith('{'))
        return std::nullopt;
    const ApiReply reply(decoded);
    return response.isSuccess() || reply.hasData() || reply.error() ? std::optional(reply) : std::nullopt;
}

}  // namespace

void alertUnlessShown(const ApiError& error) {
    const bool wasShown = error.code == kRefusedWithMessage || error.code == kUpdateRequired ||
                          error == ApiError::network() || error == connectionLost() ||
                          error == signatureMismatch();
    if (!wasShown)
        warnUser(error.message);
}

/// One call from its first request to its end, re-issues included.
class api_connection::PendingCall : public Operation, public std::enable_shared_from_this<PendingCall> {
public:
    PendingCall(api_connection& client, ApiCall request) : client_(client), request_(std::move(request)) {}

    void send() {
        if (request_.add_SKS)
            signRequest(request_.fields);
        logRequest(request_);
        holdsIndicator_ = request_.options.activity_indicator;
        if (holdsIndicator_)
            setActivityIndicator(true, holderName());
        steps().every(kWatchdogMs, [self = shared_from_this()] { self->watchConnection(); });
        saveFile().setLastCallTime(now());
        device().http().send(
            steps(), httpRequestFor(request_, request_.fields),
            [self = shared_from_this()](const HttpResponse& response) { self->receive(response); });
    }

private:
    void cancelled() override {
        Operation::cancelled();
        releaseIndicator();
    }

    QString holderName() const { return "api_connection:" + request_.func_name; }

    void releaseIndicator() {
        if (std::exchange(holdsIndicator_, false))
            setActivityIndicator(false, holderName());
    }

    void watchConnection() {
        client_.test_connection(steps(), [self = shared_from_this()](bool connected) {
            if (!connected)
                self->giveUp();
        });
    }

    void giveUp() {
        steps().cancelAll();
        warnUser("You are no longer connected to the internet, please re-try after connecting.");
        releaseIndicator();
        fail(connectionLost());
    }

    void receive(const HttpResponse& response) {
        steps().cancelAll();
        if (std::exchange(holdsIndicator_, false))
            client_.after(kBusyLingerMs, [holder = holderName()] { setActivityIndicator(false, holder); });
        if (const auto reply = replyIn(response))
            return syncCallCount(*reply);
        device().dialogs().showAlert({.title = "Attention!", .message = ApiError::network().message});
        fail(ApiError::network());
    }

    void syncCallCount(const ApiReply& reply) {
        const auto error = reply.error();
        const auto backendCount = reply.json()["error"]["call_count"].number();
        if (error)
            alertFor(*error);
        if (backendCount && ++client_.reissues_ <= kMostReissues) {
            saveFile().setCallCount(*backendCount + 1);
            return send();
        }
        client_.reissues_ = 0;
        if (error || !reply.data().isTruthy())
            return conclude(reply);
        takeData(reply);
    }

    void takeData(const ApiReply& reply) {
        const Json data = reply.data();
        if (request_.options.verify_return.value_or(request_.add_SKS)) {
            const auto expected = replySignature(data);
            if (!expected || expected != data["signature"].text())
                return distrust();
            storeAccountFields(data);
        }
        takeCommonFields(data);
        conclude(reply);
    }

    void distrust() {
        const ApiError mismatch = signatureMismatch();
        logLine("DON'T TRUST THIS RETURN");
        warnUser(mismatch.message);
        fail(mismatch);
    }

    void fail(const ApiError& error) { conclude(ApiReply(error.wrapped())); }

    void conclude(const ApiReply& reply) {
        reply.setApiName(request_.func_name);
        // The call is still active here, so that a listener who ends the caller also cancels it.
        QVG().api.dispatch(reply);
        if (finish())
            call(request_.options.onFinish, reply);
    }

    api_connection& client_;
    const ApiCall request_;
    bool holdsIndicator_ = false;
};

Task api_connection::api_call(Owner& owner, ApiCall request) {
    request.fields = request.fields.clone();
    if (!request.fields.contains("game_name"))
        request.fields.set("game_name", setup().GAME_NAME);
    const auto pending = std::make_shared<PendingCall>(*this, std::move(request));
    own(pending);
    const Task task = owner.own(pending);
    if (task.isActive())
        pending->send();
    return task;
}

}  // namespace vl
