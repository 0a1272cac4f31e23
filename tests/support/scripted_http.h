#pragma once

#include "platform/http.h"
#include "platform/runtime.h"

namespace vl {

/// A network on which nothing is answered until the test says so.
class ScriptedHttp : public Http {
public:
    struct Exchange : Job {
        HttpRequest request;
        Completion completion;
    };

    /// For `TestCore::Options::adjust`.
    static void install(Runtime::Options& runtime) { runtime.device.http = std::make_unique<ScriptedHttp>(); }
    static ScriptedHttp& current() { return dynamic_cast<ScriptedHttp&>(device().http()); }

    Task send(Owner& owner, HttpRequest request, Completion completion) override {
        const auto exchange = std::make_shared<Exchange>();
        exchange->request = std::move(request);
        exchange->completion = std::move(completion);
        exchanges_.push_back(exchange);
        return owner.own(exchange);
    }

    Task canConnect(Owner& owner, const QString& host, quint16 port, double,
                    std::function<void(bool)> completion) override {
        probed << QString("%1:%2").arg(host).arg(port);
        return owner.after(0, [this, completion] { completion(isOnline); });
    }

    QStringList pending() const override {
        QStringList addresses;
        for (const auto& exchange : exchanges_) {
            if (exchange->isActive())
                addresses << exchange->request.url;
        }
        return addresses;
    }

    /// Every request so far whose address holds that part, answered or not.
    std::vector<HttpRequest> sent(const QString& part) const {
        std::vector<HttpRequest> requests;
        for (const auto& exchange : exchanges_) {
            if (exchange->request.url.contains(part))
                requests.push_back(exchange->request);
        }
        return requests;
    }

    /// Answers the oldest pending request whose address holds that part.
    void answer(const QString& part, const HttpResponse& response) {
        for (const auto& exchange : std::vector(exchanges_)) {
            if (exchange->request.url.contains(part) && exchange->finish())
                return exchange->completion(response);
        }
        ADD_FAILURE() << "No request for " << part << " is pending";
    }

    /// What connection tests find, and the "host:port" of each so far.
    bool isOnline = true;
    QStringList probed;

private:
    std::vector<std::shared_ptr<Exchange>> exchanges_;
};

}  // namespace vl
