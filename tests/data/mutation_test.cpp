/*
 * Feeds randomly damaged pages, feeds and replies to their readers and checks what must hold
 * however bad the input is. Damage is done either to the parsed JSON, which stays well formed but
 * has odd values, or to the raw bytes. The page tests call the readers directly, and the last one
 * sends replies through the client. Few exact results can be expected, so the checks are on rules
 * such as one reply for each call and coins that change only with a valid signature.
 */
#include "data/metric_tiles.h"
#include "data/pages/instagram.h"
#include "data/pages/search_pages.h"
#include "data/pages/tiktok.h"
#include "data/pages/youtube_channel.h"
#include "data/pages/youtube_video.h"
#include "fixture.h"
#include "samples.h"

// Damaged copies of every kind of outside input. Most of the checking here is the sanitizers'.

namespace vl {
namespace {

constexpr int kRounds = 150;

/// Drops a few members and items, and gives a few others a value of another type or size.
Json swapParts(const Json& value) {
    // The numbers are near the limit of a double, so a sum or product may overflow, and the text
    // 9e999K is beyond it once read as a number.
    const std::vector<Json> oddities{Json(), true,     0,   -1e308,           1e308,
                                     "",     "9e999K", "#", Json::array({1}), Json::object()};
    // The draw comes before the look at the type, so a whole branch, even the root, can be
    // replaced and not just single values.
    if (rng().chance(0.04))
        return rng().pick(oddities);
    if (!value.isTable())
        return value;
    // The sample is left as it was, since every round starts from it. A table can have both
    // members and items, so both loops run for objects and arrays alike.
    const Json copy = Json::object();
    for (const auto& [key, member] : value.members())
        copy.set(key, swapParts(member));
    for (const Json& item : value.items())
        copy.append(swapParts(item));
    return copy;
}

QByteArray damage(QByteArray bytes) {
    // Needs at least one byte, as the range would otherwise end below its start.
    const int at = rng().between(0, int(bytes.size()) - 1);
    switch (rng().between(0, 4)) {
    case 0: return bytes.left(at);
    case 1: return bytes.remove(at, rng().between(1, 40));
    case 2:
        // 2000 copies give very deep nesting, unclosed elements or an extremely long number,
        // depending on the piece.
        return bytes.insert(at, QByteArray(rng().pick(std::array{"[", "<media:group>", "9"})).repeated(2000));
    // Takes both 3 and 4, so changing a single byte is twice as likely as each of the other kinds.
    default: return bytes.replace(at, 1, QByteArray(1, char(rng().between(0, 255))));
    }
}

using Wrap = std::function<QByteArray(const QByteArray&)>;

QByteArray mutate(const QByteArray& sample, const Wrap& wrap = quoted) {
    // Damage to values is done before the wrapping, so the page around them stays whole. Damage to
    // bytes comes after it and can also hit that page.
    return rng().chance(0.6) ? wrap(swapParts(json(sample)).encode()) : damage(wrap(sample));
}

/// Reads what a screen would read.
void use(const AccountRecord& account) {
    for (const PostRecord& post : account.posts()) {
        EXPECT_TRUE(post.timestamp());
        configureMetricsForPlatform(post.metrics());
    }
    // Whatever was read must still encode to JSON that parses as an object.
    EXPECT_TRUE(Json::parse(account.json().encode()).isObject());
}

using Mutation = DataTest;

TEST_F(Mutation, YoutubePagesAndFeeds) {
    int readable = 0;
    for (int round = 0; round < kRounds; ++round) {
        const AccountRecord channel = blankChannel("UCowl");
        readable += readChannelPage(channel, mutate(samples::kChannel, samples::youtubePage)).has_value();
        readVideoFeed(channel, damage(samples::kFeed));
        // Holds even when neither page nor feed could be read, because screens use the metrics in
        // either case.
        EXPECT_TRUE(channel.hasMetrics());
        use(channel);
        readWatchPage("watch?v=",
                      samples::watchPage(mutate(samples::kWatchPlayer), mutate(samples::kWatchData)));
        const SearchAnswer answer = readYoutubeSearch(mutate(samples::kYoutubeSearch, samples::youtubePage));
        // An answer with rows has at least one and no error beside them. An answer with neither is
        // allowed.
        EXPECT_FALSE(answer.rows && (answer.error || answer.rows->empty()));
    }
    // More than 15 of the 150 pages must be readable, or the damage would stop at the outer layer;
    // fewer than all, or it would do nothing.
    EXPECT_GT(readable, kRounds / 10) << "the damage is too heavy to reach the readers' depths";
    EXPECT_LT(readable, kRounds);
}

TEST_F(Mutation, OtherServicesPages) {
    start("cantrel");
    for (int round = 0; round < kRounds; ++round) {
        const AccountRecord tikTok;
        const AccountRecord instagram;
        readTikTokProfile(tikTok, mutate(samples::kTikTokModules, samples::tikTokPage));
        readInstagramProfile(instagram, mutate(samples::kInstagramProfile));
        use(tikTok);
        use(instagram);
    }
}

TEST_F(Mutation, RepliesEndOnceAndNeverForgeCoins) {
    const QByteArray samples[] = {
        signedReply(
            "{'ads_watched': 2, 'settings': {'blog': '[]', 'price_list': [1]}, 'trending': [{}], 'bucket': "
            "{'schedule': {'0': [1, 2], '9': [3]}}, 'special_message': {'title': 't', 'message': 'm'}}"),
        "{'error': {'code': 406, 'message': 'no', 'call_count': 3}}"};
    for (int round = 0; round < 2 * kRounds; ++round) {
        // 1 differs from the 70 in the signed reply, so an accepted reply can be told from a
        // rejected one.
        saveFile().setCoins(1);
        replies.clear();
        client->get_person(screen, collect());
        // The client may ask again after a damaged reply, so answers go on until nothing waits.
        // Even then the caller gets a single reply.
        while (!net->pending().isEmpty())
            answer("person", mutate(rng().pick(samples)));
        ASSERT_EQ(replies.size(), 1);
        // The signature covers the user and the coins, so another amount makes it invalid. 70 is
        // allowed only when the reply has no error.
        EXPECT_THAT(saveFile().coins(), testing::AnyOf(1, replies[0].error() ? 1 : 70));
        EXPECT_EQ(saveFile().user_id(), "ann");
        EXPECT_TRUE(saveFile().json()["call_count"].number());
    }
    core->wait(40);
    EXPECT_EQ(QVG().busyCount, 0);
}

}  // namespace
}  // namespace vl
