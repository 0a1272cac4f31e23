#pragma once

#include <QCryptographicHash>

#include "core/globals.h"
#include "data/backend/api_connection.h"
#include "support/scripted_http.h"
#include "support/test_core.h"

namespace vl {

/// JSON in which ' stands for ", to keep samples readable.
inline QByteArray quoted(QByteArray text) {
    return text.replace('\'', '"');
}

inline Json json(const QByteArray& text) {
    const Json parsed = Json::parse(quoted(text));
    EXPECT_TRUE(parsed.isTable()) << text.toStdString();
    return parsed;
}

inline QString sha1(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
}

/// Expects each member of `expected` in `actual`; a nested object may likewise have more.
inline void expectMembers(const Json& actual, const Json& expected) {
    for (const auto& [key, value] : expected.members()) {
        SCOPED_TRACE(key);
        if (value.isObject() && value.size() > 0)
            expectMembers(actual[key], value);
        else
            EXPECT_EQ(actual[key].encode(), value.encode());
    }
}

/// The backend client of user "ann" over a scripted network.
class DataTest : public testing::Test {
protected:
    DataTest() { start("lumetta"); }

    /// Begins anew, with nothing left of the run before.
    void start(const QString& edition, const std::function<void(TestCore::Options&)>& adjust = {}) {
        client.reset();
        core.reset();
        TestCore::Options options{.settings = testSettings(edition)};
        options.settings.API_URL = "https://api.test/";
        options.settings.signing_secret = "secret";
        options.settings.default_words = {"M", "C", "A", "4"};
        options.settings.connectivity_host = "probe.test:8123";
        options.settings.web_hosts.clear();
        call(adjust, options);
        options.adjust = [this](Runtime::Options& runtime) {
            ScriptedHttp::install(runtime);
            runtime.loop.timeZone = zone;
        };
        core.emplace(std::move(options));
        net = &ScriptedHttp::current();
        QVG().API = &client.emplace();
        saveFile().setUserId("ann");
    }

    void answer(const QString& part, const QByteArray& body, int status = 200) {
        net->answer(part, {status, body});
    }
    void fail(const QString& part) { net->answer(part, {.transportError = "unreachable"}); }
    HttpRequest lastRequest() const { return net->sent("").back(); }

    /// A reply with this data, rightly signed for "ann" and her 70 coins.
    static QByteArray signedReply(const QByteArray& data = "{}") {
        const Json all =
            Json::object({{"user_id", "ann"}, {"coins", 70}, {"signature", sha1("ann70nilsecret")}});
        all.merge(json(data));
        return Json::object({{"data", all}}).encode();
    }

    /// Options that collect the call's reply in `replies`.
    CallOptions collect() {
        return {.onFinish = [this](const ApiReply& reply) { replies.push_back(reply); }};
    }

    QStringList alertMessages() const {
        QStringList messages;
        for (const KitAlert& alert : core->kitAlerts)
            messages += alert.message;
        return messages;
    }

    QTimeZone zone = QTimeZone::utc();
    std::optional<TestCore> core;
    std::optional<api_connection> client;
    ScriptedHttp* net = nullptr;
    Owner screen;
    std::vector<ApiReply> replies;
};

}  // namespace vl
