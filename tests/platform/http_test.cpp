/*
 * Tests the app's HTTP client against a small server in the same process, which picks its answer
 * by the requested path. Tests mostly go through fetch(), which sends a request and runs the app
 * until the completion arrives, while serve() records each whole request in paths and replies.
 * Between them they cover redirects, error statuses, broken answers, timeouts, cancelling, the
 * order of requests and the bare connection test.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "engine/display/shapes.h"
#include "support/bare_stage.h"

namespace vl {
namespace {

/// Talks to a loopback server whose behaviour is chosen by the path.
class Network : public BareStage {
protected:
    Network() {
        // No port is given, so the system picks a free one; url() and port() ask the server for
        // it.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
        });
    }

    QString url(const QString& path) const { return QString("http://127.0.0.1:%1").arg(port()) + path; }
    quint16 port() const { return server_.serverPort(); }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        // The returned Task is dropped, which must not cancel the request, as the answer is
        // awaited below. The completion writes to a local variable, so it has to run before this
        // method returns.
        device().http().send(owner, std::move(request),
                             [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "a completion never runs inside the call";
        waitUntil([&] { return answer.has_value(); }, 60000);
        return *answer;
    }

    // The server sends nothing back for this path, so a request to it stays open until it times
    // out or is cancelled.
    QStringList heldBack() const override { return {"/silent"}; }

    QStringList paths;

private:
    // A request can arrive in pieces, so the bytes are only peeked at until it is whole. A POST
    // counts as whole when it ends in a closing brace, so a test's POST body must end in one;
    // other requests end with the blank line after the headers. Reading then empties the socket
    // for the next request on the same connection.
    void serve(QTcpSocket& socket) {
        const QByteArray received = socket.peek(socket.bytesAvailable());
        if (!received.endsWith(received.startsWith("POST") ? "}" : "\r\n\r\n"))
            return;
        const QByteArray path = socket.readAll().split(' ').value(1);
        paths << path;
        // The missing bytes are added to the announced length only: /cut announces 8, sends the 4
        // of "half" and hangs up. The status may carry a further header line, which is how a
        // redirect adds its Location: /to//echo leads to /echo.
        const auto answer = [&](const QByteArray& status, const QByteArray& body, qsizetype missing = 0) {
            socket.write("HTTP/1.1 " + status + "\r\nContent-Length: " +
                         QByteArray::number(body.size() + missing) + "\r\n\r\n" + body);
        };
        if (path == "/echo")
            answer("200 OK", received);
        else if (path.startsWith("/status/"))
            answer(path.sliced(8) + " Oops", "sorry");
        else if (path.startsWith("/to/"))
            answer("302 Found\r\nLocation: " + path.sliced(4), "");
        else if (path == "/large")
            answer("200 OK", QByteArray(200000, 'x'));
        else if (path == "/cut")
            answer("200 OK", "half", 4);
        if (path == "/cut" || path == "/hang-up")
            socket.disconnectFromHost();
    }

    QTcpServer server_;
};

TEST_F(Network, SendsHeadersAndBodyAndFollowsWebRedirects) {
    const HttpResponse echo = fetch({.url = url("/echo"),
                                     .method = "POST",
                                     .headers = {{"Content-Type", "application/json"}},
                                     .body = "{}"});
    EXPECT_TRUE(echo.body.contains("Content-Type: application/json"));
    EXPECT_TRUE(echo.body.endsWith("\r\n\r\n{}"));
    // The path after /to/ is relative to the server, so the redirect must be resolved against the
    // first address before it can reach /echo.
    EXPECT_EQ(fetch({.url = url("/to//echo")}).status, 200);
}

TEST_F(Network, AnErrorStatusIsAnAnswer) {
    for (const int status : {403, 404, 500}) {
        const HttpResponse response = fetch({.url = url("/status/" + QString::number(status))});
        EXPECT_FALSE(response.isTransportError());
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "sorry");
    }
}

// The limit of 1000 matters for /large, whose 200000 bytes exceed it. The other addresses fail by
// a broken body, a redirect out of the web, a scheme that is not the web's, or no address at all.
TEST_F(Network, WhatIsNoWholeWebAnswerIsATransportError) {
    for (const QString& address : {url("/cut"), url("/large"), url("/to/file:///etc/passwd"),
                                   QString("file:///etc/passwd"), QString("qrc:/x"), QString()})
        EXPECT_TRUE(fetch({.url = address, .largestAnswer = 1000}).isTransportError()) << address;
}

TEST_F(Network, TimesOutOnTheAppsClock) {
    EXPECT_EQ(fetch({.url = url("/silent"), .timeoutMs = 5000}).transportError, "timed out");
    // The clock is the app's own and counts from the start of the test, so nothing before the
    // request may move it.
    EXPECT_NEAR(loop().elapsedMs(), 5000, 1);
}

TEST_F(Network, ACancelledOrOrphanedRequestReportsNothing) {
    const auto unwanted = [](const HttpResponse&) { FAIL(); };
    device().http().send(owner, {.url = url("/echo")}, unwanted).cancel();
    auto& view = stage().add<Group>();
    device().http().send(view, {.url = url("/echo"), .timeoutMs = 50}, unwanted);
    // Cleaning the view ends the request it owns. The fetch and the wait that follow give a stray
    // completion time to run and fail the test, and 200 ms also outlast the 50 ms timeout.
    view.clean();
    EXPECT_TRUE(device().http().pending().isEmpty());
    fetch({.url = url("/echo")});
    wait(200);
}

TEST_F(Network, APostIsSentOnceWhenAKeptConnectionCloses) {
    // The first request leaves a connection open for the POST to use. If the client sent the POST
    // again after the hang-up, the path would be recorded twice and the coins could be counted
    // twice.
    fetch({.url = url("/echo")});
    EXPECT_TRUE(
        fetch({.url = url("/hang-up"), .method = "POST", .body = R"({"coins":500})"}).isTransportError());
    EXPECT_EQ(paths.count("/hang-up"), 1);
}

TEST_F(Network, APostAskedForFirstGoesOutBeforeTheGetsAskedAfterIt) {
    // Qt keeps six connections a host. Six GETs that are never answered must not hold back a POST asked for
    // before them, as the registration at start is asked for before the other start requests.
    std::optional<HttpResponse> answer;
    device().http().send(owner, {.url = url("/echo"), .method = "POST", .body = "{}"},
                         [&](const HttpResponse& response) { answer = response; });
    std::vector<Task> held;
    for (int request = 0; request < 6; ++request)
        held.push_back(device().http().send(owner, {.url = url("/silent")}, {}));
    // Real events and a real five-second limit drive this wait, so a POST that is held back ends
    // in a failed check and not in an endless loop.
    for (const QDeadlineTimer patience(5000); !answer && !patience.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    for (Task& request : held)
        request.cancel();
}

TEST_F(Network, TheConnectionTestTellsOpenFromClosed) {
    std::map<quint16, bool> reached;
    // The server's own port is open, and nothing is expected to listen on port 1. Each callback
    // copies its port, since the loop variable is gone when it runs, and the map makes the order
    // of the answers irrelevant.
    for (const quint16 tried : {port(), quint16(1)})
        device().http().canConnect(owner, "127.0.0.1", tried, 1000,
                                   [&, tried](bool open) { reached[tried] = open; });
    wait(100);
    EXPECT_EQ(reached, (std::map<quint16, bool>{{1, false}, {port(), true}}));
}

}  // namespace
}  // namespace vl
