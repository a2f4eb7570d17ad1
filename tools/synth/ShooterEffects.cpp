// The recipes of the shoot-'em-up's hit, boss explosion, victory and defeat sounds.
#include "tools/synth/ShooterEffects.h"

#include "tools/synth/Pitch.h"

namespace synth {
namespace {

using W = Waveform;

Envelope Pluck(double decay, double release) { return Envelope{.attack = 0.002, .decay = decay, .sustain = 0.0, .release = release}; }

// A bright brass-like note: a saw softened by a low-pass, with a square an octave down for weight.
void Horn(std::vector<Voice>& out, int note, double start, double gate, double gain) {
    const Envelope env{.attack = 0.004, .decay = 0.2, .sustain = 0.55, .release = 0.18};
    out.push_back(Voice{.wave = W::Saw, .start = start, .gate = gate, .frequency = NoteHz(note), .lowPass = 3000,
                        .gain = 0.4 * gain, .envelope = env});
    out.push_back(Voice{.wave = W::Square, .start = start, .gate = gate, .frequency = NoteHz(note - 12),
                        .lowPass = 1800, .gain = 0.2 * gain, .envelope = env});
}

Recipe EnemyHit() {
    // Heard at every hit that does not kill, so a short metallic tick, well down.
    return {"enemy_hit", 0.1, -12.0, false,
            {Voice{.wave = W::Square, .gate = 0.01, .frequency = 1800, .frequencyEnd = 900, .sweep = 0.04,
                   .lowPass = 6000, .gain = 0.5, .envelope = Pluck(0.025, 0.03)},
             Voice{.wave = W::Noise, .gate = 0.008, .highPass = 2500, .gain = 0.4, .envelope = Pluck(0.012, 0.02)}}};
}

Recipe BossExplosion() {
    // A long roar: three staggered noise bursts over a falling sub tone.
    Recipe r{"boss_explosion", 1.4, -4.0, false, {}};
    for (int i = 0; i < 3; ++i) {
        r.voices.push_back(Voice{.wave = W::Noise, .start = 0.16 * i, .gate = 0.05, .sweep = 0.8, .lowPass = 3500,
                                 .lowPassEnd = 150, .gain = 1.0 - 0.2 * i, .envelope = Pluck(0.3, 0.6)});
    }
    r.voices.push_back(Voice{.gate = 0.1, .frequency = 90, .frequencyEnd = 28, .sweep = 0.9, .gain = 0.9,
                             .envelope = Pluck(0.4, 0.6)});
    return r;
}

Recipe ShooterVictory() {
    // A rising fanfare: G4 C5 E5, then a held G5 over the C major chord.
    Recipe r{"shooter_victory", 1.6, -5.0, false, {}};
    const int notes[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) Horn(r.voices, notes[i], 0.12 * i, 0.1, 1.0);
    Horn(r.voices, 79, 0.36, 0.8, 1.1);
    for (int n : {60, 64, 67}) Horn(r.voices, n, 0.36, 0.8, 0.35);
    return r;
}

Recipe ShooterDefeat() {
    // A falling minor line that droops at the end.
    Recipe r{"shooter_defeat", 1.4, -6.0, false, {}};
    const int notes[] = {64, 62, 60};
    for (int i = 0; i < 3; ++i) Horn(r.voices, notes[i], 0.22 * i, 0.18, 0.9);
    r.voices.push_back(Voice{.wave = W::Saw, .start = 0.66, .gate = 0.4, .frequency = NoteHz(59), .frequencyEnd = NoteHz(55),
                             .vibratoHz = 5, .vibratoCents = 25, .lowPass = 2200, .gain = 0.4,
                             .envelope = Envelope{.attack = 0.004, .decay = 0.3, .sustain = 0.6, .release = 0.3}});
    return r;
}

} // namespace

std::vector<Recipe> ShooterEffects::Recipes() { return {EnemyHit(), BossExplosion(), ShooterVictory(), ShooterDefeat()}; }

} // namespace synth
