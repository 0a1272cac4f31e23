/*
 * Provides the base class for tests that talk to a sandbox over HTTP. restart() builds the box on
 * the same home directory and reloads the settings, from which requests take their address and
 * secret. post() and get() pass their fields through sign() and parse the reply, while begin() and
 * fetch() send plain unsigned requests. Waiting is done by turning the event loop, so a reply that
 * never comes blocks the test.
 */
#pragma once

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>

#include "core/settings.h"
#include "sandbox/sandbox.h"

namespace vl::sandbox {

/// A sandbox on a clock of the test's own, and a bare client that knows it only by its settings file.
class SandboxTest : public testing::Test {
protected:
    SandboxTest() {
        network_.setProxy(QNetworkProxy::NoProxy);
        restart();
    }

    // The old box goes first, which frees its port and files, and cached connections to it are
    // dropped. The settings are read again because the port can change. If the new box throws, box
    // stays empty.
    void restart() {
        box.reset();
        network_.clearConnectionCache();
        box.emplace(Sandbox::Options{.home = home.path(), .clock = [this] { return now * 1000; }});
        settings = Settings::load(box->settingsPath());
    }

    // The condition is tested again only after an event, so it must depend on something that
    // events change.
    static void runUntil(const std::function<bool()>& isDone) {
        while (!isDone())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    static QByteArray bodyOf(QNetworkReply* reply) {
        runUntil([&] { return reply->isFinished(); });
        return reply->readAll();
    }

    static QString sha1(const QString& text) {
        return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
    }

    // Returns without waiting. An absolute address, such as that of a picture, is used as it is.
    QNetworkReply* begin(const QString& address) {
        return network_.get(QNetworkRequest(QUrl(settings.API_URL).resolved(address)));
    }

    QByteArray fetch(const QString& address) { return bodyOf(begin(address)); }

    Json postText(const QString& path, const QByteArray& body) {
        QNetworkRequest request(settings.API_URL + path);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return Json::parse(bodyOf(network_.post(request, body)));
    }

    // Completes the given object in place and returns it. The signature covers user, mode,
    // edition, coins, amount, secret, mod4 and count in this order, with a default word for an
    // absent mode, coins or amount.
    Json sign(const Json& fields) {
        const auto field = [&](const char* key, const QString& word) {
            return fields[key].asText().value_or(word);
        };
        const auto& words = settings.default_words;
        const QString count = QString::number(++callCount);
        fields.merge(Json::object({{"user_id", user}, {"game_name", edition}, {"call_cnt", callCount}}));
        fields.set("signature",
                   sha1(user + field("mode", words.mode) + edition + field("coins", words.coins) +
                        field("amount", words.amount) + settings.signing_secret + words.mod4 + count));
        return fields;
    }

    using Fields = std::initializer_list<std::pair<QString, Json>>;

    Json post(const QString& path, Fields fields = {}) {
        return postText(path, sign(Json::object(fields)).encode());
    }

    // Values travel as text, so every field needs a text form. Percent-encoding keeps the plus
    // sign and the space in user intact.
    Json get(const QString& path, Fields fields = {}) {
        QStringList pairs;
        for (const auto& [key, value] : sign(Json::object(fields)).members())
            pairs << key + '=' + QUrl::toPercentEncoding(*value.asText());
        return Json::parse(fetch(path + '?' + pairs.join('&')));
    }

    QTemporaryDir home;
    // In seconds, while the box's clock is given milliseconds.
    qint64 now = 1'700'000'000;
    std::optional<Sandbox> box;
    Settings settings;
    QString user = "user one+ü";
    QString edition = "lumetta";
    int callCount = 0;

private:
    QNetworkAccessManager network_;
};

}  // namespace vl::sandbox
