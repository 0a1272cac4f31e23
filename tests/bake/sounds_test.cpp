/*
 * Checks the sound synthesis and the finished MP3 files by measuring samples. The first two tests
 * parse a recipe text, synthesise its first recipe and either count waves in the result or expect
 * an Error. The last one decodes each MP3 below the audio folder with LAME and looks at its length
 * and its peak.
 */
#include "bake/sounds.h"

#include <gmock/gmock.h>
#include <lame/lame.h>

#include "engine/base/resources.h"

namespace vl::bake {
namespace {

constexpr int kSamplesPerFrame = 1152;

// Takes the left channel only and scales it so that full range is 1, which the peak limits in the
// last test rely on.
Samples decode(QByteArray mp3) {
    Samples samples;
    hip_t decoder = hip_decode_init();
    std::array<short, kSamplesPerFrame> left{};
    std::array<short, kSamplesPerFrame> right{};
    auto unread = size_t(mp3.size());
    // The decoder answers 0 while it reads headers, as well as at the end.
    for (int idle = 0; idle < 4;) {
        // The whole file is handed over on the first call. After that the length is 0, and each
        // call draws one more frame from what the decoder has buffered.
        const int count = hip_decode1(decoder, reinterpret_cast<unsigned char*>(mp3.data()),
                                      std::exchange(unread, 0), left.data(), right.data());
        // An error, which is negative, counts as idle too, so a damaged file also ends the loop
        // after four calls.
        idle = count > 0 ? 0 : idle + 1;
        for (int i = 0; i < count; ++i)
            samples.push_back(float(left[size_t(i)]) / 32768);
    }
    hip_decode_exit(decoder);
    return samples;
}

TEST(Synth, RepeatsANoteAtItsTimeAndPitch) {
    // Note 0 sounds at 500 Hz from 0 s, and note 12, an octave higher, at 1000 Hz from 0.2 s.
    const Samples sound =
        synthesise(parseRecipes("a.mp3\n sine pitch=500 length=0.1 fall=0 notes=0,12 every=0.2")[0]);
    const auto cyclesFrom = [&](double seconds) {
        int cycles = 0;
        for (int i = 1; i < kSampleRate / 20; ++i) {
            const auto at = size_t(seconds * kSampleRate + i);
            // A rise through zero marks one cycle. The window lasts 1/20 s, so 500 Hz gives 25 and
            // 1000 Hz gives 50.
            cycles += sound.at(at - 1) < 0 && sound.at(at) >= 0;
        }
        return cycles;
    };
    EXPECT_NEAR(cyclesFrom(0.02), 25, 1);
    EXPECT_EQ(cyclesFrom(0.12), 0);
    EXPECT_NEAR(cyclesFrom(0.22), 50, 1);
}

TEST(Synth, RefusesFaultyRecipes) {
    for (const char* recipe : {"a.mp3", "a.mp3\n kazoo pitch=1", "a.mp3\n sine", "a.mp3\n sine pitch=high"})
        EXPECT_THROW(synthesise(parseRecipes(recipe)[0]), Error) << recipe;
}

TEST(BakedSounds, AreTaggedShortAudibleAndUnclipped) {
    const QDir folder(resourcePath("app_source_folder/ZIV/audio"));
    const QStringList names = filesBelow(folder, "*.mp3");
    EXPECT_EQ(names.size(), 81);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray mp3 = readFile(folder.filePath(name));
        EXPECT_TRUE(mp3.first(64).contains("Info"));
        const Samples samples = decode(mp3);
        ASSERT_THAT(samples.size(), testing::AllOf(testing::Gt(0), testing::Lt(3 * kSampleRate)));
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.1), testing::Lt(0.98)));
    }
}

}  // namespace
}  // namespace vl::bake
