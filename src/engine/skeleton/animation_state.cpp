/*
 * Plays clips on a skeleton: a current one, the previous one while it fades out, and a queue of
 * those to follow. An update starts a queued clip that is due, moves the time on, poses the
 * skeleton and then reports events and completions one by one. The reports also note when the
 * current clip has ended, and the queue waits for that.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

namespace vl {

double AnimationState::Entry::clipTime() const {
    if (!loop)
        return std::min(time, clip->duration);
    // Takes off the whole passes: with a duration of 2, a time of 5 gives 1. The tolerance makes a
    // time just short of a pass's end count as the start of the next.
    return time - std::floor((time + kClipTimeTolerance) / clip->duration) * clip->duration;
}

AnimationState::Entry AnimationState::entryFor(const QString& name, bool loop, double delay) const {
    const Clip* clip = skeleton_.data().findClip(name);
    if (!clip)
        throw SkeletonError("there is no animation \"" + name + '"');
    return {clip, loop, delay};
}

void AnimationState::setAnimation(const QString& name, bool loop) {
    // An unknown name throws before anything changes, so the present animation and the queue stay.
    start(entryFor(name, loop, 0));
    queue_.clear();
}

void AnimationState::addAnimation(const QString& name, bool loop, double delay) {
    if (current_)
        queue_.push_back(entryFor(name, loop, delay));
    else
        setAnimation(name, loop);
}

void AnimationState::start(const Entry& entry) {
    // Looked up by the outgoing and the incoming clip, so it must come before `current_` is
    // replaced.
    const auto mix = mixes_.find({current(), entry.clip->name});
    fadeDuration_ = mix == mixes_.end() ? defaultMix_ : mix->second;
    fading_ = fadeDuration_ > 0 ? current_ : std::nullopt;
    current_ = entry;
    ++starts_;
}

void AnimationState::startQueuedWhenDue() {
    if (queue_.empty() || !current_->endedAt)
        return;
    // With an end at 2 and a delay of 0.5, the next clip starts once the time reaches 2.5.
    if (current_->time + kClipTimeTolerance >= *current_->endedAt + queue_.front().delay) {
        start(queue_.front());
        // Only now, as `start` reads the entry by reference.
        queue_.pop_front();
    }
}

void AnimationState::update(double seconds) {
    if (!current_)
        return;
    startQueuedWhenDue();
    current_->time += seconds;
    if (fading_)
        fading_->time += seconds;
    poseSkeleton();

    // A callback may start another animation, and then the rest of this one no longer happens.
    for (const int started = starts_; started == starts_ && reportNext();) {
    }
}

void AnimationState::poseSkeleton() {
    if (current_->time + kClipTimeTolerance >= fadeDuration_)
        fading_.reset();
    if (fading_)
        skeleton_.pose(*fading_->clip, fading_->clipTime());
    // Laid over the fading pose with a growing weight: 0.1 s into a fade of 0.4 s it is 0.25.
    skeleton_.pose(*current_->clip, current_->clipTime(), fading_ ? current_->time / fadeDuration_ : 1);
}

bool AnimationState::reportNext() {
    Entry& entry = *current_;
    const Clip& clip = *entry.clip;
    if (!entry.loop && entry.completions > 0)
        return false;

    // The time within the present pass: 2.5 s into a clip of 2 s with one completion gives 0.5.
    // Only the next event is compared, so events must be sorted by time.
    const double reached = entry.time - entry.completions * clip.duration + kClipTimeTolerance;
    if (entry.nextEvent < clip.events.size() && clip.events[entry.nextEvent].time <= reached) {
        const SkeletonEvent& event = clip.events[entry.nextEvent++];
        if (onEvent)
            onEvent(event);
        return true;
    }
    if (reached < clip.duration)
        return false;

    ++entry.completions;
    entry.nextEvent = 0;
    // A loop gets an end only when something is queued, at the close of the pass just completed:
    // the third pass of a 2 s clip gives 6.
    if (!entry.endedAt && (!entry.loop || !queue_.empty()))
        entry.endedAt = entry.completions * clip.duration;
    if (onComplete)
        onComplete(clip.name, entry.completions);
    return true;
}

}  // namespace vl
