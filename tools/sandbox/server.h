#pragma once

#include <QPointer>
#include <QTcpSocket>

#include <functional>
#include <memory>

#include "sandbox/http.h"

namespace vl::sandbox {

/// The way back to the sender of one request. It may be kept: answering a sender that has gone does nothing.
class Caller {
public:
    explicit Caller(QTcpSocket* socket) : socket_(socket) {}

    bool isWaiting() const;
    void answer(const Response& response) const;

    /// Closes the connection in the middle of an answer. Closed any earlier, the sender would quietly try
    /// again.
    void hangUp() const;

private:
    QPointer<QTcpSocket> socket_;
};

/// An HTTP server on the loopback interface.
class Server {
public:
    using Handler = std::function<void(Request, Caller)>;

    explicit Server(Handler handler);
    ~Server();

    /// Port 0 is any free port. False when the port is taken.
    bool listen(quint16 port);
    quint16 port() const;

private:
    class Listener;
    class Protocol;

    std::unique_ptr<Protocol> protocol_;
    Listener* listener_ = nullptr;
};

}  // namespace vl::sandbox
