// Renders every sound of the app as a 16-bit PCM mono WAV file at 22050 Hz.
// Usage: velmira_synth OUTPUT_DIR
#include "platform/SoundNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// -3 dBFS leaves headroom for the resampling done by audio back ends.
constexpr double kPeak = 0.70794578438;

using Samples = std::vector<double>;

double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

struct Partial {
    double ratio;
    double amp;
    double decayMul;  // upper partials die sooner, which reads as "struck" rather than "organ"
};

struct Voice {
    std::vector<Partial> partials;
    double attack;   // seconds
    double decay;    // time constant, seconds
    double sustain;  // level the decay settles on
    double release;  // seconds after the gate closes
    double vibratoDepth = 0.0;  // semitones
    double vibratoRate = 0.0;   // Hz
};

double envelope(const Voice& v, double t, double gate, double decayMul) {
    const double rise = t < v.attack ? std::pow(std::sin(0.25 * kTwoPi * t / v.attack), 2.0) : 1.0;
    const double body = v.sustain + (1.0 - v.sustain) * std::exp(-std::max(0.0, t - v.attack) / (v.decay * decayMul));
    const double x = std::clamp((t - gate) / v.release, 0.0, 1.0);
    return rise * body * (0.5 + 0.5 * std::cos(0.5 * kTwoPi * x));  // smooth both ends: no click
}

// A mono buffer that notes are added into. A looping canvas wraps tails past its end
// round to its start, so the loop point has no seam.
class Canvas {
public:
    Canvas(double seconds, bool wraps)
        : data_(static_cast<std::size_t>(std::lround(seconds * kRate))), wraps_(wraps) {}

    void add(std::size_t i, double value) {
        if (wraps_)
            data_[i % data_.size()] += value;
        else if (i < data_.size())
            data_[i] += value;
    }

    // A note from `start` held for `gate` seconds, gliding exponentially to `endMidi`.
    void play(const Voice& v, double start, double gate, double midi, double gain, double endMidi) {
        const auto first = static_cast<std::size_t>(std::lround(start * kRate));
        const auto count = static_cast<std::size_t>(std::lround((gate + v.release) * kRate));
        const double f0 = midiToHz(midi);
        const double f1 = midiToHz(endMidi);
        for (const Partial& p : v.partials) {
            if (p.ratio * std::max(f0, f1) > 0.45 * kRate)
                continue;  // would alias
            double phase = 0.0;
            for (std::size_t i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / kRate;
                double f = f0 * std::pow(f1 / f0, std::min(t / gate, 1.0));
                if (v.vibratoDepth > 0.0)
                    f *= std::pow(2.0, v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t) / 12.0);
                add(first + i, gain * p.amp * envelope(v, t, gate, p.decayMul) * std::sin(phase));
                phase = std::fmod(phase + kTwoPi * f * p.ratio / kRate, kTwoPi);
            }
        }
    }

    void play(const Voice& v, double start, double gate, double midi, double gain) {
        play(v, start, gate, midi, gain, midi);
    }

    std::size_t size() const { return data_.size(); }
    Samples& samples() { return data_; }

private:
    Samples data_;
    bool wraps_;
};

void mixInto(Samples& out, const Samples& in, double gain) {
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += gain * in[i];
}

// Circular echo taps at multiples of `delay`, so echoes of the last bar land in the first.
Samples echo(const Samples& dry, double delay, std::initializer_list<double> taps) {
    Samples wet = dry;
    const auto step = static_cast<std::size_t>(std::lround(delay * kRate));
    std::size_t offset = step;
    for (double gain : taps) {
        for (std::size_t i = 0; i < dry.size(); ++i)
            wet[(i + offset) % dry.size()] += gain * dry[i];
        offset += step;
    }
    return wet;
}

// Reproducible noise: mt19937 is fully defined by the standard; the distributions are not.
class Noise {
public:
    double next() { return static_cast<double>(engine_() >> 8) * (2.0 / 16777216.0) - 1.0; }

private:
    std::mt19937 engine_{20240611u};
};

// Topology-preserving state-variable filter: stays stable while the cutoff sweeps.
class Filter {
public:
    struct Out {
        double low, band;
    };
    Out process(double x, double cutoff, double q) {
        const double g = std::tan(0.5 * kTwoPi * cutoff / kRate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {v2, v1};
    }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

// --- Timbres ---------------------------------------------------------------------------

const Voice kPad{{{1, 1, 1}, {2, 0.25, 1}, {3, 0.08, 1}}, 0.12, 1.2, 0.7, 0.35};
const Voice kBass{{{1, 1, 1}, {2, 0.35, 0.7}, {3, 0.12, 0.5}}, 0.01, 0.4, 0.5, 0.08};
const Voice kPluck{{{1, 1, 1}, {3, 0.11, 0.6}, {5, 0.04, 0.4}}, 0.004, 0.22, 0.0, 0.05};
const Voice kBell{{{1, 1, 1}, {2, 0.35, 0.6}, {2.76, 0.2, 0.4}, {5.4, 0.1, 0.25}}, 0.003, 0.45, 0.0, 0.12};
const Voice kMusicBox{{{1, 1, 1}, {2, 0.2, 0.5}, {4, 0.08, 0.3}}, 0.003, 0.6, 0.0, 0.15};
const Voice kMarimba{{{1, 1, 1}, {4, 0.25, 0.2}}, 0.002, 0.18, 0.0, 0.05};
const Voice kLead{{{1, 1, 1}, {2, 0.15, 1}}, 0.03, 0.6, 0.6, 0.12, 0.12, 5.0};
const Voice kBrass{{{1, 1, 1}, {2, 0.6, 1}, {3, 0.45, 0.9}, {4, 0.3, 0.8}, {5, 0.2, 0.7}, {6, 0.12, 0.6}},
                   0.03, 0.6, 0.75, 0.08};
const Voice kMutedBrass{{{1, 1, 1}, {2, 0.5, 1}, {3, 0.28, 1}, {4, 0.12, 1}}, 0.04, 0.8, 0.7, 0.1};
const Voice kBuzz{{{1, 1, 1}, {2, 0.45, 1}, {3, 0.25, 1}, {4, 0.12, 1}, {5, 0.06, 1}}, 0.012, 0.3, 0.6, 0.06};

// --- Music loops -----------------------------------------------------------------------

struct Note {
    double beat;
    double length;
    int midi;
};

struct Chord {
    int bass;
    std::vector<int> tones;
};

// Tempos are chosen so that a beat is a whole number of samples: bars then fall exactly
// on sample boundaries and the loop length is exact.
struct Song {
    double bpm;
    int beatsPerBar;
    int bars;

    double at(double beat) const { return beat * 60.0 / bpm; }
    double seconds() const { return at(beatsPerBar * bars); }
    Canvas canvas() const { return Canvas(seconds(), true); }
};

void playMelody(Canvas& c, const Song& s, const Voice& v, std::span<const Note> notes, double gain, double gateFraction) {
    for (const Note& n : notes)
        c.play(v, s.at(n.beat), s.at(n.length) * gateFraction, n.midi, gain);
}

void playPads(Canvas& c, const Song& s, std::span<const Chord> chords, double gain) {
    for (std::size_t bar = 0; bar < chords.size(); ++bar)
        for (int tone : chords[bar].tones)
            c.play(kPad, s.at(static_cast<double>(bar) * s.beatsPerBar), s.at(s.beatsPerBar) - kPad.release * 0.5, tone, gain);
}

// Chord tones up then down, one note per `step` beats, an octave above the voicing.
void playArpeggio(Canvas& c, const Song& s, const Voice& v, std::span<const Chord> chords, double step, double gain) {
    const auto perBar = static_cast<int>(std::lround(s.beatsPerBar / step));
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const std::vector<int>& up = chords[bar].tones;
        std::vector<int> cycle = up;
        cycle.push_back(up.front() + 12);
        cycle.insert(cycle.end(), up.rbegin(), up.rend() - 1);
        for (int i = 0; i < perBar; ++i) {
            const double beat = static_cast<double>(bar) * s.beatsPerBar + i * step;
            c.play(v, s.at(beat), s.at(step) * 0.8, cycle[static_cast<std::size_t>(i) % cycle.size()] + 12, gain);
        }
    }
}

Samples music01() {  // space shuttle: echoing arpeggio over a dark pad
    const Song s{120, 4, 4};
    const std::vector<Chord> chords{{45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
    const std::vector<Note> melody{{0, 3, 76}, {4, 3, 72}, {8, 3, 79}, {12, 3, 74}};

    Canvas pads = s.canvas();
    playPads(pads, s, chords, 0.12);
    Canvas bass = s.canvas();
    for (std::size_t bar = 0; bar < chords.size(); ++bar)
        for (const auto& [beat, length] : {std::pair{0.0, 0.4}, std::pair{2.0, 1.4}, std::pair{3.5, 0.4}})
            bass.play(kBass, s.at(bar * 4.0 + beat), s.at(length), chords[bar].bass, 0.5);
    Canvas arp = s.canvas();
    playArpeggio(arp, s, kPluck, chords, 0.25, 0.22);
    Canvas lead = s.canvas();
    playMelody(lead, s, kLead, melody, 0.2, 0.9);

    Samples out = pads.samples();
    mixInto(out, bass.samples(), 1.0);
    mixInto(out, echo(arp.samples(), s.at(0.75), {0.4, 0.16}), 1.0);
    mixInto(out, echo(lead.samples(), s.at(1.5), {0.25}), 1.0);
    return out;
}

Samples music02() {  // pizza duel: oom-pah bass, offbeat stabs, skipping tune
    const Song s{140, 4, 4};
    const std::vector<Chord> chords{{48, {60, 64, 67}}, {41, {60, 65, 69}}, {43, {59, 62, 67}}, {48, {60, 64, 67}}};
    const std::vector<Note> melody{
        {0, .5, 72},  {.5, .5, 76},  {1, .5, 79},  {1.5, .5, 76},  {2, 1, 84},     {3, .5, 79},  {3.5, .5, 76},
        {4, .5, 77},  {4.5, .5, 81}, {5, .5, 84},  {5.5, .5, 81},  {6, 1, 77},     {7, 1, 81},
        {8, .5, 79},  {8.5, .5, 83}, {9, .5, 86},  {9.5, .5, 83},  {10, .5, 79},   {10.5, .5, 77}, {11, 1, 74},
        {12, .5, 76}, {12.5, .5, 79}, {13, 1, 76}, {14, .5, 74},   {14.5, .5, 72}, {15, .5, 74}, {15.5, .5, 71}};

    Canvas bass = s.canvas();
    Canvas stabs = s.canvas();
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            const int note = chords[bar].bass + (beat % 2 == 0 ? 0 : 7);
            bass.play(kBass, s.at(bar * 4.0 + beat), s.at(0.45), note, 0.5);
            for (int tone : chords[bar].tones)
                stabs.play(kMarimba, s.at(bar * 4.0 + beat + 0.5), s.at(0.2), tone, 0.12);
        }
    }
    Canvas tune = s.canvas();
    playMelody(tune, s, kMarimba, melody, 0.3, 0.7);
    playMelody(tune, s, kPluck, melody, 0.12, 0.6);

    Samples out = bass.samples();
    mixInto(out, stabs.samples(), 1.0);
    mixInto(out, tune.samples(), 1.0);
    return out;
}

Samples music03() {  // memory game: slow waltz of seventh chords
    const Song s{84, 3, 4};
    const std::vector<Chord> chords{{48, {64, 67, 71}}, {45, {60, 64, 67}}, {41, {57, 60, 64}}, {43, {59, 62, 65}}};
    const std::vector<Note> melody{{0, 2, 76}, {2, 1, 79}, {3, 2, 72}, {5, 1, 76},
                                   {6, 2, 77}, {8, 1, 76}, {9, 2, 74}, {11, 1, 71}};

    Canvas pads = s.canvas();
    playPads(pads, s, chords, 0.1);
    Canvas bass = s.canvas();
    for (std::size_t bar = 0; bar < chords.size(); ++bar)
        bass.play(kBass, s.at(bar * 3.0), s.at(2.6), chords[bar].bass, 0.45);
    Canvas arp = s.canvas();
    playArpeggio(arp, s, kMusicBox, chords, 0.5, 0.1);
    Canvas tune = s.canvas();
    playMelody(tune, s, kBell, melody, 0.25, 0.9);

    Samples out = pads.samples();
    mixInto(out, bass.samples(), 1.0);
    mixInto(out, arp.samples(), 1.0);
    mixInto(out, echo(tune.samples(), s.at(1.0), {0.2}), 1.0);
    return out;
}

Samples music05() {  // second memory game: marimba ripples and a bell tune
    const Song s{105, 4, 4};
    const std::vector<Chord> chords{{43, {55, 59, 62}}, {40, {52, 55, 59}}, {48, {52, 55, 60}}, {50, {54, 57, 62}}};
    const std::vector<Note> melody{{0, 1, 74},   {1, .5, 79},  {1.5, .5, 81}, {2, 2, 83},   {4, 1, 83},
                                   {5, .5, 81},  {5.5, .5, 79}, {6, 2, 76},   {8, 1, 76},   {9, .5, 79},
                                   {9.5, .5, 81}, {10, 1.5, 84}, {11.5, .5, 83}, {12, 1, 81}, {13, 1, 78},
                                   {14, 1.5, 74}};

    Canvas bass = s.canvas();
    for (std::size_t bar = 0; bar < chords.size(); ++bar)
        for (double beat : {0.0, 2.0})
            bass.play(kBass, s.at(bar * 4.0 + beat), s.at(1.2), chords[bar].bass, 0.4);
    Canvas arp = s.canvas();
    playArpeggio(arp, s, kMarimba, chords, 0.5, 0.18);
    Canvas tune = s.canvas();
    playMelody(tune, s, kBell, melody, 0.22, 0.85);

    Samples out = bass.samples();
    mixInto(out, arp.samples(), 1.0);
    mixInto(out, tune.samples(), 1.0);
    return out;
}

Samples music06() {  // calm: music box over a soft F - C/E - Dm - Bb pad
    const Song s{100, 4, 4};
    const std::vector<Chord> chords{{53, {57, 60, 65}}, {52, {55, 60, 64}}, {50, {57, 62, 65}}, {46, {58, 62, 65}}};
    const std::vector<Note> melody{{0, 1.5, 77}, {1.5, .5, 76}, {2, 2, 72},   {4, 1.5, 76}, {5.5, .5, 74},
                                   {6, 2, 72},   {8, 1.5, 74},  {9.5, .5, 72}, {10, 2, 69}, {12, 1, 70},
                                   {13, 1, 72},  {14, 2, 74}};

    Canvas pads = s.canvas();
    playPads(pads, s, chords, 0.1);
    Canvas bass = s.canvas();
    for (std::size_t bar = 0; bar < chords.size(); ++bar)
        bass.play(kBass, s.at(bar * 4.0), s.at(3.5), chords[bar].bass - 12, 0.45);
    Canvas arp = s.canvas();
    playArpeggio(arp, s, kMusicBox, chords, 1.0, 0.1);
    Canvas tune = s.canvas();
    playMelody(tune, s, kMusicBox, melody, 0.3, 0.9);

    Samples out = pads.samples();
    mixInto(out, bass.samples(), 1.0);
    mixInto(out, arp.samples(), 1.0);
    mixInto(out, echo(tune.samples(), s.at(0.75), {0.2}), 1.0);
    return out;
}

// --- Effects ---------------------------------------------------------------------------

Samples boum() {  // explosion: a falling sine thump under a darkening noise roar
    Canvas c(1.1, false);
    c.play({{{1, 1, 1}, {2, 0.3, 0.5}}, 0.002, 0.2, 0.0, 0.25}, 0.0, 0.45, 43.0, 1.0, 25.0);
    Noise noise;
    Filter roar;
    Filter crack;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double n = noise.next();
        const double rise = std::min(1.0, t / 0.004);
        const double body = roar.process(n, 150.0 + 3000.0 * std::exp(-t / 0.12), 0.8).low;
        const double snap = crack.process(n, 2500.0, 0.7).band;
        c.add(i, rise * (1.2 * std::exp(-t / 0.28) * body + 0.6 * std::exp(-t / 0.02) * snap));
    }
    return c.samples();
}

Samples ticTac() {  // two wooden clicks, the second lower
    Canvas c(1.0, false);
    Noise noise;
    const std::array<double, 2> starts{0.005, 0.505};
    const std::array<double, 2> pitches{2600.0, 1500.0};
    for (std::size_t k = 0; k < starts.size(); ++k) {
        Filter body;
        const auto first = static_cast<std::size_t>(std::lround(starts[k] * kRate));
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.08 * kRate); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double rise = std::min(1.0, t / 0.0005);
            c.add(first + i, rise * std::exp(-t / 0.006) * body.process(noise.next(), pitches[k], 6.0).band);
        }
        c.play({{{1, 1, 1}, {2.7, 0.3, 0.5}}, 0.0005, 0.012, 0.0, 0.05}, starts[k], 0.01,
               69.0 + 12.0 * std::log2(pitches[k] / 440.0), 0.25);
    }
    return c.samples();
}

Samples success01() {  // G C E G rising bell arpeggio
    Canvas c(0.8, false);
    const std::array<int, 4> notes{79, 84, 88, 91};
    for (std::size_t i = 0; i < notes.size(); ++i)
        c.play(kBell, 0.07 * static_cast<double>(i), i + 1 == notes.size() ? 0.3 : 0.1, notes[i], 0.5);
    return c.samples();
}

Samples success02() {  // quick A major sparkle ending on a held chord
    Canvas c(0.9, false);
    const std::array<int, 4> notes{76, 81, 85, 88};
    for (std::size_t i = 0; i < notes.size(); ++i)
        c.play(kBell, 0.05 * static_cast<double>(i), 0.55 - 0.05 * static_cast<double>(i), notes[i], 0.4);
    c.play(kMarimba, 0.2, 0.2, 93, 0.3);
    return c.samples();
}

Samples erreur01() {  // "uh-oh": two soft low buzzes, falling
    Canvas c(0.5, false);
    c.play(kBuzz, 0.0, 0.12, 50, 0.5);
    c.play(kBuzz, 0.17, 0.2, 46, 0.5);
    return c.samples();
}

Samples erreur02() {  // one soft buzz sagging in pitch
    Canvas c(0.45, false);
    c.play(kBuzz, 0.0, 0.3, 48, 0.5, 44);
    return c.samples();
}

Samples win01() {  // triplet pickup, rising arpeggio, held major chord with a sparkle
    Canvas c(2.0, false);
    Voice staccato = kBrass;
    staccato.release = 0.02;  // keeps the three pickup notes apart
    for (double t : {0.0, 0.1, 0.2})
        c.play(staccato, t, 0.06, 67, 0.3);
    c.play(kBrass, 0.3, 0.25, 72, 0.3);
    c.play(kBrass, 0.6, 0.15, 76, 0.3);
    c.play(kBrass, 0.8, 0.15, 79, 0.3);
    for (int tone : {72, 76, 79, 84})
        c.play(kBrass, 1.0, 0.8, tone, 0.22);
    c.play(kBass, 1.0, 0.8, 48, 0.4);
    c.play(kBell, 1.0, 0.3, 96, 0.2);
    return c.samples();
}

Samples fail01() {  // four falling muted-brass notes, the last one wobbling
    Canvas c(1.5, false);
    const std::array<int, 3> notes{67, 66, 65};
    for (std::size_t i = 0; i < notes.size(); ++i)
        c.play(kMutedBrass, 0.33 * static_cast<double>(i), 0.22, notes[i], 0.4);
    Voice wobble = kMutedBrass;
    wobble.vibratoDepth = 0.3;
    wobble.vibratoRate = 6.0;
    c.play(wobble, 0.99, 0.38, 64, 0.4, 63.5);
    return c.samples();
}

// --- Output ----------------------------------------------------------------------------

struct Recipe {
    std::string_view name;
    Samples (*render)();
};

constexpr std::array kRecipes{
    Recipe{"Music01", music01},     Recipe{"Music02", music02},     Recipe{"Music03", music03},
    Recipe{"Music05", music05},     Recipe{"Music06", music06},     Recipe{"Boum", boum},
    Recipe{"TicTac", ticTac},       Recipe{"Success01", success01}, Recipe{"Success02", success02},
    Recipe{"Erreur01", erreur01},   Recipe{"Erreur02", erreur02},   Recipe{"Win01", win01},
    Recipe{"Fail01", fail01},
};

consteval bool recipesMatchNames() {
    if (kRecipes.size() != kSoundNames.size())
        return false;
    return std::ranges::all_of(kSoundNames, [](const SoundName& s) {
        return std::ranges::find(kRecipes, s.name, &Recipe::name) != kRecipes.end();
    });
}
static_assert(recipesMatchNames(), "every sound name needs exactly one recipe");

// Fades make both ends exactly zero (no click); loops get short ones so the seam stays tight.
void finish(Samples& s, SoundKind kind) {
    const double fadeIn = kind == SoundKind::MusicLoop ? 0.005 : 0.001;
    const double fadeOut = kind == SoundKind::MusicLoop ? 0.005 : 0.01;
    const auto in = static_cast<std::size_t>(fadeIn * kRate);
    const auto out = static_cast<std::size_t>(fadeOut * kRate);
    for (std::size_t i = 0; i <= in; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(0.5 * kTwoPi * static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i <= out; ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(0.5 * kTwoPi * static_cast<double>(i) / static_cast<double>(out));
    double peak = 0.0;
    for (double x : s)
        peak = std::max(peak, std::abs(x));
    for (double& x : s)
        x *= kPeak / peak;
}

void put(std::vector<char>& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

bool writeWav(const std::filesystem::path& path, const Samples& s) {
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    for (char ch : std::string_view("RIFF"))
        bytes.push_back(ch);
    put(bytes, 36 + dataBytes, 4);
    for (char ch : std::string_view("WAVEfmt "))
        bytes.push_back(ch);
    put(bytes, 16, 4);         // fmt chunk size
    put(bytes, 1, 2);          // PCM
    put(bytes, 1, 2);          // mono
    put(bytes, kRate, 4);
    put(bytes, kRate * 2, 4);  // byte rate
    put(bytes, 2, 2);          // block align
    put(bytes, 16, 2);         // bits per sample
    for (char ch : std::string_view("data"))
        bytes.push_back(ch);
    put(bytes, dataBytes, 4);
    for (double x : s) {
        const auto v = static_cast<std::int16_t>(std::clamp(std::lround(x * 32767.0), -32767L, 32767L));
        put(bytes, static_cast<std::uint16_t>(v), 2);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velmira_synth OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::cerr << "velmira_synth: cannot create " << dir << ": " << error.message() << '\n';
        return 1;
    }
    for (const SoundName& sound : kSoundNames) {
        Samples samples = std::ranges::find(kRecipes, sound.name, &Recipe::name)->render();
        finish(samples, sound.kind);
        const auto path = dir / (std::string(sound.name) + ".wav");
        if (!writeWav(path, samples)) {
            std::cerr << "velmira_synth: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
