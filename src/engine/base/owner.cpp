/*
 * Keeps weak handles to the jobs started on an owner, so that they can be cancelled together; the
 * loop or signal running a job keeps it alive. Every start passes through `own`, which is where an
 * ended owner refuses new work.
 */
#include "engine/base/owner.h"

#include "engine/base/loop.h"

namespace vl {

Owner::~Owner() {
    end();
}

Task Owner::after(double ms, Callback callback) {
    return every(ms, std::move(callback), 1);
}

Task Owner::every(double ms, Callback callback, int count) {
    return own(loop().startTimer(ms, count, std::move(callback)));
}

Task Owner::onFrame(Callback callback) {
    return listen(loop().frame, std::move(callback));
}

void Owner::cancel(const QString& tag) {
    // Walks a copy, so `jobs_` may change while a job is being cancelled.
    for (const auto& handle : std::vector(jobs_)) {
        if (const auto job = handle.lock(); job && job->tag == tag)
            job->cancel();
    }
}

void Owner::cancelWork() {
    for (const auto& handle : std::vector(jobs_)) {
        if (const auto job = handle.lock(); job && !job->isListener())
            job->cancel();
    }
}

void Owner::cancelAll() {
    // The list is emptied first, so a job started during the cancelling is kept and not cancelled
    // with the others.
    for (const auto& job : std::exchange(jobs_, {}))
        Task(job).cancel();
}

Task Owner::own(const std::shared_ptr<Job>& job) {
    if (ended_) {
        job->cancel();
        return {};
    }
    // Forgetting finished jobs only when the list would grow keeps starting one cheap.
    if (jobs_.size() == jobs_.capacity())
        std::erase_if(jobs_, [](const auto& handle) { return !Task(handle).isActive(); });
    jobs_.push_back(job);
    return Task(job);
}

std::weak_ptr<void> Owner::life() const {
    // Made on first demand. After the end none is made, so the returned handle has already
    // expired.
    if (!life_ && !ended_)
        life_ = std::make_shared<char>();
    return life_;
}

void Owner::end() {
    // Set before cancelling, so that anything started meanwhile is refused.
    ended_ = true;
    life_.reset();
    cancelAll();
}

}  // namespace vl
