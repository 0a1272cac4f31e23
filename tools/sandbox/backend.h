#pragma once

#include <QHash>

#include "sandbox/call.h"

namespace vl::sandbox {

/// The analytics backend: checks a request's signature and count, runs its endpoint and signs the reply.
class Backend {
public:
    /// `state` is what the state file holds; the backend changes it in place.
    Backend(const World& world, Json state);

    /// The app's name for the call, such as "get_info". Empty when there is no such endpoint.
    static QString endpointName(const Request& request);

    static bool hasEndpoint(const QString& name);

    /// The words that stand in a signed text for the fields a request lacks.
    static Json defaultWords();

    QString secret() const;

    Response answer(const Request& request);

    /// The user who called last. Before anybody has, the record that the first caller will get.
    Person latestPerson() const;

private:
    bool isSignedProperly(const Request& request) const;
    void sign(const Json& data, const Person& person) const;
    Person personOf(const Request& request);
    std::optional<double> spendCount(const Request& request, const Person& person, bool changesCoins);

    const World& world_;
    Json state_;
    QHash<QString, double> highestCounts_;
};

}  // namespace vl::sandbox
