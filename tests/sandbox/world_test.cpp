/*
 * Checks the generated world behind the sandbox without any server: growth over time, recent
 * videos and search. sampleWorld() fixes both the creation time and the present to kMade, so a
 * world depends on its seed alone. Tests then ask its channels for figures at chosen times, before
 * and after that moment.
 */
#include "sandbox/world.h"

namespace vl::sandbox {
namespace {

constexpr qint64 kMade = 1'700'000'000;

World sampleWorld(quint64 seed) {
    return World({.seed = seed, .made = kMade, .now = [] { return kMade; }});
}

TEST(SampleWorld, VideosAndViewsOnlyEverAccumulate) {
    for (const quint64 seed : {1, 2}) {
        const World world = sampleWorld(seed);
        for (const Channel& channel : world.channels()) {
            SCOPED_TRACE(channel.spec().handle.toStdString());
            EXPECT_EQ(channel.followers(kMade), channel.spec().followers);
            // Steps of 41 hours move the hour of day by 17 each time, so the samples reach all
            // hours of the day.
            for (qint64 time = kMade - 370 * kDay; time < kMade + 30 * kDay; time += 41 * kHour) {
                ASSERT_LE(channel.videoCount(time), channel.videoCount(time + 7 * kHour));
                ASSERT_LE(channel.views(time), channel.views(time + kHour));
            }
        }
    }
}

TEST(SampleWorld, RecentVideosAreDistinctNewestFirstAndFoundByTheirIds) {
    const World world = sampleWorld(1);
    for (const Channel& channel : world.channels()) {
        QSet<QString> titles;
        // One second past the present lets a video published at this very moment pass the first
        // comparison.
        qint64 later = kMade + 1;
        for (const Video& video : channel.recentVideos(kMade)) {
            SCOPED_TRACE(video.title.toStdString());
            // exchange() hands back the previous video's time and stores this one's. The
            // comparison is strict, so two videos with the same time fail.
            EXPECT_LT(video.published, std::exchange(later, video.published));
            EXPECT_FALSE(titles.contains(video.title));
            titles << video.title;
            const auto found = world.findVideo(video.id);
            // The result must point at the world's own channel, not at a copy.
            EXPECT_TRUE(found && found->channel == &channel && found->video.title == video.title);
        }
    }
}

TEST(SampleWorld, SearchPutsNamesBeforeMentionsAndLeavesOutTheTerminated) {
    World world = sampleWorld(1);
    world.add({.handle = "tiny", .title = "Tiny Music Box", .followers = 3});
    // The spaces and capitals must not matter. A match in the title puts tiny first although it
    // has only 3 followers.
    const auto found = world.search(" MUSIC ");
    ASSERT_GT(found.size(), 2u);
    EXPECT_EQ(found[0]->spec().handle, "tiny");
    EXPECT_EQ(found[1]->spec().handle, "lunavesper");
    EXPECT_TRUE(world.search("free coins").empty());
}

}  // namespace
}  // namespace vl::sandbox
