#pragma once

#include <map>
#include <optional>

#include "engine/base/owner.h"

namespace vl {

struct Sound;

/// The kit's named sounds. The user's switches for effects and music gate every play.
class QV_Audio : private Owner {
public:
    struct Description {
        QString key;
        QString file;
        /// A channel of its own. Pieces of music on different channels fade into each other.
        std::optional<int> channel;
        std::optional<double> volume;
        /// False for music.
        bool sfx = true;
        /// An effect that is loaded for each play and freed when it ends.
        bool lazy = false;
    };

    using Completion = std::function<void(bool completed)>;

    explicit QV_Audio(const std::vector<Description>& AUDIOMACROS);

    /// Gives the channel where it is known, and -1 for music that is switched off. Without a count of repeats
    /// an effect plays once and music endlessly. An unknown key plays nothing.
    std::optional<int> play(const QString& key, std::optional<int> loops = {}, Completion onMusicEnd = {});

    /// An effect stops at once; music fades out.
    void stop(const QString& key);

    /// Always false for an effect.
    bool isPlaying(const QString& key) const;

    void loadPlaySFX(const QString& path);
    void stopChannel(int channel);
    void stopAllBGM();

    /// Cancels the plays that are still waiting and frees the sounds. Nothing plays by name afterwards.
    void clean();

private:
    struct Entry {
        Description description;
        std::shared_ptr<Sound> sound;
        std::optional<int> lastChannel;
    };

    std::optional<int> playEffect(const Entry& entry, int loops);
    int playMusic(const Entry& entry, int loops, Completion onEnd);

    std::map<QString, Entry> entries_;
    std::vector<int> musicChannels_;
    std::map<int, Task> waitingPlays_;
};

/// Plays the sound "BUTTON", when the kit's sounds are on and have it.
void playButtonSound();

}  // namespace vl
