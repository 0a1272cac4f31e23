/*
 * Builds a sound by adding up layers of generated notes or recorded speech. Each repeat of a layer
 * is made by play or speak, brought to a common peak, distorted and added to the mix at its start
 * time. The finished mix gets its echo, loses its silent ends and is scaled to a target loudness
 * under a soft ceiling. One random generator runs through all layers, so their order affects the
 * noise and the scatter.
 */
#include "bake/synth.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>
#include <numbers>

#include "bake/output.h"

namespace vl::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// The root mean square of a sound's loudest stretch, and the length of that stretch in seconds.
constexpr double kLoudness = 0.17;
constexpr double kLoudnessWindow = 0.08;
/// Leaves room for the overshoot of MP3 coding.
constexpr double kCeiling = 0.8;
// Seconds over which play brings the end of a note to zero, so that even a note with fall=0 ends
// without a click.
constexpr double kRelease = 0.008;

// Negative times count as zero, which matters when scatter moves a first repeat to before the
// start.
size_t samplesIn(double seconds) {
    return size_t(std::max(0.0, seconds) * kSampleRate);
}

/// A state-variable band-pass filter whose middle may move with every sample.
class BandPass {
public:
    // Each call advances the filter by one sample, so a filter must serve one signal only.
    // Dividing by q keeps the gain at the middle of the band at 1, however narrow the band is.
    double operator()(double input, double hertz, double q) {
        // The tangent grows without bound towards half the sample rate, hence the cap at 0.45 *
        // 44100 = 19845 Hz.
        const double g = std::tan(kTurn / 2 * std::min(hertz / kSampleRate, 0.45));
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / q));
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        return band / q;
    }

private:
    double band_ = 0;
    double low_ = 0;
};

/// Gives the next sample from the turns made so far, the present pitch and the progress through the note.
using Source = std::function<double(double turns, double hertz, double progress)>;

// Adds sines at multiples of the pitch, each weaker in proportion to its number. Step 2 up to 7
// takes 1, 3, 5 and 7, the start of a square wave; step 1 takes every multiple, as in a sawtooth.
double harmonics(double turns, int step, int highest) {
    double sum = 0;
    for (int n = 1; n <= highest; n += step)
        sum += std::sin(kTurn * turns * n) / n;
    return sum;
}

Source voice(const Recipe& layer, const std::function<double()>& noise) {
    const QList<double> vowel = layer.numbers("vowel");
    return [=, first = BandPass(), second = BandPass(), third = BandPass()](double turns, double,
                                                                            double progress) mutable {
        // A sawtooth from -1 to 1 with some breath noise, which the three filters then shape into
        // a vowel.
        const double throat = 2 * (turns - std::floor(turns)) - 1 + 0.45 * noise();
        // The lower two formants sink during the note: the default 650 Hz runs from 702 down to
        // about 540.
        const double jaw = 1.08 - 0.25 * progress;
        return first(throat, vowel.value(0, 650) * jaw, 5) +
               0.7 * second(throat, vowel.value(1, 1150) * jaw, 8) + 0.3 * third(throat, 2600, 10);
    };
}

// The noise keeps a reference to the generator, so a source must not outlive it. Filters live
// inside the returned function, and play asks for a new one per note, so each note starts with
// silent filters.
Source sourceOf(const Recipe& layer, QRandomGenerator& random) {
    const auto noise = [&random] { return random.bounded(2.0) - 1; };
    const QString& kind = layer.words.first();
    if (kind == "sine")
        return [](double turns, double, double) { return std::sin(kTurn * turns); };
    if (kind == "square")
        return [](double turns, double, double) { return harmonics(turns, 2, 7); };
    if (kind == "brass")
        return [](double turns, double, double) { return harmonics(turns, 1, 8); };
    if (kind == "bell")
        return [](double turns, double, double progress) {
            // A second sine at 2.76 times the pitch bends the phase. As its depth falls from 1.6
            // to 0, the clang fades into a plain sine.
            return std::sin(kTurn * turns + 1.6 * (1 - progress) * std::sin(kTurn * turns * 2.76));
        };
    if (kind == "noise")
        return [noise, q = layer.number("q", 1), filter = BandPass()](double, double hertz, double) mutable {
            return filter(noise(), hertz, q);
        };
    if (kind == "voice")
        return voice(layer, noise);
    throw Error("there is no source called " + kind);
}

Samples play(const Recipe& layer, double transposition, QRandomGenerator& random) {
    const Source source = sourceOf(layer, random);
    const QList<double> pitch = layer.numbers("pitch");
    if (pitch.isEmpty())
        throw Error(layer.words.first() + " needs a pitch");
    const QList<double> vibrato = layer.numbers("vibrato");
    const double length = layer.number("length", 0.2);
    const double attack = layer.number("attack", 0.002);
    const double fall = layer.number("fall", 2);

    Samples note(samplesIn(length));
    double turns = 0;
    for (size_t i = 0; i < note.size(); ++i) {
        const double time = double(i) / kSampleRate;
        // A vibrato of 5,0.02 swings the pitch between 0.98 and 1.02 times its value, five times a
        // second. Without the option both values are 0 and the factor stays 1.
        const double wobble = 1 + vibrato.value(1) * std::sin(kTurn * vibrato.value(0) * time);
        const double hertz = tween(pitch, time / length) * transposition * wobble;
        // Rises in a line, then falls from 1 to 0 as a power. With length 0.2, attack 0.002 and
        // fall 2, the level at 0.101 s is (0.099 / 0.198)^2 = 0.25.
        const double envelope =
            time < attack ? time / attack : std::pow((length - time) / (length - attack), fall);
        // Turns are summed sample by sample; multiplying the time by the present pitch would make
        // the phase jump during a glide.
        turns += hertz / kSampleRate;
        note[i] =
            float(source(turns, hertz, time / length) * envelope * std::min(1.0, (length - time) / kRelease));
    }
    return note;
}

// The tiny starting value keeps the result above zero, so callers may divide by it even for a
// silent note.
float peakOf(const Samples& samples) {
    float peak = 1e-9f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Cuts both ends where the sound stays within a 500th of its peak; quiet stretches inside remain.
// A sound of zeros becomes empty, which synthesise reports.
void trimSilence(Samples& samples) {
    const auto isAudible = [floor = peakOf(samples) / 500](float sample) { return std::abs(sample) > floor; };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), isAudible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, isAudible));
}

Samples speak(const Recipe& layer) {
    constexpr int kHeaderSize = 44;
    constexpr int kRateOffset = 24;
    QProcess speaker;
    speaker.start("espeak-ng", {"--stdout", "-v", layer.options.value("speaker", "en-us+m3"), "-p",
                                layer.options.value("tone", "30"), "-s", layer.options.value("pace", "150"),
                                layer.words.value(1)});
    // Waits without a limit. A program that cannot start leaves no output either, so the size
    // check below covers that case too.
    speaker.waitForFinished(-1);
    const QByteArray wave = speaker.readAllStandardOutput();
    if (wave.size() <= kHeaderSize)
        throw Error("espeak-ng said nothing; run scripts/setup");

    QList<double> spoken;
    // Samples are 16-bit and follow the WAV header; the bound drops an odd last byte. They keep
    // their integer scale, since addLayer divides by the peak anyway.
    for (qsizetype i = kHeaderSize; i + 1 < wave.size(); i += 2)
        spoken << qFromLittleEndian<qint16>(wave.data() + i);
    // Converts to the common rate by duration: 22050 samples at 22050 Hz last one second and
    // become 44100.
    Samples speech(samplesIn(double(spoken.size()) / qFromLittleEndian<qint32>(wave.data() + kRateOffset)));
    for (size_t i = 0; i < speech.size(); ++i)
        speech[i] = float(tween(spoken, double(i) / double(speech.size())));
    trimSilence(speech);
    return speech;
}

// Lengthens the mix when the note reaches past its end. The note must not be the mix itself, whose
// size changes here.
void mixInto(Samples& mix, const Samples& note, size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + note.size()));
    for (size_t i = 0; i < note.size(); ++i)
        mix[start + i] += float(note[i] * gain);
}

void addLayer(Samples& mix, const Recipe& layer, QRandomGenerator& random) {
    const QList<double> notes = layer.numbers("notes");
    // Without times= there is one repeat per note, and at least one. Repeats beyond the list of
    // notes are not transposed.
    const int times = int(layer.number("times", double(std::max<qsizetype>(1, notes.size()))));
    const double drive = layer.number("drive", 0.1);
    const auto stray = [&] { return layer.number("scatter", 0) * (random.bounded(2.0) - 1); };
    for (int n = 0; n < times; ++n) {
        // Twelve semitones double the pitch, and 7 give 2^(7/12), about 1.5. Scatter is added in
        // octaves, so 0.1 strays by up to 1.2 semitones. Speech ignores the factor.
        const double transposition = std::exp2(notes.value(n) / 12 + stray());
        Samples note = layer.words.first() == "say" ? speak(layer) : play(layer, transposition, random);
        const float peak = peakOf(note);
        // Dividing by the peak makes gain= comparable between layers. The curve maps the peak to 1
        // and lifts what lies below: with drive 3, half the peak becomes about 0.91.
        for (float& sample : note)
            sample = float(std::tanh(drive * sample / peak) / std::tanh(drive));
        mixInto(mix, note, samplesIn(layer.number("at", 0) + (n + stray()) * layer.number("every", 0)),
                layer.number("gain", 1) * std::pow(layer.number("fade", 1), n));
    }
}

void addEcho(Samples& mix, double delay) {
    // The copy keeps the echoes from echoing one another.
    const Samples dry = mix;
    // Uneven spacing sounds like a hall, even spacing like a pipe.
    for (const double distance : {1.0, 1.63, 2.41, 3.37})
        mixInto(mix, dry, samplesIn(delay * distance), 0.3 / (distance * distance));
}

// Slides a window of 3528 samples along, adding the newest square and dropping the oldest. A sound
// shorter than the window is still divided by the full window, so it counts as quieter.
double loudnessOf(const Samples& samples) {
    const size_t window = samplesIn(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(window));
}

}  // namespace

Samples synthesise(const Recipe& sound) {
    // Seeded by the recipe: every build sounds the same, and no two sounds share their noise.
    QRandomGenerator random(qChecksum(sound.text));
    Samples mix;
    for (const Recipe& layer : sound.parts)
        addLayer(mix, layer, random);
    if (const double delay = sound.number("echo", 0); delay > 0)
        addEcho(mix, delay);
    // Trimming comes after the echo, to cut its inaudible tail, and before the loudness is
    // measured, which would be zero for a silent mix.
    trimSilence(mix);
    if (mix.empty())
        throw Error("the sound is silent");

    const double gain = sound.number("level", 1) * kLoudness / loudnessOf(mix);
    // Bends loud samples instead of clipping them: 0.2 after the gain stays near 0.196, while 1.6
    // comes out near 0.77, below the ceiling.
    for (float& sample : mix)
        sample = float(kCeiling * std::tanh(sample * gain / kCeiling));
    return mix;
}

}  // namespace vl::bake
