/*
 * Plays effects and controls the music through the device's mixer, with channels 1 and 2 kept for
 * music. Effects from the table pass through playEffect, which needs a free channel, and through a
 * cache that loads a sound at first use and holds it until it is cleared. Music is faded and
 * stopped by timed tasks, which read their volume from the settings that the class shares with its
 * owner.
 */
#include "fight/kit/audio.h"

#include "engine/base/log.h"
#include "platform/audio.h"
#include "platform/device.h"

namespace vl::fight {
namespace {

constexpr std::array kMusicChannels{1, 2};
constexpr double kFadeStep = 0.1;
constexpr double kFadeTickMs = 100;

struct EffectFile {
    Sfx id;
    const char* file;
};

constexpr EffectFile kEffectFiles[] = {
    {SFX_BUTTON_CLICK, "sfx/buttonClick.mp3"},
    {SFX_PUNCH, "sound_effects/Swoosh_4.mp3"},
    {SFX_KICK, "sound_effects/Swoosh_2.mp3"},
    {SFX_Block, "sound_effects/Block_1.mp3"},
    {SFX_Dizzy, "sound_effects/Dizzy.mp3"},
    {SFX_PowerUp, "sound_effects/PowerUp.mp3"},
    {SFX_LightSaber, "sound_effects/LightSaber.mp3"},
    {SFX_Grenade, "sound_effects/Grenade.mp3"},
    {SFX_Get_Hit_1, "sound_effects/Grunt_1.mp3"},
    {SFX_Get_Hit_2, "sound_effects/Grunt_2.mp3"},
    {SFX_Hit_Ground, "sound_effects/Hit_Ground.mp3"},
    {SFX_Body_Hit_1, "sound_effects/Body_Hit_1.mp3"},
    {SFX_Body_Hit_2, "sound_effects/Body_Hit_2.mp3"},
    {SFX_Body_Hit_3, "sound_effects/Body_Hit_3.mp3"},
    {SFX_Body_Hit_4, "sound_effects/Body_Hit_4.mp3"},
    {SFX_Swing_Weapon, "sound_effects/Swing_Weapon.mp3"},
    {SFX_BUY_WEAPON_CLICK, "sound_effects/Buy_Stuff.mp3"},
    {SFX_Bottle_Smash, "sound_effects/Bottle_Smash.mp3"},
    {SFX_Get_Hit_Female_1, "sound_effects/FemaleGrunt_1.mp3"},
    {SFX_Get_Hit_Female_2, "sound_effects/FemaleGrunt_2.mp3"},
    {SFX_Get_Hit_Female_3, "sound_effects/FemaleGrunt_3.mp3"},
    {SFX_Get_Hit_Female_4, "sound_effects/FemaleGrunt_4.mp3"},
    {SFX_Get_Hit_3, "sound_effects/Grunt_3.mp3"},
    {SFX_Get_Hit_4, "sound_effects/Grunt_4.mp3"},
    {SFX_Get_Hit_5, "sound_effects/Grunt_5.mp3"},
    {SFX_Get_Hit_6, "sound_effects/Grunt_6.mp3"},
    {SFX_Party_Cheering_1, "sound_effects/partyCheering1.mp3"},
    {SFX_Party_Cheering_2, "sound_effects/partyCheering2.mp3"},
};

Audio& mixer() {
    return device().audio();
}

/// The mixer answers 0 for no channel, and takes 0 for all of them.
std::optional<int> asChannel(int number) {
    return number != 0 ? std::optional(number) : std::nullopt;
}

void setMusicVolume(double volume) {
    for (int channel : kMusicChannels)
        mixer().setVolume(channel, volume);
}

void stopMusic() {
    for (int channel : kMusicChannels)
        mixer().stop(channel);
}

}  // namespace

void NRV_Audio::init() {
    mixer().reserveChannels(kMusicChannels.size());
    for (const EffectFile& row : kEffectFiles)
        effect(row.id);
}

// The two tests only log why nothing will sound; playEffect repeats them and returns nothing.
std::optional<int> NRV_Audio::playSFX(Sfx id) {
    if (!settings_.SFX)
        logLine("PLAYSFX:MUTE");
    else if (mixer().findFreeChannel() == 0)
        logLine("PLAYSFX: No Avail Channel");
    return playEffect(id, 0);
}

std::optional<int> NRV_Audio::playSFX_Repeating(Sfx id) {
    return playEffect(id, Audio::kEndless);
}

// Bypasses the effect cache, and leaves the choice of channel and the volume to the mixer.
std::optional<int> NRV_Audio::loadPlaySFX(const QString& path, int loops) {
    if (!settings_.SFX)
        return std::nullopt;
    return asChannel(mixer().play(mixer().load(path), {.loops = loops}));
}

void NRV_Audio::stopChannel(int channel) {
    mixer().stop(channel);
}

void NRV_Audio::pauseChannel(int channel) {
    mixer().pause(channel);
}

void NRV_Audio::resumeChannel(int channel) {
    mixer().resume(channel);
}

void NRV_Audio::restoreSFXVolume(double volume) {
    changeSFXVolume(volume);
    // Starts at channel 3, behind the music pair. The last channel is included because the numbers
    // begin at 1; 0 would address all of them, music too.
    for (int channel = kMusicChannels.back() + 1; channel <= Audio::kChannels; ++channel)
        mixer().setVolume(channel, volume);
}

void NRV_Audio::changeBGMVolume(double volume) {
    fade_.cancel();
    // A cancelled fade may have left the channels between two volumes although the stored one
    // already matches, so they are set even here.
    if (volume == settings_.BGM_VOL)
        return setMusicVolume(volume);
    const double step = volume > settings_.BGM_VOL ? kFadeStep : -kFadeStep;
    // Each tick moves a private copy, and BGM_VOL changes only at the end. From 0.5 to 0.65 the
    // channels get 0.6 and then 0.65, because the next step, 0.7, would overshoot.
    fade_ = every(kFadeTickMs, [this, volume, step, working = settings_.BGM_VOL]() mutable {
        working += step;
        if (step > 0 ? working >= volume : working <= volume) {
            working = settings_.BGM_VOL = volume;
            fade_.cancel();
        }
        setMusicVolume(working);
    });
}

void NRV_Audio::stopBGMChannel(std::optional<double> fadeOutTime) {
    stopping_.cancel();
    // The empty task is only a timer for isStoppingMusic. A fade of 500 ms keeps it active for 700
    // ms, which outlasts the final stop at 600 ms.
    stopping_ = after(fadeOutTime.value_or(0) + 200, [] {});
    if (!fadeOutTime)
        return stopMusic();
    pendingStop_.cancel();
    // Only the first music channel found playing is faded; the later stop covers both.
    const auto playing = std::ranges::find_if(kMusicChannels, [](int n) { return mixer().isPlaying(n); });
    if (playing == kMusicChannels.end())
        return;
    mixer().fadeOut(*playing, *fadeOutTime);
    // The stop comes before the volume is put back, so that the old music is not heard at full
    // BGM_VOL again.
    pendingStop_ = after(*fadeOutTime + 100, [this] {
        stopMusic();
        setMusicVolume(settings_.BGM_VOL);
    });
}

std::optional<int> NRV_Audio::playEffect(Sfx id, int loops) {
    const int channel = mixer().findFreeChannel();
    if (!settings_.SFX || channel == 0)
        return std::nullopt;
    // Set at each play, since the channel may still have the volume of an earlier effect.
    mixer().setVolume(channel, settings_.SFX_VOL);
    return asChannel(mixer().play(effect(id), {.channel = channel, .loops = loops}));
}

std::shared_ptr<Sound> NRV_Audio::effect(Sfx id) {
    // The reference points into the map, so the assignment below fills the cache. An id without a
    // row in the table keeps a null sound.
    std::shared_ptr<Sound>& sound = effects_[id];
    const auto* row = std::ranges::find(kEffectFiles, id, &EffectFile::id);
    if (!sound && row != std::end(kEffectFiles))
        sound = mixer().load("app_source_folder/ZIV/audio/" + QString(row->file));
    return sound;
}

}  // namespace vl::fight
