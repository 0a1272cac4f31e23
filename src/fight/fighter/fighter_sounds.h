#pragma once

#include "engine/base/owner.h"
#include "fight/rules/anim.h"

namespace vl::fight {

/// The noises that one fighter makes.
class FighterSounds {
public:
    explicit FighterSounds(QString id) : id_(std::move(id)) {}

    /// The sound of entering an animation, which also ends the loop of the one before.
    void playSoundEffect(Anim state);

    /// The sound of a landed attack, or without one of a thrown item.
    void playHitSoundEffect(std::optional<Anim> attack) const;

    void playSpecialVoice() const;
    void pauseLoopingSFX() const;
    void resumeLoopingSFX() const;

    /// Stops the loop, and what has yet to sound.
    void clean();

private:
    void stopLoop();

    QString id_;
    std::optional<int> dizzyChannel_;
    Owner timers_;
};

}  // namespace vl::fight
