// The sounds: 16-bit mono PCM, synthesised from notes, chords and filtered noise.
#include "kit.h"
#include "subjects.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace demo_assets {

namespace {

// Samples per second, shared by every helper below. A time in seconds becomes a sample index by
// multiplying by it and truncating, so 0.03 s starts at sample 661.
constexpr int rate = 22050;

// Writes a 44-byte RIFF/WAVE header for mono 16-bit PCM, then the samples. The samples are scaled
// down only when the mix peaks above 0.95, so nothing clips.
void save_sound(Output& output, const std::vector<double>& samples, const QString& name) {
    const QString path = output.path("sound/" + name + ".wav");
    std::ofstream out(path.toStdString(), std::ios::binary);
    // Both lambdas write little-endian byte by byte, as WAVE requires, whatever the host's byte
    // order.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)); out.put(static_cast<char>(v >> 8)); };
    // Two bytes per mono sample: a 0.12 s click of 2646 samples gives a 5292-byte data chunk.
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size covers everything after this field. The 4 bytes of "WAVE", the 24-byte fmt
    // chunk and the 8-byte data header make the 36, and the data is added to that.
    u32(36 + data_bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Byte rate is rate × channels × bytes per sample, 44100 here. The next two fields are the
    // block align of 2 bytes and 16 bits per sample.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data_bytes);
    // Starting just above zero keeps the peak positive, so silent input ends with gain 1.
    double peak = 1e-9;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    // Only mixes louder than 0.95 are scaled: a peak of 1.9 gives gain 0.5, which puts the loudest
    // sample at 0.95. Quieter sounds keep their level and are not raised.
    const double gain = peak > 0.95 ? 0.95 / peak : 1.0;
    // After the gain every value lies within ±0.95, so the rounded sample stays inside the int16
    // range. The cast through int16_t to uint16_t keeps the two's-complement bits for u16.
    for (double s : samples) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * gain * 32767))));
    // The stream is checked once, after all writes, so a failure in opening or in any write is
    // reported against this path.
    if (!out) output.failed(path);
}

std::vector<double> silence(double seconds) { return std::vector<double>(static_cast<std::size_t>(seconds * rate), 0.0); }

// Standard MIDI note numbering in equal temperament: note 69 is 440 Hz and every 12 steps double
// it, so 72 gives 440 × 2^(3/12), about 523.3 Hz.
double frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A plucked or bell-like note added into `out` from `start` seconds.
void note(std::vector<double>& out, double start, double length, double freq, double volume, double decay,
          double brightness = 0.3) {
    // Start and length are truncated to whole samples. The loop also stops at the end of out, so a
    // note that runs past the buffer is cut off there.
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // A 10 ms linear attack avoids a click at the onset: at 5 ms the note is at half level.
        const double attack = std::min(1.0, t / 0.01);
        // The decay is exponential per second: with decay 14 the level halves every ln 2 / 14,
        // about 50 ms.
        const double env = attack * std::exp(-t * decay);
        const double w = 2 * pi * freq * t;
        // The second and third harmonics are weighted by brightness and by 0.4 × brightness.
        // Adding into out lets overlapping notes mix.
        out[first + i] += volume * env * (std::sin(w) + brightness * std::sin(2 * w) + brightness * 0.4 * std::sin(3 * w));
    }
}

// A slowly swelling chord for the music's ground.
void pad(std::vector<double>& out, double start, double length, std::vector<int> chord, double volume) {
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Half a sine over the pad's length: silent at both ends and full in the middle, so
        // another pad can overlap its tail without a jump.
        const double env = std::sin(pi * t / length);
        double v = 0;
        for (int m : chord) {
            const double f = frequency(m);
            // Each chord tone gets a quieter copy 0.3% sharp, and the two beat slowly, about 0.66
            // Hz for a 220 Hz tone.
            v += std::sin(2 * pi * f * t) + 0.3 * std::sin(2 * pi * f * 1.003 * t);
        }
        // Dividing by the chord's size keeps the level independent of how many notes the chord
        // has.
        out[first + i] += volume * env * v / static_cast<double>(chord.size());
    }
}

// Filtered noise, like surf: the level rises and falls with a slow swell.
void surf(std::vector<double>& out, double volume, double swell_period, unsigned seed) {
    Rng rng(seed);
    double low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // A one-pole low-pass: each step moves low 6% of the way towards a fresh random value.
        // This leaves a dull rumble instead of hiss, far quieter than its ±1 input, hence the ×3
        // below.
        low += 0.06 * (rng.uniform(-1, 1) - low);
        // The swell runs between 0.1 and 1.0 and repeats every swell_period seconds.
        const double swell = 0.55 + 0.45 * std::sin(2 * pi * t / swell_period);
        out[i] += volume * swell * low * 3;
    }
}

void fade(std::vector<double>& out, double in_seconds, double out_seconds) {
    const auto n = out.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // rest counts down from n samples to 1, so even the last sample keeps a small nonzero
        // factor.
        const double rest = static_cast<double>(n - i) / rate;
        // The factor is the smallest of 1 and the two ramps: with a 0.5 s fade-in, a sample at
        // 0.25 s is multiplied by 0.5.
        out[i] *= std::min({1.0, t / in_seconds, rest / out_seconds});
    }
}

}  // namespace

// Each block sums helpers into a silent buffer and saves it under sound/. Where fade is used, it
// comes last so that it shapes the finished mix.
void make_sounds(Output& out) {
    {  // Menu click: two soft wooden knocks.
        auto s = silence(0.12);
        note(s, 0.0, 0.06, 880, 0.5, 70, 0.1);
        note(s, 0.03, 0.08, 660, 0.4, 60, 0.1);
        save_sound(out, s, "bmenu");
    }
    {  // Game click: one short tick.
        auto s = silence(0.08);
        note(s, 0.0, 0.08, 1200, 0.5, 90, 0.2);
        save_sound(out, s, "bgame");
    }
    {  // Take: a rising pair of plucked notes.
        auto s = silence(0.35);
        note(s, 0.0, 0.2, frequency(72), 0.5, 14);
        note(s, 0.1, 0.25, frequency(79), 0.5, 12);
        save_sound(out, s, "take");
    }
    {  // Walk: two footsteps on gravel.
        auto s = silence(0.45);
        Rng rng(50);
        // Two bursts of 0.12 s (2646 samples) start at 0.02 s and 0.24 s. The later one ends at
        // sample 7937, inside the 9922-sample buffer; this matters because the loop indexes s
        // directly.
        for (double start : {0.02, 0.24}) {
            double low = 0;
            for (std::size_t i = 0; i < static_cast<std::size_t>(0.12 * rate); ++i) {
                const double t = static_cast<double>(i) / rate;
                // A coefficient of 0.3 lets far more high frequency through than surf's 0.06,
                // which gives the gritty crunch.
                low += 0.3 * (rng.uniform(-1, 1) - low);
                s[static_cast<std::size_t>(start * rate) + i] += 0.9 * low * std::exp(-t * 35);
            }
        }
        save_sound(out, s, "walk");
    }
    {  // Examine: a soft glassy shimmer.
        auto s = silence(0.4);
        note(s, 0.0, 0.4, frequency(84), 0.3, 9, 0.05);
        note(s, 0.05, 0.35, frequency(88), 0.25, 10, 0.05);
        note(s, 0.1, 0.3, frequency(91), 0.2, 12, 0.05);
        save_sound(out, s, "examine");
    }
    {  // Use: a metallic clink.
        auto s = silence(0.3);
        note(s, 0.0, 0.3, 1568, 0.4, 18, 0.6);
        note(s, 0.0, 0.3, 2350, 0.25, 22, 0.2);
        note(s, 0.02, 0.25, 523, 0.3, 25, 0.4);
        save_sound(out, s, "use");
    }
    {  // Main-menu music: surf under a slow melody in D minor, 6 seconds.
        auto s = silence(6.0);
        surf(s, 0.15, 3.0, 51);
        pad(s, 0.0, 3.2, {50, 57, 62, 65}, 0.18);
        pad(s, 2.9, 3.1, {46, 53, 58, 62}, 0.18);
        const int melody[] = {74, 72, 69, 67, 69, 65, 67, 62};
        // Notes fall every 0.66 s from 0.3 s. The last starts at 4.92 s, and its 1.2 s would reach
        // 6.12 s, so note trims it at the buffer's end.
        for (int k = 0; k < 8; ++k) note(s, 0.3 + k * 0.66, 1.2, frequency(melody[k]), 0.3, 2.5);
        fade(s, 0.5, 1.0);
        save_sound(out, s, "start");
    }
    {  // Dusk: the intro's music, gulls over the swell, 5 seconds.
        auto s = silence(5.0);
        surf(s, 0.25, 2.5, 52);
        pad(s, 0.0, 5.0, {45, 52, 57, 60}, 0.14);
        for (double start : {1.0, 1.4, 3.6}) {  // gull cries: falling squeals
            const auto first = static_cast<std::size_t>(start * rate);
            double phase = 0;
            for (std::size_t i = 0; i < static_cast<std::size_t>(0.35 * rate); ++i) {
                const double t = static_cast<double>(i) / rate;
                // The phase is accumulated from the instantaneous frequency, which falls from 1900
                // Hz to 1270 Hz over the 0.35 s cry. Summing keeps the wave continuous while the
                // pitch slides.
                phase += 2 * pi * (1900 - 1800 * t) / rate;
                s[first + i] += 0.18 * std::sin(pi * t / 0.35) * std::sin(phase);
            }
        }
        const int melody[] = {69, 72, 76, 74, 72, 69};
        for (int k = 0; k < 6; ++k) note(s, 0.4 + k * 0.7, 1.2, frequency(melody[k]), 0.22, 2.2);
        fade(s, 0.6, 1.2);
        save_sound(out, s, "dusk");
    }
    {  // Victory: a bright rising fanfare in C major, 5 seconds.
        auto s = silence(5.0);
        const int rise[] = {60, 64, 67, 72, 76, 79};
        for (int k = 0; k < 6; ++k) note(s, k * 0.18, 1.5, frequency(rise[k]), 0.35, 2.8, 0.5);
        pad(s, 1.1, 3.8, {48, 55, 60, 64, 67}, 0.3);
        note(s, 1.2, 3.5, frequency(84), 0.35, 1.2, 0.4);
        // A 0.01 s fade-in only removes a click at the very start, since each note has its own
        // attack.
        fade(s, 0.01, 1.0);
        save_sound(out, s, "win");
    }
    {  // Defeat: a slow falling line over a dark chord, 5 seconds.
        auto s = silence(5.0);
        surf(s, 0.12, 2.5, 53);
        pad(s, 0.0, 5.0, {40, 47, 52, 55}, 0.25);
        const int fall[] = {67, 63, 62, 58, 55};
        for (int k = 0; k < 5; ++k) note(s, 0.2 + k * 0.8, 1.6, frequency(fall[k]), 0.3, 1.8, 0.2);
        fade(s, 0.05, 1.2);
        save_sound(out, s, "loose");
    }
}

}  // namespace demo_assets
