/*
 * Encodes synthesised samples as a mono MP3 in memory. For each recipe, bakeSounds hands the
 * output a file name, the recipe's text and a callback, so synthesis and encoding run only if that
 * callback is called. The coder's settings must precede lame_init_params, and the tag frame can be
 * fetched only after the flush.
 */
#include "bake/sounds.h"

#include <lame/lame.h>

#include <memory>

namespace vl::bake {
namespace {

constexpr int kKilobitsPerSecond = 96;
constexpr int kFastQuality = 7;
/// LAME asks for 1.25 bytes a sample and this much more.
constexpr int kSpareBytes = 7200;

}  // namespace

QByteArray encodeMp3(const Samples& samples) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> coder(lame_init(), lame_close);
    lame_t lame = coder.get();
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, kKilobitsPerSecond);
    lame_set_quality(lame, kFastQuality);
    if (lame_init_params(lame) < 0)
        throw Error("LAME refuses its settings");

    const int count = int(samples.size());
    // One second of sound gets 44100 * 5 / 4 + 14400 = 69525 bytes. The spare is doubled because
    // the flush writes after the encoded body.
    const int room = count * 5 / 4 + 2 * kSpareBytes;
    QByteArray mp3(room, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());
    const int body = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), count, bytes, room);
    // A negative body is LAME's error code; passing it on skips the flush and leaves one check for
    // both calls.
    const int tail = body < 0 ? body : lame_encode_flush(lame, bytes + body, room - body);
    // The coder left the first frame blank for the tag.
    if (tail < 0 || lame_get_lametag_frame(lame, bytes, size_t(room)) == 0)
        throw Error("LAME could not encode the sound");
    return mp3.first(body + tail);
}

void bakeSounds(const QDir& sources, Output& output) {
    for (const Recipe& sound : readRecipes(sources))
        output.file(sound.words.first(), sound.text, [&] { return encodeMp3(synthesise(sound)); });
}

}  // namespace vl::bake
