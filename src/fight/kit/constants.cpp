/*
 * Holds the table of stages and derives the path of a stage's street picture from its name.
 */
#include "fight/kit/constants.h"

namespace vl::fight {

// The name is part of the file name, so its spelling must match the picture's.
QString StageSpec::streetPicture() const {
    return "app_source_folder/ZIV/Images/Game/GameBG/" + QString(name) + " Street.png";
}

std::span<const StageSpec> BG_SPEC() {
    using enum StageSpec::Props;
    // Static, because the returned span only points into the table.
    static constexpr StageSpec kStages[] = {
        {"Pier", DockAndWheel}, {"Baverly", Street}, {"Museum", Street}, {"Uni Studio", Street},
        {"Holloywood"},         {"Observatory"},     {"Theater"},        {"Parking Lot"},
        {"Restaurant"},         {"Housing", Street}, {"Lobby"},          {"Boxing Ring", Audience},
    };
    return kStages;
}

}  // namespace vl::fight
