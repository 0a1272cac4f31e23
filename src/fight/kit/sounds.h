/*
 * Names the sounds of a fight in two forms and declares the functions that draw one from a group.
 * An `Sfx` is the number of an effect that stays loaded, while the character arrays are paths of
 * files that are loaded when they are played. The two are played by different calls, so a path
 * cannot stand in for an `Sfx`. Of the drawing functions, those named `SFX_` return a number and
 * `LOAD_BEGIN_FIGHT_RANDOM` returns a path.
 */
#pragma once

namespace vl::fight {

/// The short effects that stay loaded, for `playSFX`.
enum class Sfx {
    // Counting starts at 1, so a zero-initialised `Sfx` equals none of the named effects.
    SFX_BUTTON_CLICK = 1,
    SFX_PUNCH,
    SFX_KICK,
    SFX_Block,
    SFX_Dizzy,
    SFX_PowerUp,
    SFX_LightSaber,
    SFX_Grenade,
    // The numbers of this group are not consecutive: the first two are 9 and 10, the other four 24
    // to 27. A draw must therefore list the names and not compute a number in a range.
    SFX_Get_Hit_1,
    SFX_Get_Hit_2,
    SFX_Hit_Ground,
    // The count jumps here: `SFX_Hit_Ground` is 11, 12 has no name, and everything below goes on
    // from 13. A name put in after this one shifts the numbers of all that follow it.
    SFX_Body_Hit_1 = 13,
    SFX_Body_Hit_2,
    SFX_Body_Hit_3,
    SFX_Body_Hit_4,
    SFX_Swing_Weapon,
    SFX_BUY_WEAPON_CLICK,
    SFX_Bottle_Smash,
    // These are 20 to 23 and split the other group of hit sounds in two.
    SFX_Get_Hit_Female_1,
    SFX_Get_Hit_Female_2,
    SFX_Get_Hit_Female_3,
    SFX_Get_Hit_Female_4,
    SFX_Get_Hit_3,
    SFX_Get_Hit_4,
    SFX_Get_Hit_5,
    SFX_Get_Hit_6,
    SFX_Party_Cheering_1,
    SFX_Party_Cheering_2,
    // These two have no sound.
    SFX_Santa_Gift,
    SFX_Santa_Gift_Hit,
};
using enum Sfx;

// The sounds that are loaded for one use, for `loadPlaySFX`. The special-move voices are in the roster.
inline constexpr char LOAD_SpecialOn[] = "app_source_folder/ZIV/audio/sound_effects/special_appear.mp3";
inline constexpr char LOAD_FIGHT_BTN[] = "app_source_folder/ZIV/audio/sound_effects/Fight_btn.mp3";
inline constexpr char LOAD_PipLowry_Puff[] = "app_source_folder/ZIV/audio/sound_effects/PipLowry_puff.mp3";
inline constexpr char LOAD_SPLAT_REEL[] = "app_source_folder/ZIV/audio/sound_effects/SplatReel.mp3";
inline constexpr char LOAD_Break_Stones[] = "app_source_folder/ZIV/audio/sound_effects/Break_Stones.mp3";
inline constexpr char LOAD_POWER_SWOOSH[] = "app_source_folder/ZIV/audio/sound_effects/Power_Swoosh.mp3";
inline constexpr char LOAD_FLIP[] = "app_source_folder/ZIV/audio/sound_effects/Jump_Flip.mp3";
// This and the next two are the set that `LOAD_BEGIN_FIGHT_RANDOM` draws from; another opening
// call must be added there too.
inline constexpr char LOAD_START[] = "app_source_folder/ZIV/audio/sound_effects/Start.mp3";
inline constexpr char LOAD_BEGIN[] = "app_source_folder/ZIV/audio/sound_effects/Begin.mp3";
inline constexpr char LOAD_FIGHT[] = "app_source_folder/ZIV/audio/sound_effects/Fight.mp3";
inline constexpr char LOAD_TIE[] = "app_source_folder/ZIV/audio/sound_effects/Tie.mp3";
inline constexpr char LOAD_WIN[] = "app_source_folder/ZIV/audio/sound_effects/Win.mp3";
inline constexpr char LOAD_LOSE[] = "app_source_folder/ZIV/audio/sound_effects/Lose.mp3";
inline constexpr char LOAD_BLACKHOLE[] = "app_source_folder/ZIV/audio/sound_effects/BlackHoleWarp.mp3";
inline constexpr char LOAD_ARCADE_PICKER[] = "app_source_folder/ZIV/audio/sound_effects/DingdongPicker.mp3";
inline constexpr char LOAD_METEOR[] = "app_source_folder/ZIV/audio/sound_effects/MeteorWoosh.mp3";
inline constexpr char LOAD_RAMBLERS_KID_SMALL_BOOM[] =
    "app_source_folder/ZIV/audio/sound_effects/Ramblers_littlepop.mp3";
inline constexpr char LOAD_RAMBLERS_KID_HEAVY_BOOM[] =
    "app_source_folder/ZIV/audio/sound_effects/Ramblers_BigBoom.mp3";
inline constexpr char LOAD_THROW_ENVELOPE[] = "app_source_folder/ZIV/audio/sound_effects/Throw_Envelope.mp3";
inline constexpr char LOAD_ENVELOPE_HIT[] = "app_source_folder/ZIV/audio/sound_effects/Envelope_Hit.mp3";
inline constexpr char LOAD_PIXEL_DROP_APPEAR[] =
    "app_source_folder/ZIV/audio/sound_effects/PixelDrops_Appear.mp3";
inline constexpr char LOAD_PIXEL_DROP_HIT[] = "app_source_folder/ZIV/audio/sound_effects/PixelDrops_Hit.mp3";
// This and the next one are paths like the rest, although their names lack the `LOAD_` prefix.
inline constexpr char BOULDER_ATTACK[] = "app_source_folder/ZIV/audio/sound_effects/Boulder_Attack.mp3";
inline constexpr char PSYCHO_LAUGH[] = "app_source_folder/ZIV/audio/sound_effects/Psycho_laugh.mp3";
inline constexpr char LOAD_MAVERICK[] = "app_source_folder/ZIV/audio/sound_effects/Maverick.mp3";
inline constexpr char LOAD_GIFT_BOX[] = "app_source_folder/ZIV/audio/sound_effects/Gift_Box.mp3";
inline constexpr char LOAD_GIFT_BOX_HIT[] = "app_source_folder/ZIV/audio/sound_effects/Gift_Box_Hit.mp3";
inline constexpr char LOAD_Shimmer[] = "app_source_folder/ZIV/audio/sound_effects/Shimmer.mp3";
inline constexpr char LOAD_Whoosh_Slam[] = "app_source_folder/ZIV/audio/sound_effects/Whoosh_Slam.mp3";
inline constexpr char LOAD_CHEERING[] = "app_source_folder/ZIV/audio/sound_effects/Cheering.mp3";
inline constexpr char LOAD_CASH_SFX[] = "app_source_folder/ZIV/audio/sound_effects/Got_Cash.mp3";
inline constexpr char LOAD_REVERB_SFX[] = "app_source_folder/ZIV/audio/sound_effects/ClimbReverb.mp3";
inline constexpr char LOAD_GAME_OVER_PTS[] = "app_source_folder/ZIV/audio/sound_effects/Game_Over_Points.mp3";
inline constexpr char LOAD_BIG_METAL_IMPACT[] =
    "app_source_folder/ZIV/audio/sound_effects/Metal_Big_Impact.mp3";

// The flag chooses the set: four sounds when it is true, six when it is false.
Sfx SFX_Get_Hit_Random(bool isFemale);
Sfx SFX_Get_Body_Hit_Random();
Sfx SFX_Get_Party_Cheering_Random();
// The pointer refers to one of the constant arrays above, so it stays valid for the whole run and
// must not be freed.
const char* LOAD_BEGIN_FIGHT_RANDOM();

}  // namespace vl::fight
