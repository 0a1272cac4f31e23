/*
 * Plays the app's sounds through SDL_mixer. The factory at the end opens the audio device in one
 * fixed format and falls back to a silent speaker when that fails. A sound is decoded whole into
 * that format before it is started on a numbered channel, and its length is computed from the
 * decoded size.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"
#include "platform/audio.h"

namespace vl {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kBytesPerSample = 2 * kStereo;

struct Chunk : Sound {
    ~Chunk() override { Mix_FreeChunk(samples); }

    Mix_Chunk* samples = nullptr;
};

/// SDL counts its channels from 0.
class MixerSpeaker : public Speaker {
public:
    MixerSpeaker() { Mix_AllocateChannels(Audio::kChannels); }

    ~MixerSpeaker() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    std::shared_ptr<Sound> decode(const QByteArray& mp3) override {
        auto chunk = std::make_shared<Chunk>();
        chunk->samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.constData(), int(mp3.size())), SDL_TRUE);
        if (!chunk->samples) {
            logError(QString("Could not decode a sound: ") + Mix_GetError());
            return nullptr;
        }
        // Four bytes hold one stereo frame of 16-bit samples, so 176400 bytes give 1000 ms. This
        // relies on the device being opened with no change of format allowed.
        chunk->durationMs = 1000.0 * chunk->samples->alen / kBytesPerSample / kSampleRate;
        return chunk;
    }

    void start(int channel, const Sound& sound, int loops) override {
        Mix_PlayChannel(channel - 1, static_cast<const Chunk&>(sound).samples, loops);
    }

    void stop(int channel) override { Mix_HaltChannel(channel - 1); }
    void setPaused(int channel, bool paused) override { (paused ? Mix_Pause : Mix_Resume)(channel - 1); }
    void setVolume(int channel, double volume) override {
        Mix_Volume(channel - 1, qRound(volume * MIX_MAX_VOLUME));
    }
    // A paused channel still counts as playing.
    bool hasFinished(int channel) const override { return Mix_Playing(channel - 1) == 0; }
};

}  // namespace

std::unique_ptr<Speaker> makeDesktopSpeaker() {
    // Set before SDL_Init, or SDL would catch SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0)
        return std::make_unique<MixerSpeaker>();
    logLine("No sound device: running silently");
    SDL_Quit();
    return std::make_unique<SilentSpeaker>();
}

}  // namespace vl
