/*
 * Plays sounds through a Speaker and keeps the sound, volume, fade and completion of each channel.
 * A channel is free when it holds no sound. play() claims one and starts it; step() then runs on
 * each frame, moves the fades and looks for sounds that have finished. Whether a sound is stopped,
 * faded out or played to its end, release() frees its channel and queues its completion.
 */
#include "platform/audio.h"

#include "engine/base/loop.h"
#include "engine/base/resources.h"

namespace vl {
namespace {

bool isChannel(int channel) {
    return channel >= 1 && channel <= Audio::kChannels;
}

}  // namespace

Audio::Audio(std::unique_ptr<Speaker> speaker) : speaker_(std::move(speaker)) {
    tasks_.onFrame([this] { step(); });
}

Audio::~Audio() {
    stop(kAnyChannel);
}

std::shared_ptr<Sound> Audio::load(const QString& name) {
    // The table holds weak references, so a sound that was freed is decoded again and replaces its
    // stale entry.
    if (auto sound = loaded_.value(name).lock())
        return sound;
    const auto bytes = readResource(name);
    auto sound = bytes ? speaker_->decode(*bytes) : nullptr;
    if (sound) {
        sound->name = name;
        loaded_.insert(name, sound);
    }
    return sound;
}

int Audio::loadedCount() const {
    return int(std::ranges::count_if(loaded_, [](const auto& sound) { return !sound.expired(); }));
}

int Audio::play(std::shared_ptr<Sound> sound, Playback playback) {
    // A search without result gives 0, which isChannel() refuses below.
    const int number = playback.channel == kAnyChannel ? findFreeChannel() : playback.channel;
    if (!sound || !isChannel(number) || channels_[number].sound)
        return 0;
    Channel& channel = channels_[number];
    channel.sound = std::move(sound);
    channel.onComplete = std::move(playback.onComplete);
    // A fade-in of 500 ms starts at 0 and grows by 0.002 per millisecond.
    channel.fade = playback.fadeInMs > 0 ? 0 : 1;
    channel.fadePerMs = playback.fadeInMs > 0 ? 1 / playback.fadeInMs : 0;
    // Set before the start, so that a fade-in does not begin at the volume of the last sound.
    applyVolume(number);
    speaker_->start(number, *channel.sound, playback.loops);
    return number;
}

void Audio::stop(int channel) {
    forChannels(channel, [this](int number) { release(number, false); });
}

void Audio::pause(int channel) {
    forChannels(channel, [this](int number) {
        // Free channels stay unmarked, because play() does not clear the flag and step() would
        // pass over the new sound.
        channels_[number].paused = channels_[number].sound != nullptr;
        speaker_->setPaused(number, true);
    });
}

void Audio::resume(int channel) {
    forChannels(channel, [this](int number) {
        channels_[number].paused = false;
        speaker_->setPaused(number, false);
    });
}

void Audio::fadeOut(int channel, double ms) {
    // The fade starts from the present level: at 0.5, a fade of 1000 ms reaches silence after 500.
    // The max() prevents a division by zero.
    forChannels(channel, [&](int number) { channels_[number].fadePerMs = -1 / std::max(ms, 1.0); });
}

void Audio::setVolume(int channel, double volume) {
    forChannels(channel, [&](int number) {
        channels_[number].volume = std::clamp(volume, 0.0, 1.0);
        applyVolume(number);
    });
}

double Audio::volume(int channel) const {
    return isChannel(channel) ? channels_[channel].volume : 0;
}

void Audio::setMasterVolume(double volume) {
    masterVolume_ = std::clamp(volume, 0.0, 1.0);
    forChannels(kAnyChannel, [this](int number) { applyVolume(number); });
}

int Audio::findFreeChannel(int first) const {
    for (int number = std::max(first, reserved_ + 1); number <= kChannels; ++number) {
        if (!channels_[number].sound)
            return number;
    }
    return 0;
}

bool Audio::isPlaying(int channel) const {
    return isChannel(channel) && channels_[channel].sound && !channels_[channel].paused;
}

void Audio::forChannels(int channel, const std::function<void(int)>& action) {
    // A number out of range matches no channel, so the action does not run.
    for (int number = 1; number <= kChannels; ++number) {
        if (channel == kAnyChannel || channel == number)
            action(number);
    }
}

void Audio::applyVolume(int channel) {
    speaker_->setVolume(channel, masterVolume_ * channels_[channel].volume * channels_[channel].fade);
}

void Audio::release(int number, bool completed) {
    Channel& channel = channels_[number];
    if (!channel.sound)
        return;
    speaker_->stop(number);
    // Queued rather than called here, so that a callback that plays or stops sounds does not
    // change the channels in the middle of a loop over them.
    if (channel.onComplete)
        tasks_.after(0, [report = std::move(channel.onComplete), completed] { report(completed); });
    // Drops the sound and resets the rest; the volume belongs to the channel and passes to its
    // next sound.
    channel = {.volume = channel.volume};
}

// Asking the speaker on each frame keeps every callback off the sound device's thread.
void Audio::step() {
    // Taken on each frame, even in silence, so that a later fade does not jump by the idle time.
    const double passed = loop().elapsedMs() - std::exchange(lastStepMs_, loop().elapsedMs());
    for (int number = 1; number <= kChannels; ++number) {
        Channel& channel = channels_[number];
        // A paused channel keeps its fade level and cannot complete.
        if (!channel.sound || channel.paused)
            continue;
        if (channel.fadePerMs != 0) {
            channel.fade = std::clamp(channel.fade + channel.fadePerMs * passed, 0.0, 1.0);
            applyVolume(number);
        }
        // The sign matters, since a fade-in also begins at 0 and must not end the sound.
        if (channel.fadePerMs < 0 && channel.fade == 0)
            release(number, false);
        else if (speaker_->hasFinished(number))
            release(number, true);
    }
}

}  // namespace vl
