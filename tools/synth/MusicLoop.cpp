// The recipe of the gentle background music loop.
#include "tools/synth/MusicLoop.h"

#include "tools/synth/Pitch.h"

#include <array>
#include <cmath>

namespace synth {

namespace {

// Seconds per beat: 60 / 90 = 0.667. The recipes below count in beats and multiply by this, so a
// tempo change rescales their start times, but not the envelopes, which are in seconds.
constexpr double kBeat = 60.0 / MusicLoop::kTempo;
constexpr int kChordBeats = 8;  // each chord lasts two bars

// Pitches are note numbers in semitones, as NoteHz takes them.
struct Chord {
    int root;                 // bass note
    std::array<int, 4> tones; // pad voicing, low to high
};

// Am7, Fmaj7, C, G6: a slow, open progression that never pulls hard anywhere, played twice.
constexpr std::array<Chord, 4> kChords{{
    {45, {57, 60, 64, 67}},
    {41, {53, 57, 60, 64}},
    {48, {55, 60, 64, 67}},
    {43, {55, 59, 62, 64}},
}};

// The beat is counted from the start of the loop, not of the chord, so the melody's first note at
// 32 falls on the second pass.
struct Note {
    int pitch;
    double beat;
    double beats;
};

// The melody of the second pass, over the four chords.
constexpr std::array<Note, 16> kMelody{{
    {76, 32, 2}, {74, 34, 1}, {72, 35, 1}, {69, 36, 4},
    {72, 40, 2}, {74, 42, 1}, {76, 43, 1}, {72, 44, 4},
    {79, 48, 2}, {76, 50, 1}, {74, 51, 1}, {76, 52, 4},
    {74, 56, 2}, {71, 58, 1}, {72, 59, 1}, {74, 60, 3},
}};

// There are 1200 cents to an octave. At 5 cents either way a 220 Hz tone becomes about 219.4 and
// 220.6 Hz, which beat a little over once a second.
double Detune(double hz, double cents) { return hz * std::pow(2.0, cents / 1200.0); }

void AddPad(Recipe& r, const Chord& c, double start) {
    const Envelope env{.attack = 0.9, .decay = 2.0, .sustain = 0.7, .release = 1.6};
    for (int tone : c.tones) {
        // Two triangles a few cents apart beat slowly against each other: a warm, moving pad.
        for (double cents : {-5.0, 5.0}) {
            r.voices.push_back(Voice{.wave = Waveform::Triangle, .start = start, .gate = kChordBeats * kBeat,
                                     .frequency = Detune(NoteHz(tone), cents), .lowPass = 1400, .gain = 0.07,
                                     .envelope = env});
        }
    }
}

void AddBass(Recipe& r, const Chord& c, double start) {
    const Envelope env{.attack = 0.01, .decay = 0.6, .sustain = 0.5, .release = 0.2};
    // Offsets and lengths are in beats. The last note stops at 6.5 + 1.3 = 7.8, so the root is let
    // go before the chord changes at 8.
    const double beats[] = {0, 2.5, 4, 6.5};
    const double lengths[] = {2.2, 1.3, 2.2, 1.3};
    for (int i = 0; i < 4; ++i) {
        const double at = start + beats[i] * kBeat;
        const double gate = lengths[i] * kBeat;
        r.voices.push_back(Voice{.start = at, .gate = gate, .frequency = NoteHz(c.root), .lowPass = 600,
                                 .gain = 0.35, .envelope = env});
        r.voices.push_back(Voice{.wave = Waveform::Triangle, .start = at, .gate = gate, .frequency = NoteHz(c.root),
                                 .lowPass = 600, .gain = 0.12, .envelope = env});
    }
}

void AddArpeggio(Recipe& r, const Chord& c, double start, bool secondPass) {
    // Up and down the chord an octave above the pad; the second pass skips about to leave room for the melody.
    constexpr int kUpDown[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    // Both patterns hold indices 0 to 3 only, matching the four tones of a chord.
    constexpr int kSkip[8] = {0, 2, 1, 3, 0, 2, 3, 1};
    const Envelope env{.attack = 0.004, .decay = 0.35, .sustain = 0.0, .release = 0.3};
    // Two notes a beat make 16 per chord, so each eight-step pattern plays twice.
    for (int i = 0; i < 2 * kChordBeats; ++i) {
        const int tone = c.tones[static_cast<std::size_t>(secondPass ? kSkip[i % 8] : kUpDown[i % 8])] + 12;
        r.voices.push_back(Voice{.start = start + i * kBeat / 2, .gate = 0.3, .frequency = NoteHz(tone),
                                 .lowPass = 3500, .gain = secondPass ? 0.08 : 0.11, .envelope = env});
    }
}

void AddShaker(Recipe& r, double start) {
    for (int beat = 0; beat < kChordBeats; ++beat) {
        // The half-beat offset puts every hit between beats, alternately louder and softer.
        r.voices.push_back(Voice{.wave = Waveform::Noise, .start = start + (beat + 0.5) * kBeat, .gate = 0.01,
                                 .highPass = 6000, .gain = beat % 2 == 0 ? 0.05 : 0.035,
                                 .envelope = Envelope{.attack = 0.002, .decay = 0.03, .release = 0.04}});
    }
}

void AddMelody(Recipe& r) {
    const Envelope env{.attack = 0.06, .decay = 0.8, .sustain = 0.6, .release = 0.5};
    for (const Note& n : kMelody) {
        // Trimming 0.05 s separates the notes slightly while the release still overlaps the next
        // one. The final note fades out at about 42.45 s, before the loop ends at 42.67.
        const double gate = n.beats * kBeat - 0.05;
        r.voices.push_back(Voice{.start = n.beat * kBeat, .gate = gate, .frequency = NoteHz(n.pitch), .vibratoHz = 5,
                                 .vibratoCents = 8, .gain = 0.16, .envelope = env});
        r.voices.push_back(Voice{.wave = Waveform::Triangle, .start = n.beat * kBeat, .gate = gate,
                                 .frequency = NoteHz(n.pitch), .lowPass = 2500, .gain = 0.05, .envelope = env});
    }
}

} // namespace

// Lays the accompaniment chord by chord, 64 / 8 = 8 times, then adds the melody once, since its
// beats already span the loop.
Recipe MusicLoop::Compose() {
    Recipe r{"music_loop", kBeats * kBeat, -6.0, true, {}};
    const int chords = kBeats / kChordBeats;
    for (int i = 0; i < chords; ++i) {
        // The index wraps, so chords 4 to 7 repeat 0 to 3.
        const Chord& c = kChords[static_cast<std::size_t>(i) % kChords.size()];
        const double start = i * kChordBeats * kBeat;
        AddPad(r, c, start);
        AddBass(r, c, start);
        // From i = 4, beat 32, the sparser pattern takes over, just as the melody enters.
        AddArpeggio(r, c, start, i >= chords / 2);
        AddShaker(r, start);
    }
    AddMelody(r);
    return r;
}

} // namespace synth
