// The three background tunes: a waltz, a slow ballad and a light swing tune. Each is composed here as
// note lists (melody, chords, bass), rendered with a few simple synthetic instruments, given some room
// reverberation and faded in and out.

#include "paint.h"
#include "pictures.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace gen {

namespace {

// Samples per second for the whole chain. The composers work in seconds, and mixNotes multiplies
// by this rate to find sample positions. The reverb delays are plain sample counts, so changing
// the rate would also change the character of the room.
constexpr int kRate = 44100;

// Pluck is handled by its own branch in renderNote because it needs a delay line; the others are
// computed sample by sample in the switch.
enum class Instrument { Piano, Pluck, Bass, Pad, Flute, Vibes, Rhodes, Brush };

struct Note {
    double start, length; // seconds
    int midi;
    // A linear gain applied in mixNotes, not in renderNote, so it changes loudness but never
    // timbre.
    double velocity;
    Instrument instrument;
    double pan; // -1 left .. 1 right
};

double frequency(int midi) {
    // MIDI note 69 is 440 Hz and every 12 semitones double the frequency: 81 gives 880 Hz, 57
    // gives 220 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Both channels have the same length, and the loops below use the size of the left one for both.
// The samples start at zero, which mixNotes needs because it only adds.
struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(std::size_t n) : left(n), right(n) {}
};

// Renders one note into a mono buffer; the caller pans it.
std::vector<float> renderNote(const Note& n, Rng& rng) {
    const double f = frequency(n.midi);
    const double release = n.instrument == Instrument::Pad     ? 0.8
                           : n.instrument == Instrument::Flute ? 0.15
                                                               : 0.35;
    // The buffer is longer than the written note so that the release can ring out; cutting it at
    // the note's length would click.
    const double total = n.length + release +
                         (n.instrument == Instrument::Piano || n.instrument == Instrument::Vibes ? 0.8 : 0);
    const std::size_t count = static_cast<std::size_t>(total * kRate);
    std::vector<float> out(count);
    // Linear rise over the attack, then level, then a linear fall over the release. With length 1
    // s and release 0.35 s, the level at 1.175 s is 0.5. The two ramps are multiplied, so a note
    // shorter than its attack fades from the level it has reached, without a jump.
    auto envelope = [&](double t, double attack) {
        double e = std::min(1.0, t / attack);
        if (t > n.length)
            e *= std::max(0.0, 1 - (t - n.length) / release);
        return e;
    };
    if (n.instrument == Instrument::Pluck) {
        // Karplus-Strong string.
        const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / f));
        std::vector<double> line(period);
        // The string starts as noise drawn from the shared generator, one draw per sample of the
        // period, so adding or moving a plucked note changes the sound of the plucked notes after
        // it.
        for (double& v : line)
            v = rng.uniform() * 2 - 1;
        std::size_t idx = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            const std::size_t nxt = (idx + 1) % period;
            const double v = line[idx];
            // Averaging two neighbours dulls the sound a little on each pass and 0.996 makes it
            // die away. The old value was saved in v first, because that is what is heard.
            line[idx] = 0.996 * 0.5 * (line[idx] + line[nxt]);
            idx = nxt;
            out[i] = static_cast<float>(v * envelope(t, 0.002) * 0.6);
        }
        return out;
    }
    // Flute breath and brushes use this small generator instead of rng. It is seeded by pitch, so
    // notes of equal pitch and instrument start with the same noise.
    std::uint64_t noise = 0x12345 + static_cast<std::uint64_t>(n.midi);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        const double w = 2 * M_PI * f * t;
        double v = 0;
        switch (n.instrument) {
        case Instrument::Piano:
            // Six partials, each weaker and shorter-lived than the one below. They are slightly
            // stretched like those of a stiff string: the sixth lies at 6 * 1.0144, about 6.09
            // times the base frequency. The decay rate grows from 2.1 to 6.6 per second, so the
            // tone darkens as it rings.
            for (int h = 1; h <= 6; ++h)
                v += std::sin(w * h * (1 + 0.0004 * h * h)) * std::exp(-t * (1.2 + 0.9 * h)) / (h * 1.2);
            v *= envelope(t, 0.004);
            break;
        case Instrument::Bass:
            v = (std::sin(w) + 0.45 * std::sin(2 * w) + 0.15 * std::sin(3 * w)) * std::exp(-t * 1.8) *
                envelope(t, 0.01);
            break;
        case Instrument::Pad:
            // Three slightly detuned copies beat against each other and make the sound wide;
            // dividing by 3 keeps the sum at the level of one. The half-second attack hides the
            // start of each chord.
            for (double d : {-0.003, 0.0, 0.0031})
                v += (std::sin(w * (1 + d)) + 0.3 * std::sin(2 * w * (1 + d)) +
                      0.1 * std::sin(3 * w * (1 + d))) /
                     3;
            v *= envelope(t, 0.5) * 0.5;
            break;
        case Instrument::Flute: {
            const double vib = t > 0.25 ? 0.004 * std::sin(2 * M_PI * 5 * t) : 0;
            const double ww = w * (1 + vib);
            v = (std::sin(ww) + 0.22 * std::sin(2 * ww) + 0.07 * std::sin(3 * ww)) * envelope(t, 0.06);
            // The unsigned multiplication is meant to wrap around. The shift by 40 keeps the top
            // 24 bits, and dividing by 2 to the 24th and subtracting 0.5 gives noise from -0.5 up
            // to just under 0.5.
            noise = noise * 6364136223846793005ull + 1442695040888963407ull;
            v += (static_cast<double>(noise >> 40) / 16777216.0 - 0.5) * 0.02 * envelope(t, 0.03);
            break;
        }
        case Instrument::Vibes:
            // The fourth partial fades much faster than the base tone, which gives the struck-bar
            // attack; the 5.5 Hz factor is a tremolo of 15 percent either way.
            v = (std::sin(w) + 0.25 * std::sin(4 * w) * std::exp(-t * 6)) * std::exp(-t * 1.6) *
                (1 + 0.15 * std::sin(2 * M_PI * 5.5 * t)) * envelope(t, 0.003);
            break;
        case Instrument::Rhodes:
            // Phase modulation by the note's own frequency. The depth starts at 1.3 and falls
            // quickly, so a bright attack settles into nearly a plain sine.
            v = std::sin(w + 1.3 * std::exp(-t * 4) * std::sin(w)) * std::exp(-t * 1.4) * envelope(t, 0.004);
            break;
        case Instrument::Brush: {
            noise = noise * 6364136223846793005ull + 1442695040888963407ull;
            // Pitch is not heard here; midi only seeds the noise. The factor 28 leaves about a
            // quarter of the level after 50 ms.
            v = (static_cast<double>(noise >> 40) / 16777216.0 - 0.5) * std::exp(-t * 28) *
                envelope(t, 0.004);
            break;
        }
        default:
            break;
        }
        out[i] = static_cast<float>(v);
    }
    if (n.instrument == Instrument::Brush) {
        // High-pass: keep the hiss, drop the thump.
        float prevIn = 0, prevOut = 0;
        for (float& s : out) {
            // Only changes between samples pass: a constant input adds nothing and the old output
            // shrinks by 0.9 each step.
            const float o = 0.9f * (prevOut + s - prevIn);
            prevIn = s;
            prevOut = o;
            s = o;
        }
    }
    return out;
}

void mixNotes(Stereo& mix, const std::vector<Note>& notes, std::uint64_t seed) {
    // One generator runs through all notes, so the result depends on their order in the list as
    // well as on the seed.
    Rng rng(seed);
    for (const Note& n : notes) {
        const std::vector<float> s = renderNote(n, rng);
        // The start must not be negative, as it is converted to an unsigned index.
        const std::size_t at = static_cast<std::size_t>(n.start * kRate);
        // Equal-power panning: the squares of both gains add up to 1. Pan -1 gives 1 and 0, the
        // centre gives about 0.707 on each side, so moving a note does not change its loudness.
        const double gl = std::cos((n.pan + 1) * M_PI / 4), gr = std::sin((n.pan + 1) * M_PI / 4);
        // Tails that pass the end of the mix are cut, and a note that starts beyond it adds
        // nothing.
        for (std::size_t i = 0; i < s.size() && at + i < mix.left.size(); ++i) {
            mix.left[at + i] += static_cast<float>(s[i] * n.velocity * gl);
            mix.right[at + i] += static_cast<float>(s[i] * n.velocity * gr);
        }
    }
}

// Schroeder reverberator: four damped combs and two all-passes per channel.
void reverb(Stereo& mix, double wet) {
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<float>& x = ch == 0 ? mix.left : mix.right;
        // The right channel uses delays 23 samples longer, so the two tails differ and the room
        // sounds wide.
        const int spread = ch == 0 ? 0 : 23;
        // The echoes are gathered apart from x, because all four combs must read the dry signal.
        std::vector<float> acc(x.size());
        for (int d : {1116, 1188, 1277, 1356}) {
            std::vector<float> buf(static_cast<std::size_t>(d + spread));
            float damp = 0;
            std::size_t idx = 0;
            for (std::size_t i = 0; i < x.size(); ++i) {
                // Read before the slot is overwritten, which gives a delay of exactly the buffer's
                // length: 1116 samples are about 25 ms.
                const float out = buf[idx];
                // A low-pass in the feedback path, so high tones die sooner than low ones. Its
                // weights add up to 1 and the feedback is 0.8; a loop gain of 1 or more would
                // never decay.
                damp = out * 0.7f + damp * 0.3f;
                buf[idx] = x[i] + damp * 0.8f;
                idx = (idx + 1) % buf.size();
                acc[i] += out / 4;
            }
        }
        for (int d : {556, 441}) {
            std::vector<float> buf(static_cast<std::size_t>(d + spread));
            std::size_t idx = 0;
            // These stages work in place, the second on the output of the first, and thicken the
            // separate comb echoes into a smooth tail.
            for (float& v : acc) {
                const float b = buf[idx];
                const float out = -v + b;
                buf[idx] = v + b * 0.5f;
                idx = (idx + 1) % buf.size();
                v = out;
            }
        }
        // The dry part is lowered only half as much as the echo is raised: wet 0.28 gives 0.86 dry
        // plus 0.28 echo.
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = static_cast<float>(x[i] * (1 - wet * 0.5) + acc[i] * wet);
    }
}

// ---- Composition helpers ----

struct Chord {
    int root;               // MIDI note of the root in the bass octave
    std::vector<int> tones; // intervals above the root
};

Chord chord(const char* name) {
    // Built once on the first call. Roots lie between 41 and 52, and each chord lists at least
    // three ascending intervals starting with 0; the bass and arpeggio code counts on that. A name
    // not listed makes at() throw, so new chords must be added here before a tune uses them.
    static const std::map<std::string, Chord> table = {
        {"C", {48, {0, 4, 7}}},       {"Cmaj7", {48, {0, 4, 7, 11}}},  {"C7", {48, {0, 4, 7, 10}}},
        {"D", {50, {0, 4, 7}}},       {"Dm", {50, {0, 3, 7}}},         {"Dm7", {50, {0, 3, 7, 10}}},
        {"D7", {50, {0, 4, 7, 10}}},  {"Em", {52, {0, 3, 7}}},         {"E7", {52, {0, 4, 7, 10}}},
        {"F", {41, {0, 4, 7}}},       {"Fmaj7", {41, {0, 4, 7, 11}}},  {"G", {43, {0, 4, 7}}},
        {"G7", {43, {0, 4, 7, 10}}},  {"Gm7", {43, {0, 3, 7, 10}}},    {"A7", {45, {0, 4, 7, 10}}},
        {"Am", {45, {0, 3, 7}}},      {"Am7", {45, {0, 3, 7, 10}}},    {"Bm", {47, {0, 3, 7}}},
        {"Bb", {46, {0, 4, 7}}},      {"Bbmaj7", {46, {0, 4, 7, 11}}}, {"Bbm7", {46, {0, 3, 7, 10}}},
        {"Eb7", {51, {0, 4, 7, 10}}}, {"Gb", {42, {0, 4, 7}}},
    };
    return table.at(name);
}

bool isChordTone(int midi, const Chord& c) {
    // The octave does not matter, and notes below the root work too, since a negative multiple of
    // 12 also leaves remainder 0. For D with root 50, note 66 matches: 66 - 50 - 4 is 12.
    for (int t : c.tones)
        if ((midi - c.root - t) % 12 == 0)
            return true;
    return false;
}

// Moves a melody through the scale: chord tones on strong beats, steps in between.
class MelodyWriter {
  public:
    // The scale is a set of pitch classes from 0 to 11 in any order. The line starts in the middle
    // of the range: 66 to 86 begins at 76.
    MelodyWriter(std::vector<int> scale, int low, int high, std::uint64_t seed)
        : scale_(std::move(scale)), low_(low), high_(high), rng_(seed), pitch_((low + high) / 2) {}

    // Picks the next pitch near the current one and remembers it, so each call depends on all
    // calls before it. Strong beats accept only chord tones, other beats any scale tone.
    int next(const Chord& c, bool strong) {
        std::vector<int> candidates;
        for (int m = low_; m <= high_; ++m) {
            const bool inScale =
                std::find(scale_.begin(), scale_.end(), ((m % 12) + 12) % 12) != scale_.end();
            if (!inScale)
                continue;
            if (strong && !isChordTone(m, c))
                continue;
            const int d = std::abs(m - pitch_);
            // The current pitch is let in only about three times in ten, which keeps repeated
            // notes rare.
            if (d == 0 && rng_.uniform() < 0.7)
                continue;
            // Strong beats may leap further because chord tones lie further apart: from the fifth
            // of a triad up to the next root is 5 semitones.
            if (d <= (strong ? 5 : 3))
                candidates.push_back(m);
        }
        // With nothing in reach the line holds its pitch.
        if (candidates.empty())
            return pitch_;
        // Keep a direction for a while, like a sung line.
        std::vector<int> directed;
        for (int m : candidates)
            if ((m - pitch_) * direction_ > 0)
                directed.push_back(m);
        // Three times in four the line keeps its direction if it can. Both lists hold only notes
        // within the range, so a choice from either stays inside it.
        const std::vector<int>& pool = !directed.empty() && rng_.uniform() < 0.75 ? directed : candidates;
        pitch_ = pool[static_cast<std::size_t>(rng_.below(static_cast<int>(pool.size())))];
        // Turns down near the top, or now and then by chance. The check for the bottom comes
        // second and wins, so close to the lower limit the line always turns up.
        if (pitch_ >= high_ - 2 || rng_.uniform() < 0.2)
            direction_ = -1;
        if (pitch_ <= low_ + 2 || rng_.uniform() < 0.2)
            direction_ = 1;
        return pitch_;
    }
    int settle(const Chord& c) {
        // Nearest root of the chord, for phrase endings.
        int best = pitch_, dist = 99;
        // The strict comparison keeps the lower root on a tie: from 80 with D, both 74 and 86 are
        // 6 away and 74 is taken. A range of at least 12 consecutive notes always contains a root.
        for (int m = low_; m <= high_; ++m)
            if ((m - c.root) % 12 == 0 && std::abs(m - pitch_) < dist)
                best = m, dist = std::abs(m - pitch_);
        pitch_ = best;
        return best;
    }
    // writeMelody draws its rhythms from the same generator, so one seed governs both pitches and
    // rhythm.
    Rng& rng() { return rng_; }

  private:
    std::vector<int> scale_;
    int low_, high_;
    Rng rng_;
    int pitch_;
    int direction_ = 1;
};

// Keeping times relative lets a tune place the same phrase more than once.
struct Phrase {
    std::vector<Note> notes; // start times relative to the phrase
};

// Writes melody notes over bars of chords using the given rhythm patterns (in beats).
Phrase writeMelody(MelodyWriter& w, const std::vector<const char*>& bars, int beatsPerBar, double beat,
                   const std::vector<std::vector<double>>& rhythms, Instrument inst, double velocity,
                   bool endOnRoot, double swing = 0) {
    Phrase ph;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Chord c = chord(bars[b]);
        const bool last = b + 1 == bars.size();
        // Each pattern has to add up to beatsPerBar, or the bar would leave a gap or run into the
        // next one.
        std::vector<double> rhythm =
            rhythms[static_cast<std::size_t>(w.rng().below(static_cast<int>(rhythms.size())))];
        // A closing bar becomes one long note on the root. The pattern is drawn before this, so
        // the draw takes place either way.
        if (last && endOnRoot)
            rhythm = {static_cast<double>(beatsPerBar)};
        double pos = 0;
        for (double len : rhythm) {
            // True at every second whole beat: 0 and 2. The tolerance absorbs rounding in the
            // summed lengths.
            const bool strong = std::fmod(pos, 1.0) < 1e-6 && (pos < 1e-6 || std::fmod(pos, 2.0) < 1e-6);
            const int m = last && endOnRoot ? w.settle(c) : w.next(c, strong);
            double start = pos;
            // Only the sounding start moves: with swing 2/3 a note at 1.5 starts at about 1.67.
            // pos stays on the straight grid, so later notes are not pushed along.
            if (swing > 0 && std::fmod(pos, 1.0) > 0.4)
                start = std::floor(pos) + swing;
            // Beats become seconds here. At 0.75 s per beat in 4/4, bar 2 (from 0) and position
            // 1.5 give (8 + 1.5) * 0.75 = 7.125 s. The factor 0.95 leaves a small gap between
            // notes.
            ph.notes.push_back({(static_cast<double>(b) * beatsPerBar + start) * beat, len * beat * 0.95, m,
                                velocity, inst, 0.1});
            pos += len;
        }
    }
    return ph;
}

void append(std::vector<Note>& out, const Phrase& ph, double offset) {
    // Each note is copied before it is shifted, so the phrase itself can be used again.
    for (Note n : ph.notes) {
        n.start += offset;
        out.push_back(n);
    }
}

void fadeAndNormalise(Stereo& mix, double fadeIn, double fadeOut) {
    const std::size_t n = mix.left.size();
    // Starting just above zero avoids a division by zero when the mix is silent.
    float peak = 1e-6f;
    for (std::size_t i = 0; i < n; ++i)
        peak = std::max({peak, std::abs(mix.left[i]), std::abs(mix.right[i])});
    // The loudest sample is brought to 0.89, about 1 dB below full scale.
    const float gain = 0.89f / peak;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate, rest = double(n - i) / kRate;
        double g = std::min(1.0, t / fadeIn) * std::min(1.0, rest / fadeOut);
        // Turns the straight ramp into an S-curve with soft ends: 0.25 becomes about 0.16, 0.5
        // stays 0.5. Both fades must be longer than zero, as they are divisors above.
        g = g * g * (3 - 2 * g);
        mix.left[i] *= static_cast<float>(gain * g);
        mix.right[i] *= static_cast<float>(gain * g);
    }
}

bool writeWav(const QString& path, const Stereo& mix) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::uint32_t frames = static_cast<std::uint32_t>(mix.left.size());
    // One frame is two channels of two bytes.
    const std::uint32_t dataBytes = frames * 4;
    // WAV numbers are little-endian, so the bytes are split by hand and do not depend on the
    // machine.
    auto u32 = [&](std::uint32_t v) {
        char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
        file.write(b, 4);
    };
    auto u16 = [&](std::uint16_t v) {
        char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
        file.write(b, 2);
    };
    file.write("RIFF", 4);
    // The size of everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples.
    u32(36 + dataBytes);
    file.write("WAVEfmt ", 8);
    // Format chunk: 16 bytes long, uncompressed PCM, two channels, sample rate, bytes per second,
    // bytes per frame, bits per sample.
    u32(16);
    u16(1);
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    file.write("data", 4);
    u32(dataBytes);
    QByteArray data;
    data.resize(static_cast<qsizetype>(dataBytes));
    char* d = data.data();
    for (std::uint32_t i = 0; i < frames; ++i) {
        for (float s : {mix.left[i], mix.right[i]}) {
            // Clamping keeps an overshoot from wrapping to the opposite sign. A peak of 0.89
            // becomes 29163.
            const int v = std::clamp(static_cast<int>(std::lround(s * 32767.0f)), -32768, 32767);
            *d++ = char(v & 0xFF);
            *d++ = char((v >> 8) & 0xFF);
        }
    }
    return file.write(data) == data.size();
}

std::vector<int> chordNotes(const Chord& c, int low) {
    // Close voicing of the chord starting at or above `low`.
    std::vector<int> v;
    // Each tone is raised by octaves on its own, so the chord may come out inverted: A7 from 62
    // gives 64, 67, 69, 73. Sorting puts the lowest note first, which need not be the root.
    for (int t : c.tones) {
        int m = c.root + t;
        while (m < low)
            m += 12;
        v.push_back(m);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// ---- Track 1: waltz in D major ----
std::vector<Note> waltz(double& length) {
    const double beat = 60.0 / 168;
    const double bar = 3 * beat;
    const std::vector<const char*> a1 = {"D", "D", "A7", "A7", "A7", "A7", "D", "D"};
    const std::vector<const char*> a2 = {"D", "D", "G", "G", "D", "A7", "D", "D"};
    const std::vector<const char*> b1 = {"G", "G", "D", "D", "A7", "A7", "D", "D"};
    const std::vector<const char*> b2 = {"Bm", "Bm", "Em", "Em", "A7", "A7", "D", "D"};
    const std::vector<int> dMajor = {2, 4, 6, 7, 9, 11, 1};
    MelodyWriter w(dMajor, 66, 86, 31);
    const std::vector<std::vector<double>> rhythms = {
        {1, 1, 1}, {2, 1}, {3}, {1, 0.5, 0.5, 1}, {1.5, 0.5, 1}};
    // The four calls share one writer, whose pitch, direction and random state carry over, so
    // changing their order changes the tune. The phrases ending on the root sound closed, the
    // others lead on.
    const Phrase pa1 = writeMelody(w, a1, 3, beat, rhythms, Instrument::Flute, 0.32, false);
    const Phrase pa2 = writeMelody(w, a2, 3, beat, rhythms, Instrument::Flute, 0.32, true);
    const Phrase pb1 = writeMelody(w, b1, 3, beat, rhythms, Instrument::Flute, 0.32, false);
    const Phrase pb2 = writeMelody(w, b2, 3, beat, rhythms, Instrument::Flute, 0.32, true);
    std::vector<const char*> bars = {"D", "D", "A7", "D"}; // introduction
    std::vector<Note> notes;
    double t = 4 * bar;
    // The order of parts must match the offsets of the append calls below, eight bars each, or the
    // melody would drift from its chords.
    for (const auto* part : {&a1, &a2, &b1, &b2, &a1, &a2})
        bars.insert(bars.end(), part->begin(), part->end());
    append(notes, pa1, t);
    append(notes, pa2, t + 8 * bar);
    append(notes, pb1, t + 16 * bar);
    append(notes, pb2, t + 24 * bar);
    append(notes, pa1, t + 32 * bar);
    append(notes, pa2, t + 40 * bar);
    bars.insert(bars.end(), {"G", "A7", "D", "D"});
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Chord c = chord(bars[b]);
        const double s = static_cast<double>(b) * bar;
        // Even bars take the root an octave down, odd bars the fifth above it: two bars of D give
        // 38 and 45.
        notes.push_back({s, beat * 0.9, c.root - 12 + (b % 2 ? 7 : 0), 0.55, Instrument::Bass, -0.1});
        // Short chords on the second and third beats answer the bass on the first.
        for (int k = 1; k < 3; ++k)
            for (int m : chordNotes(c, 62))
                notes.push_back({s + k * beat, beat * 0.6, m, 0.11, Instrument::Pluck, 0.35});
        for (int m : chordNotes(c, 57))
            notes.push_back({s, bar * 0.98, m, 0.05, Instrument::Pad, -0.4});
    }
    // Final chord.
    const double end = static_cast<double>(bars.size()) * bar;
    for (int m : chordNotes(chord("D"), 62))
        notes.push_back({end, bar * 1.5, m, 0.12, Instrument::Piano, 0.2});
    notes.push_back({end, bar * 1.5, 38, 0.5, Instrument::Bass, 0});
    notes.push_back({end, bar * 1.5, 74, 0.3, Instrument::Flute, 0.1});
    // The last notes sound for one and a half bars; the extra bar leaves room for release and
    // reverberation.
    length = end + bar * 2.5;
    return notes;
}

// ---- Track 2: slow ballad in C major ----
std::vector<Note> ballad(double& length) {
    const double beat = 60.0 / 80;
    const double bar = 4 * beat;
    const std::vector<const char*> a = {"C", "G", "Am", "F", "C", "F", "G", "G"};
    const std::vector<const char*> b = {"Am", "Em", "F", "C", "Dm", "G", "C", "C"};
    const std::vector<int> cMajor = {0, 2, 4, 5, 7, 9, 11};
    MelodyWriter w(cMajor, 64, 81, 57);
    const std::vector<std::vector<double>> rhythms = {{2, 2}, {1.5, 0.5, 2}, {1, 1, 2}, {3, 1}, {2, 1, 1}};
    const Phrase pa = writeMelody(w, a, 4, beat, rhythms, Instrument::Flute, 0.3, false);
    const Phrase pb = writeMelody(w, b, 4, beat, rhythms, Instrument::Flute, 0.3, true);
    // The same chords as pb but a new melody, since the writer has moved on.
    const Phrase pb2 = writeMelody(w, b, 4, beat, rhythms, Instrument::Flute, 0.3, true);
    std::vector<const char*> bars = {"C", "F"};
    std::vector<Note> notes;
    const double t = 2 * bar;
    for (const auto* part : {&a, &b, &b})
        bars.insert(bars.end(), part->begin(), part->end());
    append(notes, pa, t);
    append(notes, pb, t + 8 * bar);
    append(notes, pb2, t + 16 * bar);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Chord c = chord(bars[i]);
        const double s = static_cast<double>(i) * bar;
        notes.push_back({s, bar * 0.5, c.root - 12, 0.5, Instrument::Bass, 0});
        notes.push_back({s + 2 * beat, bar * 0.45, c.root - 12 + 7, 0.4, Instrument::Bass, 0});
        // Piano arpeggio in eighths: root, fifth, octave, third, ...
        const std::vector<int> v = chordNotes(c, 55);
        const int pattern[8] = {0, 2, 1, 2, 0, 2, 1, 2};
        for (int k = 0; k < 8; ++k) {
            // For C, v is 55, 60, 64 and the eight notes are 48, 64, 72, 64, 55, 64, 60, 64. Only
            // the first comes from the bass octave, and the third is lifted by 12.
            const int m =
                k == 0 ? c.root : v[static_cast<std::size_t>(pattern[k]) % v.size()] + (k == 2 ? 12 : 0);
            notes.push_back({s + k * beat / 2, beat * 0.9, m, 0.16, Instrument::Piano, -0.3});
        }
        for (int m : chordNotes(c, 60))
            notes.push_back({s, bar, m, 0.05, Instrument::Pad, 0.4});
    }
    const double end = static_cast<double>(bars.size()) * bar;
    for (int m : chordNotes(chord("C"), 55))
        notes.push_back({end, bar, m, 0.16, Instrument::Piano, -0.2});
    notes.push_back({end, bar, 36, 0.5, Instrument::Bass, 0});
    length = end + bar * 1.5;
    return notes;
}

// ---- Track 3: light swing in F major ----
std::vector<Note> swing(double& length) {
    const double beat = 60.0 / 136;
    const double bar = 4 * beat;
    const std::vector<const char*> a = {"Gm7", "C7", "Fmaj7", "Fmaj7", "Am7", "D7", "Gm7", "C7"};
    const std::vector<const char*> b = {"Bbmaj7", "Bbm7", "Am7", "D7", "Gm7", "C7", "Fmaj7", "Fmaj7"};
    const std::vector<int> fMajor = {5, 7, 9, 10, 0, 2, 4};
    MelodyWriter w(fMajor, 65, 84, 73);
    const std::vector<std::vector<double>> rhythms = {{0.5, 0.5, 0.5, 0.5, 1, 1},
                                                      {1, 0.5, 0.5, 2},
                                                      {0.5, 1, 0.5, 1, 1},
                                                      {1.5, 0.5, 1, 1},
                                                      {2, 0.5, 0.5, 1}};
    const Phrase pa = writeMelody(w, a, 4, beat, rhythms, Instrument::Vibes, 0.34, false, 2.0 / 3);
    const Phrase pa2 = writeMelody(w, a, 4, beat, rhythms, Instrument::Vibes, 0.34, false, 2.0 / 3);
    const Phrase pb = writeMelody(w, b, 4, beat, rhythms, Instrument::Vibes, 0.34, true, 2.0 / 3);
    std::vector<const char*> bars = {"Gm7", "C7"};
    std::vector<Note> notes;
    const double t = 2 * bar;
    // The form is A A B A. The second A has its own melody, the last one repeats the first.
    for (const auto* part : {&a, &a, &b, &a})
        bars.insert(bars.end(), part->begin(), part->end());
    append(notes, pa, t);
    append(notes, pa2, t + 8 * bar);
    append(notes, pb, t + 16 * bar);
    append(notes, pa, t + 24 * bar);
    bars.push_back("Fmaj7");
    // A separate generator for the bass, so its draws do not disturb the melody.
    Rng rng(74);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Chord c = chord(bars[i]);
        // The last bar has no successor and uses itself.
        const Chord next = chord(bars[std::min(i + 1, bars.size() - 1)]);
        const double s = static_cast<double>(i) * bar;
        // Walking bass: root, chord tone, chord tone, approach to the next root.
        const int r = c.root - 12;
        // The fourth note lies a semitone below or above the coming root. Gm7 before C7 gives 31,
        // 34, 38, then 35 or 37.
        const int walk[4] = {r, r + c.tones[1], r + c.tones[2],
                             next.root - 12 + (rng.uniform() < 0.5 ? -1 : 1)};
        for (int k = 0; k < 4; ++k)
            notes.push_back({s + k * beat, beat * 0.85, walk[k], 0.5, Instrument::Bass, 0});
        // Comping on the "and" of 2 and on 4.
        const std::vector<int> v = chordNotes(c, 58);
        // The lowest note of the voicing is left out, which keeps the chords light; the bass plays
        // the root.
        for (double at : {1 + 2.0 / 3, 3.0})
            for (std::size_t k = 1; k < v.size(); ++k)
                notes.push_back({s + at * beat, beat * 0.5, v[k], 0.09, Instrument::Rhodes, -0.35});
        // Brushes: swung eighths, accents on 2 and 4.
        for (int k = 0; k < 4; ++k) {
            notes.push_back({s + k * beat, 0.05, 90, k % 2 ? 0.25 : 0.12, Instrument::Brush, 0.45});
            // The same 2/3 as in the melody's swing, so brushes and off-beat notes fall together.
            notes.push_back({s + (k + 2.0 / 3) * beat, 0.04, 90, 0.08, Instrument::Brush, 0.45});
        }
    }
    const double end = static_cast<double>(bars.size()) * bar;
    length = end + bar * 1.5;
    return notes;
}

} // namespace

bool writeTrack(int track, const QString& wavPath) {
    double length = 0;
    // Any number other than 1 or 2 gives the swing tune. The chosen composer also sets length, so
    // this must run before the mix is sized.
    std::vector<Note> notes = track == 1 ? waltz(length) : track == 2 ? ballad(length) : swing(length);
    Stereo mix(static_cast<std::size_t>(length * kRate));
    mixNotes(mix, notes, 100 + static_cast<std::uint64_t>(track));
    reverb(mix, track == 3 ? 0.18 : 0.28);
    // Levels are set after the reverb because the echoes change the peak.
    fadeAndNormalise(mix, 1.5, 4.0);
    return writeWav(wavPath, mix);
}

} // namespace gen
