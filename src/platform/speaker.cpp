/*
 * Simulates playback by arithmetic on the loop's clock, with no timer of its own. Decoding reads a
 * length from the file's header, starting turns it into an end time per channel, and hasFinished
 * compares that with the present.
 */
#include "platform/speaker.h"

#include <QtEndian>

#include "engine/base/log.h"
#include "engine/base/loop.h"

namespace vl {
namespace {

constexpr int kRememberedSounds = 4096;

/// The length of an MP3 file, from the frame count in the tag frame that the baker writes first.
std::optional<double> mp3DurationMs(const QByteArray& mp3) {
    const QByteArray head = mp3.left(64);
    const qsizetype tag = std::max(head.indexOf("Xing"), head.indexOf("Info"));
    // Rejects a missing tag (-1), one with no room for the four-byte frame header before it, and
    // one whose count at tag + 8 would run past the bytes read.
    if (tag < 4 || tag + 12 > head.size() || quint8(head[0]) != 0xff)
        return std::nullopt;

    constexpr double kFullRates[] = {44100, 48000, 32000, 44100};
    const int version = (quint8(head[1]) >> 3) & 3;
    const double rate = kFullRates[(quint8(head[2]) >> 2) & 3] / (version == 3 ? 1 : version == 2 ? 2 : 4);
    const int samplesPerFrame = version == 3 ? 1152 : 576;
    // At 44100 Hz and 1152 samples a frame, 1000 frames last about 26122 ms.
    return 1000.0 * qFromBigEndian<quint32>(head.constData() + tag + 8) * samplesPerFrame / rate;
}

}  // namespace

std::shared_ptr<Sound> SilentSpeaker::decode(const QByteArray& mp3) {
    const auto duration = mp3DurationMs(mp3);
    if (!duration) {
        logError("A sound is no MP3 file with a tag frame");
        return nullptr;
    }
    auto sound = std::make_shared<Sound>();
    sound->durationMs = *duration;
    return sound;
}

void SilentSpeaker::start(int channel, const Sound& sound, int loops) {
    // Loops counts repeats after the first play, so 2 loops of 1000 ms end after 3000; a negative
    // count never ends.
    playing_[channel] = {loops < 0 ? qInf() : loop().elapsedMs() + sound.durationMs * (loops + 1)};
    played << sound.name;
    if (played.size() > kRememberedSounds)
        played.removeFirst();
}

void SilentSpeaker::setPaused(int channel, bool paused) {
    const auto found = playing_.find(channel);
    // A repeated pause must keep the first pause time, and resuming needs one to read.
    if (found == playing_.end() || found->second.pausedAtMs.has_value() == paused)
        return;
    Playing& playing = found->second;
    if (paused)
        playing.pausedAtMs = loop().elapsedMs();
    else
        playing.endMs += loop().elapsedMs() - *std::exchange(playing.pausedAtMs, std::nullopt);
}

bool SilentSpeaker::hasFinished(int channel) const {
    const auto found = playing_.find(channel);
    return found == playing_.end() ||
           (!found->second.pausedAtMs && loop().elapsedMs() >= found->second.endMs);
}

}  // namespace vl
