#pragma once

#include <QString>

#include <functional>

namespace vl {

/// Answers an event of an animation. One named "Sound" plays the kit's sound whose key the lookup gives for
/// the event's text; without a lookup the text is the key. Gives the event's name back.
QString skeletonSFXHandler(const QString& name, const QString& text,
                           const std::function<QString(const QString&)>& eventSoundLookup = {});

}  // namespace vl
