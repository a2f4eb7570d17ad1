// The recipe of the shoot-'em-up's driving music loop.
#include "tools/synth/ShooterMusic.h"

#include "tools/synth/Pitch.h"

#include <array>

namespace synth {
namespace {

// One beat lasts 60 / 124 = 0.484 s. Every start time below derives from it, so changing kTempo
// moves all the layers together.
constexpr double kBeat = 60.0 / ShooterMusic::kTempo;
// A chord lasts two bars of four, so the 64 beats hold eight chords.
constexpr int kChordBeats = 8;

// Root and tones are note numbers for NoteHz: 40 is E2, the bass of the first chord, and 64, 67,
// 71 are its E4, G4, B4.
struct Chord {
    int root;
    std::array<int, 3> tones;
};

// Em, C, D, Bm: a steady minor climb for flying into waves.
constexpr std::array<Chord, 4> kChords{{{40, {64, 67, 71}}, {36, {60, 64, 67}}, {38, {62, 66, 69}}, {35, {59, 62, 66}}}};

// Both times are in beats, with beat counted from the start of the loop and not from the chord.
struct Note {
    int pitch;
    double beat;
    double beats;
};

// The notes follow each other without a gap from beat 32 to beat 64: {71, 32, 3} ends at 35, where
// {74, 35, 1} begins. A changed length has to be made up in the notes after it, and the last one
// has to end by beat 64.
constexpr std::array<Note, 12> kLead{{
    {71, 32, 3}, {74, 35, 1}, {72, 36, 4},
    {71, 40, 2}, {67, 42, 2}, {69, 44, 4},
    {71, 48, 3}, {74, 51, 1}, {76, 52, 4},
    {74, 56, 2}, {71, 58, 2}, {66, 60, 4},
}};

// Sixteen eighth notes per chord, each fourth one (i = 3, 7, 11, 15) an octave up. The gate stops
// 0.06 s short of the next note, which is just the time the release takes.
void AddBass(Recipe& r, const Chord& c, double start) {
    const Envelope env{.attack = 0.004, .decay = 0.18, .sustain = 0.3, .release = 0.06};
    for (int i = 0; i < 2 * kChordBeats; ++i) {
        const int note = c.root + (i % 4 == 3 ? 12 : 0);
        r.voices.push_back(Voice{.wave = Waveform::Saw, .start = start + i * kBeat / 2, .gate = kBeat / 2 - 0.06,
                                 .frequency = NoteHz(note), .lowPass = 700, .gain = 0.28, .envelope = env});
    }
}

// Thirty-two sixteenths per chord, going up and down the tones an octave higher: over Em that is
// 76, 79, 83, 79. Sustain is zero, so a note dies away by itself.
void AddArpeggio(Recipe& r, const Chord& c, double start) {
    constexpr int kOrder[4] = {0, 1, 2, 1};
    const Envelope env{.attack = 0.003, .decay = 0.16, .sustain = 0.0, .release = 0.12};
    for (int i = 0; i < 4 * kChordBeats; ++i) {
        const int tone = c.tones[static_cast<std::size_t>(kOrder[i % 4])] + 12;
        r.voices.push_back(Voice{.wave = Waveform::Square, .start = start + i * kBeat / 4, .gate = 0.05,
                                 .frequency = NoteHz(tone), .lowPass = 3200, .gain = 0.05, .envelope = env});
    }
}

// The kick is a sine, the default wave, falling from 130 to 45 Hz. Its sweep of 0.08 s outlasts
// the gate of 0.02 s, so the pitch keeps dropping during the release.
void AddDrums(Recipe& r, double start) {
    for (int beat = 0; beat < kChordBeats; ++beat) {
        const double at = start + beat * kBeat;
        r.voices.push_back(Voice{.start = at, .gate = 0.02, .frequency = 130, .frequencyEnd = 45, .sweep = 0.08,
                                 .gain = 0.45, .envelope = Envelope{.attack = 0.002, .decay = 0.12, .release = 0.08}});
        // The hat falls half a beat after the kick.
        r.voices.push_back(Voice{.wave = Waveform::Noise, .start = at + kBeat / 2, .gate = 0.01, .highPass = 7000,
                                 .gain = 0.06, .envelope = Envelope{.attack = 0.002, .decay = 0.03, .release = 0.03}});
    }
}

void AddLead(Recipe& r) {
    const Envelope env{.attack = 0.02, .decay = 0.4, .sustain = 0.6, .release = 0.3};
    for (const Note& n : kLead) {
        // Stopping 0.05 s early separates the notes slightly, while the release of 0.3 s still
        // overlaps the next one.
        const double gate = n.beats * kBeat - 0.05;
        r.voices.push_back(Voice{.wave = Waveform::Triangle, .start = n.beat * kBeat, .gate = gate,
                                 .frequency = NoteHz(n.pitch), .vibratoHz = 5.5, .vibratoCents = 10, .gain = 0.16,
                                 .envelope = env});
        // The quiet saw has no vibrato, so the triangle wavers around it by up to 10 cents.
        r.voices.push_back(Voice{.wave = Waveform::Saw, .start = n.beat * kBeat, .gate = gate,
                                 .frequency = NoteHz(n.pitch), .lowPass = 2000, .gain = 0.05, .envelope = env});
    }
}

} // namespace

Recipe ShooterMusic::Compose() {
    // The loop flag makes Synth wrap the tails, skip the end fade and use this clip's loudness as
    // a ceiling for the effects.
    Recipe r{"shooter_music", kBeats * kBeat, -6.0, true, {}};
    const int chords = kBeats / kChordBeats;
    for (int i = 0; i < chords; ++i) {
        // Eight chords run through the table of four twice: i = 5 takes C again, at beat 40.
        const Chord& c = kChords[static_cast<std::size_t>(i) % kChords.size()];
        const double start = i * kChordBeats * kBeat;
        AddBass(r, c, start);
        AddArpeggio(r, c, start);
        AddDrums(r, start);
    }
    // Synth seeds a layer's noise from its index in voices. Adding the lead last leaves the hats'
    // indexes, and so their sound, unchanged when its notes are edited.
    AddLead(r);
    return r;
}

} // namespace synth
