/*
 * Holds the named sounds and sends each play by key down one of two paths, for effects or for
 * music. The constructor loads the sounds and gathers the music channels, which `playMusic` uses
 * to fade one piece into the next. Effects with a channel of their own restart on it after a short
 * wait, kept in `waitingPlays_` so that it can be cancelled. Each entry remembers the channel of
 * its last play, and `stop` and `isPlaying` rely on that.
 */
#include "core/sound_registry.h"

#include <set>

#include "core/globals.h"
#include "engine/base/log.h"
#include "platform/audio.h"
#include "platform/device.h"

namespace vl {
namespace {

constexpr double kFadeMs = 1000;
constexpr double kRestartDelayMs = 10;
constexpr double kMusicVolume = 0.5;
constexpr int kSpareChannels = 2;
constexpr int kMusicIsOff = -1;

Audio& audio() {
    return device().audio();
}

/// To the mixer channel 0 means all of them; here it means that the sound found no channel.
bool isRealChannel(std::optional<int> channel) {
    // An empty optional compares as less than any number, so no channel, 0 and `kMusicIsOff` all
    // give false.
    return channel > 0;
}

}  // namespace

QV_Audio::QV_Audio(const std::vector<Description>& AUDIOMACROS) {
    if (AUDIOMACROS.empty())
        logWarning("AUDIOMACROS not found in setup");
    std::set<int> dedicated;
    for (const Description& description : AUDIOMACROS) {
        // Only the effect path loads at play time, so music marked lazy is loaded here all the
        // same.
        const bool loadsLater = description.lazy && description.sfx;
        entries_[description.key] = {description, loadsLater ? nullptr : audio().load(description.file)};
        if (!description.channel)
            continue;
        dedicated.insert(*description.channel);
        if (!description.sfx)
            musicChannels_.push_back(*description.channel);
        if (description.volume)
            audio().setVolume(*description.channel, *description.volume);
    }
    // The set counts a shared channel once: sounds on channels 1, 1 and 2 ask for 2 + 2 = 4.
    audio().reserveChannels(int(dedicated.size()) + kSpareChannels);
}

std::optional<int> QV_Audio::play(const QString& key, std::optional<int> loops, Completion onMusicEnd) {
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return std::nullopt;
    Entry& entry = found->second;
    // A play that yields no channel clears the remembered one, and `stop` then passes the key
    // over. The completion goes to music alone.
    entry.lastChannel = entry.description.sfx
                            ? playEffect(entry, loops.value_or(0))
                            : playMusic(entry, loops.value_or(Audio::kEndless), std::move(onMusicEnd));
    return entry.lastChannel;
}

std::optional<int> QV_Audio::playEffect(const Entry& entry, int loops) {
    if (!saveFile().effectsOn())
        return std::nullopt;
    // A lazy entry holds no sound, so it goes by its file; its channel and the loops play no part.
    if (entry.description.lazy) {
        loadPlaySFX(entry.description.file);
        return std::nullopt;
    }
    if (const auto channel = entry.description.channel) {
        // This also cancels a restart still waiting on the channel, so of two plays within 10 ms
        // only the later one sounds.
        stopChannel(*channel);
        waitingPlays_[*channel] = after(kRestartDelayMs, [sound = entry.sound, channel, loops] {
            audio().play(sound, {.channel = *channel, .loops = loops});
        });
        return channel;
    }
    const int channel = audio().play(entry.sound, {.loops = loops});
    // An effect that plays once on a free channel reports none, so `stop` lets it run out; a
    // repeating one can be stopped by its key.
    return loops == 0 ? std::nullopt : std::optional(channel);
}

int QV_Audio::playMusic(const Entry& entry, int loops, Completion onEnd) {
    if (!saveFile().musicOn())
        return kMusicIsOff;
    // With channels 1 and 2 and music on 1, the new piece fades in on 2 while 1 fades out. If all
    // are busy the mixer chooses the channel, and if none is, the first one is taken.
    std::optional<int> playing;
    int target = Audio::kAnyChannel;
    for (const int channel : musicChannels_) {
        if (audio().isPlaying(channel))
            playing = channel;
        else
            target = channel;
    }
    if (playing)
        audio().fadeOut(*playing, kFadeMs);
    else if (!musicChannels_.empty())
        target = musicChannels_.front();

    const int channel = audio().play(
        entry.sound,
        {.channel = target, .loops = loops, .fadeInMs = kFadeMs, .onComplete = std::move(onEnd)});
    // Checked first because a volume set on channel 0 would reach all of them.
    if (isRealChannel(channel))
        audio().setVolume(channel, entry.description.volume.value_or(kMusicVolume));
    return channel;
}

void QV_Audio::stop(const QString& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end() || !isRealChannel(found->second.lastChannel))
        return;
    if (found->second.description.sfx)
        stopChannel(*found->second.lastChannel);
    else if (isPlaying(key))
        audio().fadeOut(*found->second.lastChannel, kFadeMs);
}

bool QV_Audio::isPlaying(const QString& key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && !found->second.description.sfx &&
           isRealChannel(found->second.lastChannel) && audio().isPlaying(*found->second.lastChannel);
}

void QV_Audio::loadPlaySFX(const QString& path) {
    if (saveFile().effectsOn())
        audio().play(audio().load(path));
}

void QV_Audio::stopChannel(int channel) {
    // Without this, an effect stopped during its restart delay would still start afterwards.
    waitingPlays_[channel].cancel();
    audio().stop(channel);
}

void QV_Audio::stopAllBGM() {
    for (const int channel : musicChannels_) {
        if (audio().isPlaying(channel))
            audio().fadeOut(channel, kFadeMs);
    }
}

void QV_Audio::clean() {
    // A waiting play holds its own share of the sound and would start even with the entries gone.
    cancelAll();
    entries_.clear();
}

void playButtonSound() {
    if (QVG().audio)
        QVG().audio->play("BUTTON");
}

}  // namespace vl
