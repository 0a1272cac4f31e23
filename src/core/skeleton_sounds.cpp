/*
 * Hands the "Sound" events of an animation to the sound registry; an empty text or an absent
 * registry plays nothing.
 */
#include "core/skeleton_sounds.h"

#include "core/globals.h"
#include "core/sound_registry.h"

namespace vl {

QString skeletonSFXHandler(const QString& name, const QString& text,
                           const std::function<QString(const QString&)>& eventSoundLookup) {
    if (name == "Sound" && !text.isEmpty() && QVG().audio)
        QVG().audio->play(eventSoundLookup ? eventSoundLookup(text) : text);
    return name;
}

}  // namespace vl
