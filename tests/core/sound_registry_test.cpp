/*
 * Tests the registry that plays sounds by key, on top of the device's audio channels. Music fades
 * from one tune to the next, effects restart on their channel, and the user's switches can refuse
 * either. Playing and fading advance with the app's loop, so the tests wait between a call and its
 * check.
 */
#include "core/sound_registry.h"

#include "core/skeleton_sounds.h"
#include "platform/audio.h"
#include "support/test_core.h"

namespace vl {
namespace {

constexpr char kClick[] = "app_source_folder/ZIV/audio/sfx/buttonClick.mp3";
constexpr char kTune[] = "app_source_folder/ZIV/audio/sound_effects/Cheering.mp3";

class SoundRegistryTest : public testing::Test {
protected:
    // Has to come first, since the audio and the registry below need a running app, and it is
    // destroyed last.
    TestCore app;
    Audio& audio = device().audio();
    QV_Audio sounds{{{.key = "BUTTON", .file = kClick, .channel = 3},
                     {.key = "RARE", .file = kClick, .lazy = true},
                     {.key = "MENU", .file = kTune, .channel = 1, .sfx = false},
                     {.key = "GAME", .file = kTune, .channel = 2, .volume = 0.8, .sfx = false}}};
};

TEST_F(SoundRegistryTest, MusicFadesIntoMusic) {
    EXPECT_EQ(sounds.play("MENU"), 1);
    app.wait(1100);
    EXPECT_EQ(sounds.play("GAME"), 2);
    app.wait(500);
    // Half a second into the change the old tune still sounds; it is gone after 1.1 seconds.
    EXPECT_TRUE(sounds.isPlaying("MENU"));
    app.wait(600);
    EXPECT_FALSE(sounds.isPlaying("MENU"));
    EXPECT_TRUE(sounds.isPlaying("GAME"));
    // The channel that faded out is back at 0.5, so its next tune will not start silent.
    EXPECT_EQ(audio.volume(1), 0.5);
    EXPECT_EQ(audio.volume(2), 0.8);

    sounds.stopAllBGM();
    app.wait(1100);
    EXPECT_FALSE(sounds.isPlaying("GAME"));
}

TEST_F(SoundRegistryTest, AnEffectRestartsOnItsChannelUnlessItIsStoppedFirst) {
    EXPECT_EQ(sounds.play("BUTTON", Audio::kEndless), 3);
    app.wait(kFrameMs);
    EXPECT_TRUE(audio.isPlaying(3));

    sounds.play("BUTTON", Audio::kEndless);
    // Stopping in the same frame must also cancel the start that play() has just requested.
    sounds.stop("BUTTON");
    app.wait(kFrameMs);
    EXPECT_FALSE(audio.isPlaying(3));
}

TEST_F(SoundRegistryTest, TheUsersSwitchesGateEveryPlayAndCleanFreesAll) {
    saveFile().json().merge(Json::object({{"SFX__NUM", 0}, {"BGM__NUM", 0}}));
    // A refused effect gives no channel at all, while refused music gives -1.
    EXPECT_EQ(sounds.play("BUTTON"), std::nullopt);
    EXPECT_EQ(sounds.play("RARE"), std::nullopt);
    EXPECT_EQ(sounds.play("MENU"), -1);

    sounds.clean();
    EXPECT_EQ(audio.loadedCount(), 0);
}

TEST_F(SoundRegistryTest, OnlyAnAnimationsSoundEventsPlay) {
    const auto upperCase = [](const QString& text) { return text.toUpper(); };
    QVG().audio = &sounds;
    // The text would lead to the key MENU, but an event with this name is ignored.
    skeletonSFXHandler("Step", "menu", upperCase);
    EXPECT_FALSE(sounds.isPlaying("MENU"));
    skeletonSFXHandler("Sound", "menu", upperCase);
    EXPECT_TRUE(sounds.isPlaying("MENU"));
}

}  // namespace
}  // namespace vl
