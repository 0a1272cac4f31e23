#pragma once

#include <deque>
#include <functional>

#include "engine/skeleton/skeleton.h"

namespace vl {

/// Plays one track of animations on a skeleton. Starting an animation that it lacks throws SkeletonError.
class AnimationState {
public:
    explicit AnimationState(Skeleton& skeleton) : skeleton_(skeleton) {}

    /// Called inside `update`, once for each event that the step passed.
    std::function<void(const SkeletonEvent& event)> onEvent;

    /// Called inside `update`, once at the end of a one-shot and once for each loop.
    std::function<void(const QString& animation, int loopCount)> onComplete;

    /// How long one animation blends into another. The pair may name animations that do not exist.
    void setMix(const QString& from, const QString& to, double seconds) { mixes_[{from, to}] = seconds; }
    void setDefaultMix(double seconds) { defaultMix_ = seconds; }

    /// Replaces the current animation and drops the queue. The pose follows at the next update.
    void setAnimation(const QString& name, bool loop);

    /// Queues an animation to start `delay` seconds after the one before it has ended, or finished a loop.
    void addAnimation(const QString& name, bool loop, double delay = 0);

    /// The name of the animation on the track; empty before the first.
    QString current() const { return current_ ? current_->clip->name : QString(); }
    /// How far into its clip the animation on the track is, in seconds; 0 before the first.
    double currentTime() const { return current_ ? current_->clipTime() : 0; }

    /// Advances, poses the skeleton's bones, and then calls back. The update that completes an animation
    /// still shows it, so that its last pose is never skipped; a queued one starts in the next.
    void update(double seconds);

private:
    struct Entry {
        const Clip* clip = nullptr;
        bool loop = false;
        double delay = 0;
        double time = 0;
        int completions = 0;
        size_t nextEvent = 0;
        std::optional<double> endedAt;  ///< From when the delay of the next entry counts.

        double clipTime() const;
    };

    Entry entryFor(const QString& name, bool loop, double delay) const;
    void start(const Entry& entry);
    void startQueuedWhenDue();
    void poseSkeleton();
    bool reportNext();

    Skeleton& skeleton_;
    std::map<std::pair<QString, QString>, double> mixes_;
    double defaultMix_ = 0;
    std::optional<Entry> current_;
    std::optional<Entry> fading_;
    double fadeDuration_ = 0;
    std::deque<Entry> queue_;
    int starts_ = 0;
};

}  // namespace vl
