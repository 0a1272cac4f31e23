#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <optional>

#include "engine/base/current.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"

namespace vl {

inline constexpr int kFramesPerSecond = 30;
inline constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

/// Frames last a fraction that doubles cannot hold; two times this close are the same time.
inline constexpr double kTimeToleranceMs = 1e-4;

/// A job that is stepped on every frame, after the timers and before the frame listeners.
class Animation : public Job {
public:
    virtual void step(double elapsedMs) = 0;
};

/// The one clock and what runs on it. It never moves by itself: the window advances it by real time, the
/// driver by virtual time.
class Loop : public Current<Loop> {
public:
    struct Options {
        /// Unix seconds at which a virtual calendar starts. Without it the calendar is the system's.
        std::optional<qint64> virtualStart;
        QTimeZone timeZone = QTimeZone::systemTimeZone();
        std::optional<quint64> seed;
    };

    explicit Loop(Options options);
    ~Loop();

    /// Runs one frame, `ms` after the last one.
    void advance(double ms = kFrameMs);

    /// Milliseconds from the start to the current frame.
    double elapsedMs() const { return elapsedMs_; }
    qint64 unixMs() const;

    /// Moves the calendar and not the frames, as when the device has slept.
    void skipCalendar(qint64 seconds) { calendarShiftMs_ += seconds * 1000; }

    const QTimeZone& timeZone() const { return options_.timeZone; }
    Random& random() { return random_; }

    std::shared_ptr<Job> startTimer(double ms, int count, Callback callback);
    void startAnimation(std::shared_ptr<Animation> animation);

    /// Keeps an object alive until the end of the current or next frame, when no callback can be inside it.
    void freeLater(std::shared_ptr<void> object);
    void freeNow();

    Signal<> frame;

private:
    struct Timer;

    void fireTimers();
    void stepAnimations();

    Options options_;
    Random random_;
    double elapsedMs_ = 0;
    qint64 calendarShiftMs_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Animation>> animations_;
    std::vector<std::shared_ptr<void>> ended_;
};

inline Loop& loop() {
    return Loop::current();
}

/// The present time in unix seconds.
inline qint64 now() {
    return loop().unixMs() / 1000;
}

/// The app's one random source.
inline Random& rng() {
    return loop().random();
}

/// A unix time in the user's time zone, or in UTC. Times that no calendar holds are brought into range.
QDateTime localTime(double unixSeconds);
QDateTime utcTime(double unixSeconds);

}  // namespace vl
