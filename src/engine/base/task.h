#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vl {

using Callback = std::function<void()>;

/// Calls an optional callback. It runs on a copy, so it may replace itself or end the object that holds it.
template <class Signature, class... Args>
void call(std::function<Signature> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Something that goes on across events: a timer, a transition, a listener, a request. Whoever runs it holds
/// it by a shared pointer; its `Owner` only remembers it, in order to cancel it.
class Job {
public:
    Job() { ++activeCount_; }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() { finish(); }

    bool isActive() const { return active_; }

    /// Ends the job without its callback. Harmless when it has ended already.
    void cancel() {
        if (finish())
            cancelled();
    }

    /// Marks the job as done, and tells whether it was still active.
    bool finish() {
        activeCount_ -= active_;
        return std::exchange(active_, false);
    }

    virtual bool isListener() const { return false; }

    /// How many jobs are active, for finding leaks.
    static int activeCount() { return activeCount_; }

    QString tag;

protected:
    virtual void cancelled() {}

private:
    static inline int activeCount_ = 0;
    bool active_ = true;
};

/// A handle to a job. Dropping it leaves the job running; an empty or outdated handle does nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool isActive() const {
        const auto job = job_.lock();
        return job && job->isActive();
    }

    void cancel() const {
        if (const auto job = job_.lock())
            job->cancel();
    }

private:
    std::weak_ptr<Job> job_;
};

}  // namespace vl
