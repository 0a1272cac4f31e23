/*
 * Checks the sounds, sprite sheets, collision boxes and text helpers that fights share. The audio
 * and sheet tests run under two names for the same FightStage fixture; wait moves its time along,
 * and requests to NG().audio are compared with what mixer reports from the device. The utility
 * tests need no stage.
 */
#include "fight/kit/constants.h"
#include "fight/kit/sheets.h"
#include "fight/kit/utils.h"
#include "platform/audio.h"
#include "support/fight_stage.h"
#include "support/log_capture.h"

namespace vl::fight {
namespace {

using FightAudio = FightStage;
using FightSheets = FightStage;

Audio& mixer() {
    return device().audio();
}

TEST_F(FightAudio, TenMatchesLeaveNoMoreLoadedThanOne) {
    for (int match = 0; match < 10; ++match) {
        NG().audio.init();
        NG().audio.loadPlaySFX(LOAD_WIN);
        wait(4000);
        // The win sound comes on top of the standing set and has to be gone after 4000 ms, or the
        // count would grow with each match.
        EXPECT_EQ(mixer().loadedCount(), 28);
    }
    NG().audio.clean();
    EXPECT_EQ(mixer().loadedCount(), 0);
}

TEST_F(FightAudio, EffectsKeepOffTheMusicChannelsAndAreDroppedWhenNoneIsFree) {
    const LogCapture log;
    NG().audio.init();
    NG().audio.changeSFXVolume(0.3);
    // Channels 1 and 2 are left to music, so effects begin at 3. Repeating ones do not end by
    // themselves, so this loop leaves no channel free.
    for (int channel = 3; channel <= Audio::kChannels; ++channel)
        EXPECT_EQ(NG().audio.playSFX_Repeating(SFX_Dizzy), channel);
    EXPECT_EQ(mixer().volume(3), 0.3);

    EXPECT_EQ(NG().audio.playSFX(SFX_PUNCH), std::nullopt);
    EXPECT_TRUE(log.contains("PLAYSFX: No Avail Channel"));
    EXPECT_EQ(NG().audio.loadPlaySFX(LOAD_WIN), std::nullopt);
    // A sound that found no channel must not stay loaded.
    EXPECT_EQ(mixer().loadedCount(), 28);

    NG().audio.stopChannel(7);
    EXPECT_EQ(NG().audio.playSFX(SFX_PUNCH), 7);
}

TEST_F(FightAudio, NothingPlaysWhileEffectsAreOff) {
    const LogCapture log;
    NG().saveFile.SFX = false;
    NG().audio.loadPlaySFX(LOAD_WIN);
    NG().audio.playSFX_Repeating(SFX_Dizzy);
    NG().audio.playSFX(SFX_PUNCH);
    EXPECT_EQ(log.lines, QStringList{"PLAYSFX:MUTE"});
    EXPECT_EQ(heard(), QStringList());
}

TEST_F(FightAudio, MusicFadesToItsExactVolumeAndTheStoredVolumeCancelsAFade) {
    NG().audio.changeBGMVolume(BGMVOL_HIGH);
    wait(600);
    EXPECT_EQ(NG().saveFile.BGM_VOL, 1);
    wait(100);
    EXPECT_EQ(NG().saveFile.BGM_VOL, 0.4);

    // A fade moves by 0.1 in 100 ms, so after 200 ms it has come from 0.4 to 0.2. The stored
    // volume is written at the end of a fade and is still 0.4, so asking for 0.4 must end this
    // fade rather than count as no change.
    NG().audio.changeBGMVolume(0.05);
    wait(200);
    EXPECT_NEAR(mixer().volume(2), 0.2, 1e-9);
    NG().audio.changeBGMVolume(0.4);
    wait(1000);
    EXPECT_EQ(mixer().volume(2), 0.4);
    EXPECT_EQ(NG().saveFile.BGM_VOL, 0.4);
}

TEST_F(FightAudio, MusicStopsAfterItsFade) {
    mixer().play(mixer().load(LOAD_CHEERING), {.channel = 2, .loops = Audio::kEndless});
    NG().audio.stopBGMChannel(500);
    wait(300);
    EXPECT_TRUE(mixer().isPlaying(2));
    wait(300);
    EXPECT_FALSE(mixer().isPlaying(2));
    // The flag still holds at 600 ms, when the channel is already silent, and has fallen by 700.
    EXPECT_TRUE(NG().audio.isStoppingMusic());
    wait(100);
    EXPECT_FALSE(NG().audio.isStoppingMusic());
}

TEST_F(FightSheets, FramesAreNumberedInByteOrderAndKeepTheirUntrimmedSize) {
    const SheetInfo& aura = sheet(kEffectAuraBack);
    // In byte order 10, 11 and 12 come before 2, so aura_back_2 has index 5 and aura_back_10 has
    // index 2.
    EXPECT_EQ(aura.series("aura_back_", 1, 12), (std::vector{1, 5, 6, 7, 8, 9, 10, 11, 12, 2, 3, 4}));
    EXPECT_EQ(aura.getFrameIndex("aura_back_13"), std::nullopt);
    EXPECT_EQ(aura.frame("aura_back_1").size(), QSizeF(317, 424));
    EXPECT_EQ(&aura, &sheet(kEffectAuraBack));

    EXPECT_EQ(sheet(kGameplayData2).getFrameIndex("texthit_psycho"), 42);
    EXPECT_EQ(sheet(kGameplayData2).frame("texthit_number_0").size(), QSizeF(33, 50));
    EXPECT_EQ(sheet(kStampede).getFrameIndex("SANTA-Variation-Santa_2"), 9);
}

TEST_F(FightSheets, EveryStageHasItsPicture) {
    for (const StageSpec& spec : BG_SPEC())
        EXPECT_TRUE(Picture::resourceExists(spec.streetPicture())) << spec.name;
}

TEST(FightUtils, BoxesCollideWhenTheyTouchOrTheOpenAxisIsForced) {
    const QRectF box(0, 0, 10, 10);
    EXPECT_TRUE(hasCollided(box, {10, 10, 5, 5}));
    EXPECT_FALSE(hasCollided(box, {11, 0, 5, 5}));
    // The flag forces the x axis alone: the gap of 1 in x no longer counts, but one in y still
    // does.
    EXPECT_TRUE(hasCollided(box, {11, 0, 5, 5}, {.isXCollided = true}));
    EXPECT_FALSE(hasCollided(box, {11, 11, 5, 5}, {.isXCollided = true}));
    EXPECT_FALSE(hasCollided(nullptr, nullptr, {true, true}));
}

TEST(FightUtils, Texts) {
    EXPECT_EQ(DotNumber(-123), "-123");
    EXPECT_EQ(DotNumber(1234567.25), "1,234,567.25");
    // Empty pieces are dropped at the ends but kept in the middle.
    EXPECT_EQ(split(".a..b.", "."), (QStringList{"a", "", "b"}));
    EXPECT_EQ(split("", ","), QStringList());
}

}  // namespace
}  // namespace vl::fight
