/*
 * Turns HTTP requests on the loopback interface into `Request` values and passes each to the
 * handler with a `Caller`. The listener makes the sockets, the protocol lets Qt parse what arrives
 * on them, and the `Caller` writes the raw answer itself, so the handler may return first and
 * answer later.
 */
#include "sandbox/server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QTcpServer>
#include <QUrl>

namespace vl::sandbox {
namespace {

// The length is a parameter of its own so that `hangUp` can promise more than it sends.
QByteArray head(int status, const QByteArray& contentType, qsizetype length) {
    return "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Error") +
           "\r\nContent-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(length) +
           "\r\n\r\n";
}

Json queryFields(const QString& query) {
    const auto fields = Json::object();
    // Split before decoding, so an encoded "&" stays inside its value: "q=a%26b" gives "a&b". Only
    // the first "=" separates, so "t=a=b" gives "a=b".
    for (const QString& pair : query.split('&', Qt::SkipEmptyParts))
        fields.set(pair.section('=', 0, 0), QUrl::fromPercentEncoding(pair.section('=', 1).toUtf8()));
    return fields;
}

Request read(const QHttpServerRequest& wire) {
    using Method = QHttpServerRequest::Method;
    const QUrl url = wire.url();
    const QString path = url.path(QUrl::FullyEncoded);
    const QString query = url.query(QUrl::FullyEncoded);
    const bool isGet = wire.method() == Method::Get;
    return {
        .method = isGet ? "GET" : (wire.method() == Method::Post ? "POST" : "OTHER"),
        .path = QUrl::fromPercentEncoding(path.toUtf8().replace('+', ' ')),
        .target = query.isEmpty() ? path : path + '?' + query,
        .fields = isGet ? queryFields(query) : Json::parse(wire.body()),
    };
}

}  // namespace

// The `QPointer` turns null when the socket is deleted, so a kept `Caller` never touches a dead
// one.
bool Caller::isWaiting() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void Caller::answer(const Response& response) const {
    if (isWaiting())
        socket_->write(head(response.status, response.contentType, response.body.size()) + response.body);
}

void Caller::hangUp() const {
    if (!isWaiting())
        return;
    // Promises 1000 bytes and sends one, so the sender sees a broken answer. `disconnectFromHost`
    // still lets the written bytes go out first.
    socket_->write(head(200, "application/json", 1000) + "{");
    socket_->disconnectFromHost();
}

/// Sends and acknowledges at once. By default TCP stalls every large message for some 40 ms.
class Server::Listener : public QTcpServer {
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The system may drop quick acknowledgement again by itself, so it is renewed whenever
        // data arrives.
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            const int on = 1;
            setsockopt(int(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
        });
        addPendingConnection(socket);
    }
};

class Server::Protocol : public QAbstractHttpServer {
public:
    explicit Protocol(Handler handler) : handler_(std::move(handler)) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        handler_(read(request), Caller(socket));
        // Tells Qt that the request is taken, even if its answer comes later; `missingHandler` is
        // therefore not needed.
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    Handler handler_;
};

Server::Server(Handler handler)
    : protocol_(std::make_unique<Protocol>(std::move(handler))), listener_(new Listener) {
    // The protocol owns the listener, and the listener its sockets, which is how the destructor
    // finds them.
    listener_->setParent(protocol_.get());
}

Server::~Server() {
    // The protocol frees a connection's state only when it hears of its end, so the sockets go first.
    qDeleteAll(protocol_->findChildren<QTcpSocket*>());
}

bool Server::listen(quint16 port) {
    if (!listener_->listen(QHostAddress::LocalHost, port))
        return false;
    // Bound only on success, so a caller can try another port after a failure.
    protocol_->bind(listener_);
    return true;
}

quint16 Server::port() const {
    return listener_->serverPort();
}

}  // namespace vl::sandbox
