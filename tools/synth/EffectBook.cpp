// The recipes of the game's sound effects, puzzle and shooter.
#include "tools/synth/EffectBook.h"

#include "tools/synth/Pitch.h"

namespace synth {

namespace {

using W = Waveform;

// A plucked note: a quick attack, a fall of the given length, nothing held.
Envelope Pluck(double decay, double release) { return Envelope{.attack = 0.002, .decay = decay, .sustain = 0.0, .release = release}; }

// A chime note of a jingle: a square for the edge and a sine under it for the body.
void Chime(std::vector<Voice>& out, int note, double start, double gate, double release, double gain) {
    // The fall stretches with the gate, so short and long notes keep a similar shape. With a gate
    // of 0.07 the time constant is 0.12 s, and the level is still about 0.67 when the release
    // begins.
    const Envelope env{.attack = 0.002, .decay = gate + 0.05, .sustain = 0.25, .release = release};
    out.push_back(Voice{.wave = W::Square, .start = start, .gate = gate, .frequency = NoteHz(note),
                        .lowPass = 5000, .gain = 0.35 * gain, .envelope = env});
    // Both voices share start, gate and envelope, so they fade as one note; gain scales the pair
    // and leaves their 0.35 to 0.5 balance alone.
    out.push_back(Voice{.wave = W::Sine, .start = start, .gate = gate, .frequency = NoteHz(note), .gain = 0.5 * gain,
                        .envelope = env});
}

// A soft note: a triangle with its octave faintly above, for friendly jingles.
void Soft(std::vector<Voice>& out, int note, double start, double gate, double release, double gain) {
    // Unlike in Chime, the fall does not depend on the gate, so a longer note sinks closer to the
    // 0.4 sustain before it is let go.
    const Envelope env{.attack = 0.003, .decay = 0.25, .sustain = 0.4, .release = release};
    out.push_back(Voice{.wave = W::Triangle, .start = start, .gate = gate, .frequency = NoteHz(note),
                        .gain = 0.6 * gain, .envelope = env});
    // Twelve semitones up is one octave, at a third of the triangle's gain.
    out.push_back(Voice{.wave = W::Sine, .start = start, .gate = gate, .frequency = NoteHz(note + 12),
                        .gain = 0.2 * gain, .envelope = env});
}

// The tone lasts 0.01 + 0.02 = 0.03 s, the same as its sweep time, and the noise only 0.01 s. Both
// leave plenty of room in the 0.08 s clip.
Recipe Click() {
    return {"click", 0.08, -10.0, false,
            {Voice{.gate = 0.01, .frequency = 2000, .frequencyEnd = 1000, .sweep = 0.03, .envelope = Pluck(0.018, 0.02)},
             Voice{.wave = W::Noise, .gate = 0.005, .highPass = 3000, .gain = 0.3, .envelope = Pluck(0.006, 0.005)}}};
}

// The first note sounds until 0.07 + 0.04 = 0.11 s, so it overlaps the second, which enters at
// 0.07, and no gap is heard. The second ends at 0.07 + 0.12 + 0.25 = 0.44 s, inside the 0.5 s
// clip.
Recipe Coin() {
    Recipe r{"coin", 0.5, -6.0, false, {}};
    Chime(r.voices, 83, 0.0, 0.07, 0.04, 1.0);   // B5
    Chime(r.voices, 88, 0.07, 0.12, 0.25, 1.1);  // up a fourth to E6: the classic bright pick-up
    return r;
}

Recipe HitWall() {
    // A soft body thud: a falling low sine with a puff of dull noise on top.
    return {"hit_wall", 0.22, -4.0, false,
            {Voice{.gate = 0.02, .frequency = 150, .frequencyEnd = 50, .sweep = 0.12, .envelope = Pluck(0.06, 0.15)},
             Voice{.wave = W::Noise, .gate = 0.01, .sweep = 0.05, .lowPass = 900, .lowPassEnd = 200, .gain = 0.6,
                   .envelope = Pluck(0.02, 0.04)},
             Voice{.wave = W::Triangle, .gate = 0.01, .frequency = 300, .frequencyEnd = 120, .sweep = 0.05, .gain = 0.3,
                   .envelope = Pluck(0.02, 0.03)}}};
}

// Three layers end one after another: the noise at 0.1 s, the low thump at 0.13 s and the saw at
// 0.25 s. A longer gate or release on the saw has to stay within the 0.32 s clip.
Recipe CannonShot() {
    return {"cannon_shot", 0.32, -6.0, false,
            {Voice{.wave = W::Saw, .gate = 0.05, .frequency = 1400, .frequencyEnd = 160, .sweep = 0.22, .lowPass = 4000,
                   .lowPassEnd = 800, .gain = 0.7, .envelope = Pluck(0.1, 0.2)},
             Voice{.wave = W::Noise, .gate = 0.02, .sweep = 0.1, .lowPass = 2500, .lowPassEnd = 300, .gain = 0.6,
                   .envelope = Pluck(0.03, 0.08)},
             Voice{.gate = 0.03, .frequency = 220, .frequencyEnd = 70, .sweep = 0.1, .gain = 0.6,
                   .envelope = Pluck(0.06, 0.1)}}};
}

// Noise leads here and the falling low tone supports it at 0.8 gain. The noise tail runs to 0.33 s
// and the tone's to 0.23 s, so the end of the clip is only darkened noise.
Recipe BulletExplode() {
    return {"bullet_explode", 0.42, -5.0, false,
            {Voice{.wave = W::Noise, .gate = 0.03, .sweep = 0.35, .lowPass = 3000, .lowPassEnd = 250,
                   .envelope = Pluck(0.12, 0.3)},
             Voice{.gate = 0.03, .frequency = 110, .frequencyEnd = 40, .sweep = 0.25, .gain = 0.8,
                   .envelope = Pluck(0.1, 0.2)}}};
}

// The second square is five semitones above the first and then 1% sharp, which keeps the two from
// settling into a clean fourth. All four voices are over by 0.11 s.
Recipe SpikeOn() {
    // A metallic "shing": two high inharmonic squares, a hiss and a quick upward flick.
    return {"spike_on", 0.2, -8.0, false,
            {Voice{.wave = W::Square, .gate = 0.01, .frequency = NoteHz(96), .lowPass = 8000, .highPass = 1200,
                   .gain = 0.4, .envelope = Pluck(0.06, 0.1)},
             Voice{.wave = W::Square, .gate = 0.01, .frequency = NoteHz(101) * 1.01, .lowPass = 8000, .highPass = 1200,
                   .gain = 0.3, .envelope = Pluck(0.06, 0.1)},
             Voice{.wave = W::Noise, .gate = 0.02, .highPass = 3000, .gain = 0.5, .envelope = Pluck(0.04, 0.08)},
             Voice{.wave = W::Triangle, .gate = 0.04, .frequency = 900, .frequencyEnd = 1800, .sweep = 0.04,
                   .gain = 0.5, .envelope = Pluck(0.05, 0.05)}}};
}

// The counterpart of SpikeOn: its triangle falls from 1500 to 700 Hz where that one rises from 900
// to 1800, and its peak is 2 dB lower.
Recipe SpikeOff() {
    return {"spike_off", 0.16, -10.0, false,
            {Voice{.wave = W::Triangle, .gate = 0.05, .frequency = 1500, .frequencyEnd = 700, .sweep = 0.1, .gain = 0.8,
                   .envelope = Pluck(0.05, 0.08)},
             Voice{.wave = W::Noise, .gate = 0.02, .lowPass = 6000, .highPass = 2000, .gain = 0.3,
                   .envelope = Pluck(0.03, 0.05)}}};
}

// The envelopes name no sustain, so the default of 0 applies and each flap dies away by itself.
Recipe Bat() {
    // The skull's bounce: two wing flaps of band-limited noise, each with a little squeak.
    Recipe r{"bat", 0.26, -8.0, false, {}};
    // The start time also lowers the pitch of the second squeak: at 0.09 it runs from 2200 - 180 =
    // 2020 Hz to 1500 - 90 = 1410 Hz. Moving a flap in time therefore retunes it too.
    for (double start : {0.0, 0.09}) {
        r.voices.push_back(Voice{.wave = W::Noise, .start = start, .gate = 0.03, .lowPass = 1800, .highPass = 400,
                                 .gain = 0.8, .envelope = Envelope{.attack = 0.004, .decay = 0.03, .release = 0.03}});
        r.voices.push_back(Voice{.start = start, .gate = 0.05, .frequency = 2200 - start * 2000,
                                 .frequencyEnd = 1500 - start * 1000, .vibratoHz = 30, .vibratoCents = 80,
                                 .gain = 0.35, .envelope = Envelope{.attack = 0.003, .decay = 0.04, .release = 0.05}});
    }
    return r;
}

// Boom and rubble share a 0.3 s sweep and end within 0.01 s of each other, at 0.34 and 0.33 s, so
// they are heard as one impact. The growl stops at 0.15 s.
Recipe BigHeadAttack() {
    // The rock head slams down: a deep falling boom, a burst of rubble and a growl underneath.
    return {"big_head_attack", 0.5, -4.0, false,
            {Voice{.gate = 0.04, .frequency = 100, .frequencyEnd = 35, .sweep = 0.3, .envelope = Pluck(0.12, 0.3)},
             Voice{.wave = W::Noise, .gate = 0.03, .sweep = 0.3, .lowPass = 1200, .lowPassEnd = 150, .gain = 0.8,
                   .envelope = Pluck(0.08, 0.3)},
             Voice{.wave = W::Square, .gate = 0.05, .frequency = 55, .lowPass = 300, .gain = 0.4,
                   .envelope = Pluck(0.1, 0.2)}}};
}

// The sustain of 0.3 keeps the rumble going through the gate, where a Pluck would drop away. The
// triangle ends at 0.18 + 0.15 = 0.33 s, close to the 0.35 s limit.
Recipe BigHeadOff() {
    // The rock head grinds back to rest: a short low rumble that rises a little.
    const Envelope env{.attack = 0.005, .decay = 0.2, .sustain = 0.3, .release = 0.15};
    return {"big_head_off", 0.35, -9.0, false,
            {Voice{.wave = W::Noise, .gate = 0.15, .lowPass = 500, .gain = 0.8, .envelope = env},
             Voice{.wave = W::Triangle, .gate = 0.18, .frequency = 80, .frequencyEnd = 110, .gain = 0.6,
                   .envelope = env}}};
}

// Both voices hold a sustain level and fade nearly together, at 0.52 and 0.53 s. With a 0.55 s
// clip there is little room to lengthen either.
Recipe Portal() {
    // A whoosh: noise opening up through a rising low-pass, with a wobbling rising tone inside it.
    return {"portal", 0.55, -6.0, false,
            {Voice{.wave = W::Noise, .gate = 0.3, .sweep = 0.3, .lowPass = 600, .lowPassEnd = 5000, .highPass = 150,
                   .gain = 0.8, .envelope = Envelope{.attack = 0.01, .decay = 0.3, .sustain = 0.5, .release = 0.22}},
             Voice{.gate = 0.35, .frequency = 300, .frequencyEnd = 1200, .sweep = 0.45, .vibratoHz = 9,
                   .vibratoCents = 40, .gain = 0.6,
                   .envelope = Envelope{.attack = 0.008, .decay = 0.3, .sustain = 0.4, .release = 0.18}}}};
}

// The upper tone is 1.5 times the lower, a fifth above it. The attack is cut to 0.0008 s so that
// full level is reached well inside the 0.005 s gate; the clip's sound is over after 0.035 s.
Recipe FillTick() {
    // Plays for every painted cell, so it is the quietest and shortest of all.
    return {"fill_tick", 0.06, -14.0, false,
            {Voice{.gate = 0.005, .frequency = 2600, .envelope = Envelope{.attack = 0.0008, .decay = 0.015, .release = 0.03}},
             Voice{.gate = 0.005, .frequency = 3900, .gain = 0.3,
                   .envelope = Envelope{.attack = 0.0008, .decay = 0.01, .release = 0.02}}}};
}

// The run's notes ring for 0.4 s after their gates, so C5 and E5 are still fading when the chord
// enters at 0.3 s. The chord lasts until 0.3 + 0.6 + 0.35 = 1.25 s of the 1.3 s clip.
Recipe Win() {
    Recipe r{"win", 1.3, -4.0, false, {}};
    const int notes[] = {72, 76, 79};  // C5 E5 G5, then the chord under the top C
    for (int i = 0; i < 3; ++i) {
        Soft(r.voices, notes[i], 0.1 * i, 0.1, 0.4, 1.0);
    }
    Soft(r.voices, 84, 0.3, 0.6, 0.35, 1.2);
    for (int n : notes) {
        // The same three notes return as plain quiet tones, with the gate and release of the top
        // C, so the whole chord lets go together.
        r.voices.push_back(Voice{.start = 0.3, .gate = 0.6, .frequency = NoteHz(n), .gain = 0.25,
                                 .envelope = Envelope{.attack = 0.003, .decay = 0.3, .sustain = 0.4, .release = 0.35}});
    }
    return r;
}

// G4, F#4 and F4 lead to a final E4 that slides down two semitones to D4.
Recipe Lose() {
    // Three falling semitones, then a long drooping note with a sad wobble.
    Recipe r{"lose", 1.1, -5.0, false, {}};
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        // Gate plus release is 0.17 + 0.03 = 0.2 s, exactly the spacing of the notes, so each is
        // silent just as the next begins. Change the spacing and these together.
        const Envelope env{.attack = 0.004, .decay = 0.2, .sustain = 0.5, .release = 0.03};
        r.voices.push_back(Voice{.wave = W::Square, .start = 0.2 * i, .gate = 0.17, .frequency = NoteHz(notes[i]),
                                 .lowPass = 1500, .gain = 0.4, .envelope = env});
        r.voices.push_back(Voice{.wave = W::Triangle, .start = 0.2 * i, .gate = 0.17, .frequency = NoteHz(notes[i]),
                                 .gain = 0.5, .envelope = env});
    }
    // The last note keeps a higher sustain and a slower release than the steps, and ends at 0.6 +
    // 0.3 + 0.15 = 1.05 s.
    const Envelope last{.attack = 0.004, .decay = 0.3, .sustain = 0.6, .release = 0.15};
    r.voices.push_back(Voice{.wave = W::Square, .start = 0.6, .gate = 0.3, .frequency = NoteHz(64),
                             .frequencyEnd = NoteHz(62), .vibratoHz = 6, .vibratoCents = 30, .lowPass = 1500,
                             .gain = 0.4, .envelope = last});
    // Pitch, slide and vibrato match the square above; if they differed, the two layers would
    // drift apart in tune.
    r.voices.push_back(Voice{.wave = W::Triangle, .start = 0.6, .gate = 0.3, .frequency = NoteHz(64),
                             .frequencyEnd = NoteHz(62), .vibratoHz = 6, .vibratoCents = 30, .gain = 0.5,
                             .envelope = last});
    return r;
}

// The saw ends at 0.35 + 0.2 = 0.55 s, after its 0.45 s sweep, so the fall has finished before the
// sound has. The noise marks only the first 0.15 s.
Recipe Death() {
    return {"death", 0.6, -5.0, false,
            {Voice{.wave = W::Saw, .gate = 0.35, .frequency = 800, .frequencyEnd = 110, .sweep = 0.45, .vibratoHz = 12,
                   .vibratoCents = 60, .lowPass = 3000, .lowPassEnd = 600, .gain = 0.6,
                   .envelope = Envelope{.attack = 0.002, .decay = 0.3, .sustain = 0.3, .release = 0.2}},
             Voice{.wave = W::Noise, .gate = 0.05, .lowPass = 2000, .lowPassEnd = 200, .gain = 0.5,
                   .envelope = Pluck(0.06, 0.1)}}};
}

// Built like Coin, but higher and with a longer second note. The noise starts with that note at
// 0.08 s and fades at 0.33 s, before the note's own end at 0.48 s.
Recipe Buy() {
    Recipe r{"buy", 0.55, -6.0, false, {}};
    Chime(r.voices, 88, 0.0, 0.05, 0.05, 1.0);   // E6
    Chime(r.voices, 93, 0.08, 0.15, 0.25, 1.0);  // A6
    r.voices.push_back(Voice{.wave = W::Noise, .start = 0.08, .gate = 0.1, .highPass = 5000, .gain = 0.15,
                             .envelope = Pluck(0.08, 0.15)});  // the till's shimmer
    return r;
}

// G4, C5, G5: up a fourth, then a fifth. The last note is held longest and ends at 0.18 + 0.2 +
// 0.3 = 0.68 s, which nearly fills the 0.7 s clip.
Recipe StartGame() {
    Recipe r{"start_game", 0.7, -6.0, false, {}};
    Soft(r.voices, 67, 0.0, 0.08, 0.1, 1.0);
    Soft(r.voices, 72, 0.09, 0.08, 0.1, 1.0);
    Soft(r.voices, 79, 0.18, 0.2, 0.3, 1.1);
    return r;
}

// Two notes rising a fourth, G5 to C6, with the second longer and louder so that the answer sounds
// settled. It ends at 0.47 s of 0.5.
Recipe RescueYes() {
    Recipe r{"rescue_yes", 0.5, -6.0, false, {}};
    Soft(r.voices, 79, 0.0, 0.08, 0.08, 1.0);
    Soft(r.voices, 84, 0.1, 0.15, 0.22, 1.1);
    return r;
}

// The opposite gesture to RescueYes: E4 falls to C4, lower in pitch and 2 dB quieter. The second
// note ends at 0.44 s, so only 0.01 s of the clip is spare.
Recipe RescueNo() {
    Recipe r{"rescue_no", 0.45, -8.0, false, {}};
    Soft(r.voices, 64, 0.0, 0.1, 0.08, 1.0);
    Soft(r.voices, 60, 0.12, 0.12, 0.2, 1.0);
    return r;
}

// The glide climbs two octaves, 300 to 1200 Hz, and lasts until 0.75 s.
Recipe Revive() {
    Recipe r{"revive", 0.8, -6.0, false,
             {Voice{.gate = 0.5, .frequency = 300, .frequencyEnd = 1200, .vibratoHz = 7, .vibratoCents = 25,
                    .gain = 0.8, .envelope = Envelope{.attack = 0.005, .decay = 0.4, .sustain = 0.6, .release = 0.25}}}};
    const int sparkle[] = {96, 100, 103};
    for (int i = 0; i < 3; ++i) {
        // The C7, E7 and G7 sparkles enter at 0.3, 0.38 and 0.46 s, over the held glide, and the
        // last is gone by 0.62 s.
        r.voices.push_back(Voice{.start = 0.3 + 0.08 * i, .gate = 0.01, .frequency = NoteHz(sparkle[i]), .gain = 0.3,
                                 .envelope = Pluck(0.08, 0.15)});
    }
    return r;
}

// The second voice is double the first at both ends of the sweep, 1000 to 1900 Hz against 500 to
// 950, so it stays an octave above all the way. Change both pairs together.
Recipe Shifter() {
    return {"shifter", 0.16, -8.0, false,
            {Voice{.wave = W::Triangle, .gate = 0.04, .frequency = 500, .frequencyEnd = 950, .sweep = 0.06,
                   .envelope = Pluck(0.06, 0.08)},
             Voice{.gate = 0.04, .frequency = 1000, .frequencyEnd = 1900, .sweep = 0.06, .gain = 0.3,
                   .envelope = Pluck(0.06, 0.08)}}};
}

// At four shots a second they are 0.25 s apart, so a 0.18 s clip finishes before the next one
// starts.
Recipe LaserShot() {
    // The ship fires four times a second, so the laser is short and kept well down.
    return {"laser_shot", 0.18, -10.0, false,
            {Voice{.wave = W::Square, .gate = 0.04, .frequency = 1900, .frequencyEnd = 350, .sweep = 0.14,
                   .lowPass = 7000, .lowPassEnd = 1500, .highPass = 200, .gain = 0.6, .envelope = Pluck(0.06, 0.1)},
             Voice{.gate = 0.04, .frequency = 2400, .frequencyEnd = 600, .sweep = 0.1, .gain = 0.4,
                   .envelope = Pluck(0.05, 0.08)}}};
}

// A longer, deeper relative of BulletExplode, with a bright 0.07 s crack added at the front. The
// main noise lasts until 0.44 s and the low tone until 0.34 s.
Recipe EnemyExplosion() {
    return {"enemy_explosion", 0.55, -5.0, false,
            {Voice{.wave = W::Noise, .gate = 0.04, .sweep = 0.45, .lowPass = 4000, .lowPassEnd = 200,
                   .envelope = Pluck(0.15, 0.4)},
             Voice{.gate = 0.04, .frequency = 130, .frequencyEnd = 35, .sweep = 0.35, .gain = 0.9,
                   .envelope = Pluck(0.12, 0.3)},
             Voice{.wave = W::Noise, .gate = 0.02, .highPass = 3000, .gain = 0.3, .envelope = Pluck(0.03, 0.05)}}};
}

// The fast 30 Hz vibrato, 100 cents or one semitone deep, roughens the falling saw into a buzz.
// The saw ends at 0.3 s, the noise at 0.17 s.
Recipe PlayerHit() {
    return {"player_hit", 0.38, -4.0, false,
            {Voice{.wave = W::Saw, .gate = 0.1, .frequency = 420, .frequencyEnd = 90, .sweep = 0.25, .vibratoHz = 30,
                   .vibratoCents = 100, .lowPass = 2500, .gain = 0.7,
                   .envelope = Envelope{.attack = 0.002, .decay = 0.12, .sustain = 0.2, .release = 0.2}},
             Voice{.wave = W::Noise, .gate = 0.05, .lowPass = 2000, .lowPassEnd = 300, .gain = 0.6,
                   .envelope = Pluck(0.06, 0.12)}}};
}

// Notes start 0.05 s apart but sound for 0.05 + 0.03 = 0.08 s, so the run stays joined.
Recipe PowerUp() {
    Recipe r{"power_up", 0.55, -6.0, false, {}};
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        // The last note is held longer and ends at 0.2 + 0.15 + 0.2 = 0.55 s, exactly the clip
        // length; lengthening it means raising that length too.
        const bool last = i == 4;
        Chime(r.voices, notes[i], 0.05 * i, last ? 0.15 : 0.05, last ? 0.2 : 0.03, 1.0);
    }
    return r;
}

} // namespace

// A recipe reaches Catalogue::All only by being listed here, and the order here is the order
// there. Each call builds the recipes afresh, so callers may move from the result.
std::vector<Recipe> EffectBook::Recipes() {
    return {Click(),     Coin(),      HitWall(),   CannonShot(), BulletExplode(), SpikeOn(),   SpikeOff(),
            Bat(),       BigHeadAttack(), BigHeadOff(), Portal(), FillTick(),     Win(),       Lose(),
            Death(),     Buy(),       StartGame(), RescueYes(),  RescueNo(),      Revive(),    Shifter(),
            LaserShot(), EnemyExplosion(), PlayerHit(), PowerUp()};
}

} // namespace synth
