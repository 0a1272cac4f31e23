#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>

#include "platform/address.h"
#include "platform/http.h"

namespace vl {
namespace {

/// A request body that cannot be rewound. With one that can, Qt silently sends a POST a second time when a
/// kept connection closes, which could spend coins twice.
class OneWayBody : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : rest_(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return rest_.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 writeData(const char*, qint64) override { return -1; }

    qint64 readData(char* data, qint64 room) override {
        if (rest_.isEmpty())
            return -1;
        const qint64 count = std::min(room, qint64(rest_.size()));
        std::copy_n(rest_.constData(), count, data);
        rest_.remove(0, count);
        return count;
    }

private:
    QByteArray rest_;
};

/// One request or connection test under way.
class Exchange : public Job {
public:
    explicit Exchange(QString address) : address(std::move(address)) {}
    ~Exchange() override { hangUp(); }

    /// Ends the exchange and runs `report`, unless it has ended already.
    void conclude(const Callback& report) {
        if (!finish())
            return;
        hangUp();
        report();
    }

    const QString address;
    QPointer<QObject> line;
    Owner deadline;

private:
    void cancelled() override { hangUp(); }

    void hangUp() {
        deadline.cancelAll();
        if (auto* reply = qobject_cast<QNetworkReply*>(line.data()); reply && reply->isRunning())
            reply->abort();
        if (line)
            line->deleteLater();
        line.clear();
    }
};

HttpResponse responseOf(QNetworkReply& reply) {
    // Qt reports an HTTP error status through the same enum as a broken transfer, in the ranges above these.
    const QNetworkReply::NetworkError error = reply.error();
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool answered =
        error == QNetworkReply::NoError || (status >= 400 && error > QNetworkReply::UnknownProxyError &&
                                            error != QNetworkReply::ProtocolFailure);
    if (answered && status > 0)
        return {.status = status, .body = reply.readAll()};
    // Qt's own wording quotes the address, whose query may hold a signature.
    return {.transportError = QString("network error %1").arg(int(error))};
}

class DesktopHttp : public Http {
public:
    DesktopHttp() { manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy); }

    ~DesktopHttp() override {
        for (const auto& exchange : exchanges_)
            exchange->cancel();
    }

    Task send(Owner& owner, HttpRequest request, Completion completion) override {
        const auto exchange = begin(request.url);
        const auto answer = [weak = std::weak_ptr(exchange), completion](const HttpResponse& response) {
            if (const auto exchange = weak.lock())
                exchange->conclude([&] { call(completion, response); });
        };
        if (!isWebAddress(request.url)) {
            QTimer::singleShot(0, &manager_, [answer] { answer({.transportError = "not a web address"}); });
            return owner.own(exchange);
        }

        exchange->deadline.after(request.timeoutMs, [answer] { answer({.transportError = "timed out"}); });
        startInTurn([this, weak = std::weak_ptr(exchange), request, answer] {
            const auto waiting = weak.lock();
            if (!waiting || !waiting->isActive())
                return;
            QNetworkReply* reply = start(request);
            waiting->line = reply;
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [=, limit = request.largestAnswer] {
                if (reply->bytesAvailable() > limit)
                    answer({.transportError = "the answer is too large"});
            });
            QObject::connect(
                reply, &QNetworkReply::finished, reply, [=] { answer(responseOf(*reply)); },
                Qt::QueuedConnection);
        });
        return owner.own(exchange);
    }

    Task canConnect(Owner& owner, const QString& host, quint16 port, double timeoutMs,
                    std::function<void(bool)> completion) override {
        const auto exchange = begin(QString("tcp://%1:%2").arg(host).arg(port));
        const auto answer = [weak = std::weak_ptr(exchange), completion](bool connected) {
            if (const auto exchange = weak.lock())
                exchange->conclude([&] { call(completion, connected); });
        };
        auto* socket = new QTcpSocket(&manager_);
        exchange->line = socket;
        exchange->deadline.after(timeoutMs, [answer] { answer(false); });
        QObject::connect(socket, &QTcpSocket::connected, socket, [answer] { answer(true); });
        QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [answer] { answer(false); });
        QTimer::singleShot(0, socket, [=] { socket->connectToHost(host, port); });
        return owner.own(exchange);
    }

    QStringList pending() const override {
        QStringList addresses;
        for (const auto& exchange : exchanges_) {
            if (exchange->isActive())
                addresses << exchange->address;
        }
        return addresses;
    }

private:
    /// Requests leave in the order they were asked for, one event-loop turn apart. Qt sends a request with a
    /// body one turn after it is asked for, but one without a body at once, so that a POST asked for first
    /// went out behind every GET of the same turn, and waited for a free connection behind them.
    void startInTurn(Callback start) {
        starts_.push_back(std::move(start));
        scheduleStart();
    }

    void scheduleStart() {
        if (std::exchange(startIsScheduled_, true))
            return;
        QTimer::singleShot(0, &manager_, [this] {
            startIsScheduled_ = false;
            const Callback start = std::move(starts_.front());
            starts_.pop_front();
            start();
            if (!starts_.empty())
                scheduleStart();
        });
    }

    std::shared_ptr<Exchange> begin(const QString& address) {
        std::erase_if(exchanges_, [](const auto& exchange) { return !exchange->isActive(); });
        return exchanges_.emplace_back(std::make_shared<Exchange>(address));
    }

    QNetworkReply* start(const HttpRequest& request) {
        QNetworkRequest wire{QUrl(request.url)};
        for (const auto& [name, value] : request.headers)
            wire.setRawHeader(name, value);
        if (request.method == "GET")
            return manager_.get(wire);

        wire.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* body = new OneWayBody(request.body);
        QNetworkReply* reply = request.method == "POST"
                                   ? manager_.post(wire, body)
                                   : manager_.sendCustomRequest(wire, request.method, body);
        body->setParent(reply);
        return reply;
    }

    QNetworkAccessManager manager_;
    std::vector<std::shared_ptr<Exchange>> exchanges_;
    std::deque<Callback> starts_;
    bool startIsScheduled_ = false;
};

}  // namespace

std::unique_ptr<Http> makeDesktopHttp() {
    return std::make_unique<DesktopHttp>();
}

}  // namespace vl
