#pragma once

#include <concepts>
#include <vector>

#include "engine/base/signal.h"
#include "engine/base/task.h"

namespace vl {

class Node;
struct Motion;

/// What timers, transitions, listeners and requests are started on. They all end with their owner, so their
/// callbacks may capture it. Every node is an owner; a service derives from this class or holds one.
class Owner {
public:
    static constexpr int kForever = -1;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Calls back on the first frame at least `ms` from now.
    Task after(double ms, Callback callback);

    /// Calls back every `ms`, at most once a frame, `count` times.
    Task every(double ms, Callback callback, int count = kForever);

    Task onFrame(Callback callback);

    template <class... Args>
    Task listen(Signal<Args...>& signal, std::type_identity_t<std::function<void(Args...)>> callback) {
        return own(signal.add(std::move(callback)));
    }

    /// Starts a transition, which also ends quietly with its target.
    Task animate(Node& target, Motion motion);

    /// Starts a transition that moves no node: its `onStep` does the work.
    Task animate(Motion motion);

    /// Cancels this owner's transitions with that tag, and nobody else's, so no view stops another's motion.
    void cancel(const QString& tag);

    /// Cancels this owner's timers, transitions and requests, and keeps its listeners.
    void cancelWork();

    /// Cancels everything started on this owner so far. The owner stays usable.
    void cancelAll();

    /// Makes a job of any other kind end with this owner.
    Task own(const std::shared_ptr<Job>& job);

    /// Wraps a callback for someone who may outlive this owner: once the owner has ended it does nothing.
    template <class Function>
    auto guarded(Function callback) {
        return [life = life(), callback = std::move(callback)](auto&&... args) mutable {
            if (!life.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    bool hasEnded() const { return ended_; }

    /// A token that expires when this owner ends.
    std::weak_ptr<void> life() const;

protected:
    /// Cancels everything and expires the weak handles. Whatever is started afterwards is cancelled at once.
    void end();

private:
    std::vector<std::weak_ptr<Job>> jobs_;
    mutable std::shared_ptr<void> life_;
    bool ended_ = false;
};

/// A pointer to an owner (a node, say) that turns null when the owner is cleaned or destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Weak(U& owner) : pointer_(&owner), life_(owner.life()) {}

    template <std::derived_from<T> U>
    Weak(U* owner) : pointer_(owner), life_(owner ? owner->life() : std::weak_ptr<void>()) {}

    template <std::derived_from<T> U>
    Weak(const Weak<U>& other) : Weak(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : pointer_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (life_.expired())
            qFatal("%s: the owner has ended", Q_FUNC_INFO);
        return *pointer_;
    }

    /// Cleans the node if it is still there.
    void clean() const {
        if (T* node = get())
            node->clean();
    }

private:
    T* pointer_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace vl
