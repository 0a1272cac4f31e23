#pragma once

#include <QHash>

#include <array>

#include "engine/base/owner.h"
#include "platform/speaker.h"

namespace vl {

/// Sound on channels numbered from 1. Fades and completions run on the app's frames.
class Audio {
public:
    static constexpr int kChannels = 32;
    /// As a channel to play on: any free one that is not reserved. As a channel to act on: all of them.
    static constexpr int kAnyChannel = 0;
    static constexpr int kEndless = -1;

    struct Playback {
        int channel = kAnyChannel;
        /// How many times the sound is repeated after the first, or `kEndless`.
        int loops = 0;
        double fadeInMs = 0;
        /// Called on a later frame with true when the sound ran to its end, with false when it was stopped.
        std::function<void(bool completed)> onComplete;
    };

    explicit Audio(std::unique_ptr<Speaker> speaker);
    ~Audio();

    /// A sound resource, shared with whoever else holds it and freed with the last holder. A missing one is
    /// logged and gives null, which plays as nothing.
    std::shared_ptr<Sound> load(const QString& name);
    int loadedCount() const;

    /// Gives the channel that plays the sound, or 0 when the wanted one is busy or none is free.
    int play(std::shared_ptr<Sound> sound, Playback playback);
    int play(std::shared_ptr<Sound> sound) { return play(std::move(sound), Playback()); }

    void stop(int channel);
    void pause(int channel);
    void resume(int channel);

    /// Fades the sound out and then stops it. The channel's own volume stays as it was.
    void fadeOut(int channel, double ms);

    void setVolume(int channel, double volume);
    double volume(int channel) const;
    void setMasterVolume(double volume);
    double masterVolume() const { return masterVolume_; }

    /// Keeps the channels 1 to `count` for those who name them.
    void reserveChannels(int count) { reserved_ = count; }

    /// The first channel from `first` on that is free and not reserved, or 0.
    int findFreeChannel(int first = 1) const;

    bool isPlaying(int channel) const;

private:
    struct Channel {
        std::shared_ptr<Sound> sound;
        std::function<void(bool)> onComplete;
        double volume = 1;
        double fade = 1;
        double fadePerMs = 0;
        bool paused = false;
    };

    void forChannels(int channel, const std::function<void(int)>& action);
    void applyVolume(int channel);
    void release(int channel, bool completed);
    void step();

    std::unique_ptr<Speaker> speaker_;
    std::array<Channel, kChannels + 1> channels_;
    QHash<QString, std::weak_ptr<Sound>> loaded_;
    double masterVolume_ = 1;
    double lastStepMs_ = 0;
    int reserved_ = 0;
    Owner tasks_;
};

}  // namespace vl
