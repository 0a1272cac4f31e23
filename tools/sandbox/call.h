#pragma once

#include "sandbox/accounts.h"
#include "sandbox/http.h"
#include "sandbox/person.h"

namespace vl::sandbox {

/// Thrown by an endpoint, before it has changed anything, to answer with an error.
struct Refusal {
    /// The one code whose message the app shows of its own accord.
    static constexpr int kShownToUser = 406;

    int code;
    QString message;
};

/// A backend request whose signature is in order. An endpoint is a function from this to the reply's `data`.
struct Call {
    const Request& request;
    const World& world;
    Accounts accounts;
    Person person;

    /// The state that belongs to no single user.
    Json shared;

    int httpStatus = 200;

    qint64 now() const { return world.now(); }

    /// The account that `username` names.
    const Channel& account(int refusalCode = 404) const {
        const Channel* channel = accounts.find(request.text("username"));
        if (!channel)
            throw Refusal{refusalCode, "Account not found."};
        return *channel;
    }
};

}  // namespace vl::sandbox
