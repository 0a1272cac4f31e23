#pragma once

#include "engine/display/picture.h"

namespace vl::fight {

/// A picture of the match's interface or scenery, by its name without ".png".
inline Picture gamePicture(const QString& name) {
    return Picture::resource("app_source_folder/ZIV/Images/Game/" + name + ".png");
}

/// The same for the pictures of effects.
inline Picture effectPicture(const QString& name) {
    return Picture::resource("app_source_folder/ZIV/Images/Effect/" + name + ".png");
}

}  // namespace vl::fight
