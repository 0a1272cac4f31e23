#pragma once

#include "engine/base/owner.h"

namespace vl {

/// The system's question whether the user allows tracking.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    /// "authorized", "denied", or anything else while the user has not decided.
    virtual QString status() const = 0;
    virtual void request(Callback onAnswered) = 0;
};

/// Shows no question: a frame after it is asked, it takes `answer` for the user's.
class LocalConsent : public ConsentService {
public:
    QString status() const override { return current; }

    void request(Callback onAnswered) override {
        ++requests;
        tasks_.after(0, [this, onAnswered] {
            current = answer;
            call(onAnswered);
        });
    }

    QString current = "notDetermined";
    QString answer = "denied";
    int requests = 0;

private:
    Owner tasks_;
};

LocalConsent& localConsent();

}  // namespace vl
