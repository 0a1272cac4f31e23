#pragma once

#include <QString>

#include <span>

#include "engine/base/color.h"

namespace vl::fight {

inline constexpr double SKELETON_SCALE = 0.35;
inline constexpr double SKELETON_IMAGES_SCALE = 0.5;
inline constexpr double WEAPON_THROW_SCALE = SKELETON_SCALE / SKELETON_IMAGES_SCALE;
/// The centre of a skeleton that has no bone "root_body".
inline constexpr double SKELETON_CENTER_POSITION = -11.36 * SKELETON_SCALE;
inline constexpr double SKELETON_CENTER_Y_POSITION = 330.5 * SKELETON_SCALE;
inline constexpr double BIG_HEAD_SCALE = 2.7;

/// A fighter within twice this distance of a wall is cornered.
inline constexpr double playerWidth = 120;
/// The least distance between two fighters on the ground.
inline constexpr double CHARACTER_WIDTH = 160;
inline constexpr double GRAPPLE_DISTANCE = 200;
inline constexpr double AUTO_PILOT_OFFSET = 30;

/// Milliseconds of running after which a high punch becomes a running punch.
inline constexpr double TIME_TO_ABLE_RUN_ATTACK = 180;
/// The time scale after the knockout.
inline constexpr double FINAL_HIT_SLOW_MOTION = 0.1;
/// The top edge of the picture of the final hit, on every screen.
inline constexpr double kSharePictureTop = 50;
/// The match ticks once its frame counter has reached this value.
inline constexpr int TICK_SLOW_MULTIPLE = 0;
inline constexpr int MAX_CRACKS = 50;
inline constexpr double BGMVOL_HIGH = 0.4;

struct Limits {
    double MIN;
    double MAX;
};

inline constexpr Limits HEALTH{0, 1000};
inline constexpr Limits RAGE{0, 100};

enum class GameState {
    GAME_STATE_LOADING,
    GAME_STATE_COUNTDOWN,
    GAME_STATE_PLAY,
    GAME_STATE_RESULT,
    GAME_STATE_ENDING,
    GAME_STATE_SUMMARY
};
using enum GameState;

enum class Result { IS_WIN, IS_LOSE, IS_DRAW };
using enum Result;

enum class Facing { IS_FACING_RIGHT, IS_FACING_LEFT };
using enum Facing;

/// The sign of a step ahead: 1 to the right, -1 to the left.
constexpr double ahead(Facing direction) {
    return direction == IS_FACING_RIGHT ? 1 : -1;
}

inline constexpr char DEFAULT_FONT[] = "Arvo-Bold";
inline constexpr char FONT_TEXT[] = "Comfortaa-Regular";
inline constexpr Color TEXT_CLR = kWhite;
inline constexpr Color HIGHLIGHTED_CLR = Color::rgb(255, 200, 40);

inline constexpr double kStreetWidth = 1456;

/// A stage of the fight show.
struct StageSpec {
    /// What moves on the stage besides the fighters.
    enum class Props { None, Street, Audience, DockAndWheel };

    const char* name;
    Props props = Props::None;
    /// The street picture holds the sky too, so it is as high as the fight area.
    double STREET_HEIGHT = 1280;
    double OFFSET_Y = 0;

    QString streetPicture() const;
};

/// The stages that a match draws from.
std::span<const StageSpec> BG_SPEC();

}  // namespace vl::fight
