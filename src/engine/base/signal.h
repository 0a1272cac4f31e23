#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/task.h"

namespace vl {

/// An event that owners listen to with `Owner::listen`. Listeners run at once, in the order in which they
/// came. One that is added during a dispatch first hears the next; one that is removed is not called any
/// more.
template <class... Args>
class Signal {
public:
    struct Listener : Job {
        bool isListener() const override { return true; }

        std::function<void(Args...)> callback;
    };

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void dispatch(Args... args) {
        dispatchUntil([] { return false; }, args...);
    }

    /// Stops as soon as `done` holds. A listener may destroy the signal.
    template <class Done>
    void dispatchUntil(Done done, Args... args) {
        prune();
        for (const auto& listener : std::vector(listeners_)) {
            if (done())
                return;
            if (listener->isActive())
                listener->callback(args...);
        }
    }

    bool hasListeners() const {
        return std::ranges::any_of(listeners_, [](const auto& listener) { return listener->isActive(); });
    }

private:
    friend class Owner;

    std::shared_ptr<Job> add(std::function<void(Args...)> callback) {
        prune();
        listeners_.push_back(std::make_shared<Listener>());
        listeners_.back()->callback = std::move(callback);
        return listeners_.back();
    }

    void prune() {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->isActive(); });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace vl
