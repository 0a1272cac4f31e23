/*
 * Runs a frame in a fixed order: time moves, timers fire, animations step, frame listeners hear of
 * it, and parked objects are freed. Timers and animations measure by the elapsed frame time, while
 * the calendar is derived separately and can be shifted without them.
 */
#include "engine/base/loop.h"

#include <cmath>

namespace vl {
namespace {

// The bounds are 2 January of year 1 and 30 December 9999 in UTC, so a time zone's offset cannot
// leave those years. NaN becomes 0, and flooring takes -0.5 to -1.
qint64 calendarSeconds(double unixSeconds) {
    constexpr double kYear1 = -62135510400.0;
    constexpr double kYear9999 = 253402128000.0;
    return std::isnan(unixSeconds) ? 0 : qint64(std::floor(std::clamp(unixSeconds, kYear1, kYear9999)));
}

template <class T>
void dropInactive(std::vector<std::shared_ptr<T>>& jobs) {
    // Freeing a job frees what its callback holds, which may start others: the list must be whole by then.
    const auto firstEnded = std::ranges::stable_partition(jobs, &Job::isActive).begin();
    const std::vector ended(std::make_move_iterator(firstEnded), std::make_move_iterator(jobs.end()));
    jobs.erase(firstEnded, jobs.end());
}

}  // namespace

// `due` is in elapsed milliseconds. A negative `remaining` is never counted down, so such a timer
// repeats until it is cancelled.
struct Loop::Timer : Job {
    double due = 0;
    double period = 0;
    int remaining = 0;
    Callback callback;
};

Loop::Loop(Options options)
    : options_(std::move(options)), random_(options_.seed ? *options_.seed : std::random_device()()) {}

Loop::~Loop() {
    // Done while the loop is still current, since an object being freed may call `loop()` or park
    // another.
    freeNow();
}

void Loop::advance(double ms) {
    elapsedMs_ += ms;
    fireTimers();
    stepAnimations();
    frame.dispatch();
    freeNow();
}

qint64 Loop::unixMs() const {
    if (!options_.virtualStart)
        return QDateTime::currentMSecsSinceEpoch() + calendarShiftMs_;
    // The tolerance comes before the cut to whole milliseconds: thirty frames may add up to
    // 999.9999999, which would otherwise read as 999.
    return *options_.virtualStart * 1000 + qint64(elapsedMs_ + kTimeToleranceMs) + calendarShiftMs_;
}

std::shared_ptr<Job> Loop::startTimer(double ms, int count, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->due = elapsedMs_ + ms;
    timer->period = ms;
    timer->remaining = count;
    timer->callback = std::move(callback);
    if (count == 0)
        timer->finish();
    timers_.push_back(timer);
    return timer;
}

void Loop::startAnimation(std::shared_ptr<Animation> animation) {
    animations_.push_back(std::move(animation));
}

void Loop::freeLater(std::shared_ptr<void> object) {
    ended_.push_back(std::move(object));
}

void Loop::freeNow() {
    // Each batch is taken out of the list before it is freed, so destructors may call `freeLater`;
    // the loop then frees those objects too.
    while (!ended_.empty())
        std::exchange(ended_, {});
}

void Loop::fireTimers() {
    // Collected first because callbacks may add to `timers_`. The plain pointers stay valid, as
    // ended timers are dropped only at the end, and a new timer waits for the next frame even at 0
    // ms.
    std::vector<Timer*> due;
    for (const auto& timer : timers_) {
        if (timer->due <= elapsedMs_ + kTimeToleranceMs)
            due.push_back(timer.get());
    }
    std::ranges::stable_sort(due, {}, &Timer::due);
    for (Timer* timer : due) {
        if (!timer->isActive())
            continue;
        // Counts from the due time to avoid drift: a 50 ms timer fired at 66.7 is next due at 100.
        // After a long frame, due 50 and fired at 500, it becomes 500, so missed calls are not
        // made up one by one.
        timer->due = std::max(timer->due + timer->period, elapsedMs_);
        if (timer->remaining > 0 && --timer->remaining == 0)
            timer->finish();
        timer->callback();
    }
    dropInactive(timers_);
}

void Loop::stepAnimations() {
    // By index and only up to the present end: a step may start animations, which begin on the next frame.
    for (size_t i = 0, count = animations_.size(); i < count; ++i) {
        if (animations_[i]->isActive())
            animations_[i]->step(elapsedMs_);
    }
    dropInactive(animations_);
}

QDateTime localTime(double unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(calendarSeconds(unixSeconds), loop().timeZone());
}

QDateTime utcTime(double unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(calendarSeconds(unixSeconds), Qt::UTC);
}

}  // namespace vl
