// Reading a channel page, beside the bare decoding of the data in it.

#include <QTemporaryDir>

#include "bench.h"
#include "core/setup.h"
#include "data/pages/youtube_channel.h"
#include "platform/runtime.h"

namespace vl {
namespace {

constexpr qsizetype kMegabyte = 1 << 20;

/// As on a real page, nearly all of the data describes videos, which the reader passes over.
QByteArray channelData(qsizetype size) {
    // Whole entries are added until the size is reached, so the result overshoots by less than one
    // entry. Each "@" in an entry becomes its number, which keeps the entries distinct.
    QByteArray videos;
    for (int number = 0; videos.size() < size; ++number) {
        videos += QByteArray(R"({"gridVideoRenderer":{"videoId":"video-@","thumbnail":{"thumbnails":[)"
                             R"({"url":"https://pictures.example/@/small.jpg","width":168,"height":94},)"
                             R"({"url":"https://pictures.example/@/large.jpg","width":336,"height":188}]},)"
                             R"("title":{"runs":[{"text":"What I learned on day @"}]},)"
                             R"("viewCountText":{"simpleText":"@ views"}}},)")
                      .replace('@', QByteArray::number(number));
    }
    // Each entry ends in a comma, and the last one is cut off to keep the JSON valid; this needs
    // at least one entry, so a size above zero. The channel's own details come after the videos,
    // so a reader going from front to back must get past all of them.
    return R"({"contents":{"twoColumnBrowseResultsRenderer":{"tabs":[{"tabRenderer":{"content":{)"
           R"("sectionListRenderer":{"contents":[{"itemSectionRenderer":{"contents":[)" +
           videos.chopped(1) +
           R"(]}}]}}}}]}},"header":{"c4TabbedHeaderRenderer":{"channelId":"UCowl",)"
           R"("avatar":{"thumbnails":[{"url":"https://pictures.example/owl.png"}]},)"
           R"("subscriberCountText":{"simpleText":"4.1M subscribers"}}},)"
           R"("metadata":{"channelMetadataRenderer":{"title":"Night Owl"}}})";
}

/// Two thirds of a page are its data, and one third the scripts before it.
QByteArray channelPage(qsizetype size) {
    const QByteArray script =
        "<script>window.player = {layout: function(width) { return width / 2; }};</script>\n";
    // The division rounds down to whole copies of the script, so the page only comes close to the
    // size asked for.
    return "<html>" + script.repeated(size / 3 / script.size()) +
           "<script>var ytInitialData = " + channelData(size * 2 / 3) + ";</script></html>";
}

void floorJson(benchmark::State& state) {
    // The same 699050 bytes are asked for as in a page of one megabyte, so the floor decodes just
    // the data that "Read/ChannelPage" has to find and read.
    const QByteArray data = channelData(kMegabyte * 2 / 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(data));
}

void readPage(benchmark::State& state, qsizetype size) {
    const QTemporaryDir home;
    const Runtime runtime(Runtime::headless(home.path()));
    const Setup edition(Settings(), "bench", "en");
    const QByteArray page = channelPage(size);
    for (auto _ : state) {
        // A failed read could be quick and look cheap. Marked as an error, the run is left out of
        // the costs that the limits are checked against.
        if (!readChannelPage(blankChannel("UCowl"), page))
            state.SkipWithError("The page was not read.");
    }
}

BENCHMARK(floorJson)->Name("Floor/Json");
BENCHMARK_CAPTURE(readPage, usual, kMegabyte)->Name("Read/ChannelPage");
BENCHMARK_CAPTURE(readPage, tenfold, 10 * kMegabyte)->Name("Read/ChannelPage10x");

const Limit page("Read/ChannelPage", 1.5, "Floor/Json");
// Ten times the page may take fifteen times as long, which leaves room for linear growth but not
// for quadratic, at about a hundred times.
const Limit growth("Read/ChannelPage10x", 15, "Read/ChannelPage");

}  // namespace
}  // namespace vl
