#pragma once

#include <map>
#include <optional>

#include "engine/base/owner.h"
#include "fight/kit/sounds.h"

namespace vl {
class Sound;
}

namespace vl::fight {

/// The fight show's sound settings. They last for the run and are not saved.
struct SoundSettings {
    bool SFX = true;
    double SFX_VOL = 1;
    bool BGM = true;
    double BGM_VOL = 1;
};

/// Plays the fight show's sounds, as its settings allow. Whatever plays gives its channel, and nothing when
/// effects are off or no channel is free.
class NRV_Audio : private Owner {
public:
    explicit NRV_Audio(SoundSettings& settings) : settings_(settings) {}

    /// Reserves the music channels and loads the short effects, unless an earlier match has loaded them.
    void init();

    /// Frees the short effects.
    void clean() { effects_.clear(); }

    std::optional<int> playSFX(Sfx id);
    std::optional<int> playSFX_Repeating(Sfx id);

    /// Loads a sound, plays it `loops` more times after the first, and frees it.
    std::optional<int> loadPlaySFX(const QString& path, int loops = 0);

    void stopChannel(int channel);
    void pauseChannel(int channel);
    void resumeChannel(int channel);

    /// For the effects that start from now on.
    void changeSFXVolume(double volume) { settings_.SFX_VOL = volume; }

    /// Also for the channels that earlier effects have left at another volume.
    void restoreSFXVolume(double volume);

    /// Fades the music by a tenth every 100 ms, and stores the volume once it is reached.
    void changeBGMVolume(double volume);
    void stopBGMChannel(std::optional<double> fadeOutTime = std::nullopt);
    bool isStoppingMusic() const { return stopping_.isActive(); }

private:
    std::optional<int> playEffect(Sfx id, int loops);
    std::shared_ptr<Sound> effect(Sfx id);

    SoundSettings& settings_;
    std::map<Sfx, std::shared_ptr<Sound>> effects_;
    Task fade_;
    Task pendingStop_;
    Task stopping_;
};

}  // namespace vl::fight
