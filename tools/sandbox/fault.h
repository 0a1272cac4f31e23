#pragma once

#include <functional>

#include "sandbox/http.h"

namespace vl::sandbox {

/// How the sandbox misbehaves for an endpoint. A request that fails or is cut off changes nothing; one whose
/// answer is only late, garbled or edited has been carried out.
struct Fault {
    static constexpr qint64 kUntilReleased = std::numeric_limits<qint32>::max();

    /// The backend's error with that code, which is also the HTTP status.
    static Fault error(int code, const QString& message = "Something went wrong.");

    /// The backend's demand to send the call again with a count above this one. It strikes once.
    static Fault callCount(double count);

    /// That very answer in place of the real one.
    static Fault reply(const QByteArray& body, int status = 200);

    /// The connection breaks.
    static Fault drop();

    /// The answer is cut short, and so is neither JSON nor a readable page or picture.
    static Fault garble();

    /// The reply's signature is wrong.
    static Fault forge();

    /// Changes the reply's `data` before it is sent. It stays properly signed unless the coins or the user
    /// change.
    static Fault edit(std::function<void(const Json& data)> change);

    static Fault delay(qint64 milliseconds);

    /// The answer waits for `Sandbox::release`.
    static Fault hold() { return delay(kUntilReleased); }

    /// The same fault for the next `count` requests only.
    Fault times(int count) const;
    Fault once() const { return times(1); }

    std::optional<Response> replacement;
    std::function<void(Response&)> alter;
    bool dropsConnection = false;
    qint64 delayMs = 0;
    std::optional<int> remaining;
};

}  // namespace vl::sandbox
