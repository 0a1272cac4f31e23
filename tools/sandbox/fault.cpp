/*
 * Builds the `Fault` values, each setting just the fields for its kind of trouble and leaving the
 * others at their defaults. The changes to a real answer are kept as functions that run later on
 * the finished `Response`.
 */
#include "sandbox/fault.h"

namespace vl::sandbox {

Fault Fault::error(int code, const QString& message) {
    return {.replacement = Response::error(code, message)};
}

Fault Fault::callCount(double count) {
    return Fault{.replacement = Response::error(409, "The call count is out of step.", count)}.once();
}

Fault Fault::reply(const QByteArray& body, int status) {
    return {.replacement = Response{status, "text/plain; charset=utf-8", body}};
}

Fault Fault::drop() {
    return {.dropsConnection = true};
}

Fault Fault::garble() {
    return {.alter = [](Response& response) {
        // Half the body, but at most 120 bytes: 1000 bytes become 120, and 100 become 50.
        response.body.truncate(std::min(response.body.size() / 2, qsizetype(120)));
    }};
}

Fault Fault::forge() {
    return edit([](const Json& data) { data.set("signature", QString(40, '0')); });
}

Fault Fault::edit(std::function<void(const Json& data)> change) {
    return {.alter = [change = std::move(change)](Response& response) {
        // An answer without `data`, such as an error, passes unchanged. `change` edits `reply` in
        // place, so encoding it again picks up the edit.
        if (const Json reply = Json::parse(response.body); reply.contains("data")) {
            change(reply["data"]);
            response.body = reply.encode();
        }
    }};
}

Fault Fault::delay(qint64 milliseconds) {
    return {.delayMs = milliseconds};
}

Fault Fault::times(int count) const {
    Fault limited = *this;
    limited.remaining = count;
    return limited;
}

}  // namespace vl::sandbox
