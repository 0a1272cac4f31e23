#pragma once

#include <QByteArray>
#include <QStringList>

#include <map>

#include "engine/base/owner.h"

namespace vl {

struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    std::map<QByteArray, QByteArray> headers;
    QByteArray body;
    /// For the whole exchange, on the app's clock.
    double timeoutMs = 30000;
    qint64 largestAnswer = 32 << 20;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    /// Why no whole answer came. A 404 or a 500 is an answer, and leaves this empty.
    QString transportError;

    bool isTransportError() const { return !transportError.isEmpty(); }
    bool isSuccess() const { return !isTransportError() && status < 400; }
};

/// The network. A completion never runs inside the call that asks for it, and never after its task was
/// cancelled or its owner has ended.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Anything but a web address ends in a transport error.
    virtual Task send(Owner& owner, HttpRequest request, Completion completion) = 0;

    /// Tells whether a TCP connection to the host opens in time.
    virtual Task canConnect(Owner& owner, const QString& host, quint16 port, double timeoutMs,
                            std::function<void(bool connected)> completion) = 0;

    /// The addresses of the requests and connection tests under way.
    virtual QStringList pending() const = 0;
};

std::unique_ptr<Http> makeDesktopHttp();

}  // namespace vl
