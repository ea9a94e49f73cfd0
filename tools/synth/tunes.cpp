/*
 * Holds the tunes as data: each function outside the unnamed namespace returns a Tune with its
 * tempo, tracks, drums and form, and renders no sound itself. The instrument functions supply the
 * tracks' voices, and the writing helpers return strings in the note syntax that parseNotes reads.
 * Lines and patterns are matched to tracks and drums by position alone, so adding or moving a
 * track means changing the sections' lists as well, with "" holding the place of one that rests.
 * The text is checked only when renderTune parses it: a bar of the wrong length compiles and then
 * fails there.
 */
#include "tools/synth/tunes.h"

#include <string>
#include <string_view>
#include <vector>

namespace synth {
namespace {

// ---- Instruments ---------------------------------------------------------

// A soft square-ish chip lead with a late, shallow vibrato.
Instrument chipLead(double duty) {
    // Only the duty differs between callers: 0.25 for the shop and home leads, 0.5 for the outing
    // and closet leads, 0.125 for the outing tune's second pulse. Fields left out keep
    // Instrument's defaults, and designated initialisers must follow the order in which the struct
    // declares its members.
    return {.wave = Wave::Pulse,
            .duty = duty,
            .envelope = {.attack = 0.006, .decay = 0.3, .sustain = 0.55, .release = 0.08},
            .vibratoDepth = 0.12,
            .vibratoRate = 5.5,
            .vibratoDelay = 0.18,
            .lowpassHz = 4200.0};
}

// A round, flute-like lead for the quiet tunes.
Instrument softLead() {
    // The attack is more than six times chipLead's (0.04 against 0.006) and the release nearly
    // four times as long (0.3 against 0.08), for a gentler start and a longer tail. An FM ratio of
    // 1 keeps the overtones harmonic.
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.04, .decay = 0.6, .sustain = 0.65, .release = 0.3},
            .fmRatio = 1.0,
            .fmIndex = 0.7,
            .fmDecay = 0.5,
            .vibratoDepth = 0.1,
            .vibratoRate = 5.0,
            .vibratoDelay = 0.3};
}

// The FM decay (0.3) is a quarter of the envelope's (1.2), so the bright overtones of the strike
// fade well before the note does. Sustain 0.2 leaves a quiet body under held chords.
Instrument electricPiano() {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.004, .decay = 1.2, .sustain = 0.2, .release = 0.3},
            .fmRatio = 1.0,
            .fmIndex = 1.5,
            .fmDecay = 0.3};
}

// Inharmonic FM: glockenspiel and music box.
Instrument bell(double decay) {
    // Sustain is 0, so `decay` bounds how long a note sounds, however long it is written. Callers
    // pass from 0.5 (home and closet) to 1.4 (the 84 bpm waltz).
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.002, .decay = decay, .sustain = 0.0, .release = 0.3},
            .fmRatio = 3.5,
            .fmIndex = 1.1,
            .fmDecay = 0.18};
}

// Struck like the bell, with no sustain, but the whole-number ratio of 4 keeps the overtones in
// tune, and they fade in a tenth of the note's decay (0.04 against 0.4).
Instrument marimba() {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.002, .decay = 0.4, .sustain = 0.0, .release = 0.08},
            .fmRatio = 4.0,
            .fmIndex = 0.9,
            .fmDecay = 0.04};
}

// The slow attack asks for long notes: the pad lines below hold one or two chords a bar, and a run
// of eighths would be released while still fading in.
Instrument pad() {
    return {.wave = Wave::Saw,
            .envelope = {.attack = 0.5, .decay = 1.0, .sustain = 0.8, .release = 0.5},
            .detuneCents = 9.0,
            .lowpassHz = 1100.0};
}

// With a steady sustain and a release of only 0.06, a note ends almost with its key, so the
// track's gate (0.7 to 0.85 in the tunes below) shapes the rhythm.
Instrument triangleBass() {
    return {.wave = Wave::Triangle,
            .envelope = {.attack = 0.005, .decay = 0.4, .sustain = 0.7, .release = 0.06},
            .lowpassHz = 2000.0};
}

// The bass of the two tunes without drums. The short FM burst (0.12) marks the start of each note,
// which a plain sine would leave soft.
Instrument sineBass() {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.015, .decay = 1.5, .sustain = 0.5, .release = 0.25},
            .fmRatio = 1.0,
            .fmIndex = 0.8,
            .fmDecay = 0.12};
}

// A square wave (duty 0.5) like the leads it plays under, but cut at 900 where chipLead is cut at
// 4200, which keeps the two apart.
Instrument chipBass() {
    return {.wave = Wave::Pulse,
            .duty = 0.5,
            .envelope = {.attack = 0.004, .decay = 0.25, .sustain = 0.6, .release = 0.05},
            .lowpassHz = 900.0};
}

Instrument pluck() {
    return {.wave = Wave::Pulse,
            .duty = 0.3,
            .envelope = {.attack = 0.003, .decay = 0.22, .sustain = 0.0, .release = 0.05},
            .lowpassHz = 2200.0};
}

// ---- Writing helpers -----------------------------------------------------

// `bar` written `count` times, with bar lines between.
std::string repeat(std::string_view bar, int count) {
    // No bar line goes before the first copy or after the last, so the caller adds its own before
    // a closing bar: seven copies plus a fill make outingTune's eight-bar snare lines. A count of
    // 0 gives an empty string, which renderTune takes as a rest.
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            out += " | ";
        }
        out += bar;
    }
    return out;
}

// A chord on every off-beat eighth, `beats` beats long.
std::string offbeats(std::string_view chord, int beats) {
    // A beat takes 4 steps, so 4 beats fill a 16-step bar and 2 leave room for a second chord or
    // "r:8". The trailing space lets calls be joined directly or followed by "| ", and both
    // lengths are written out, so nothing depends on the text before.
    std::string out;
    for (int i = 0; i < beats; ++i) {
        out += "r:2 ";
        out += chord;
        out += ":2 ";
    }
    return out;
}

// One bar of a broken chord in eighths: low, high, middle, high, twice.
std::string broken(std::string_view low, std::string_view middle, std::string_view high) {
    // Only the first note carries ":2" and the other three inherit it, which makes 8 steps,
    // doubled to 16 below. "C4", "E4", "G4" gives C4 G4 E4 G4 and the same again. That fits four
    // beats, not the 12-step bars of endingTune.
    std::string once = std::string(low) + ":2 " + std::string(high) + " " + std::string(middle) + " " +
                       std::string(high) + " ";
    return once + once;
}

// One bar of a bouncing bass in eighths: root, rest, fifth, rest, root, rest,
// fifth, third.
std::string bounce(std::string_view root, std::string_view fifth, std::string_view third) {
    const std::string r(root);
    const std::string f(fifth);
    // The " r " inside the quotes is a rest, while the variable r holds the root. Eight tokens of
    // 2 steps fill a 16-step bar, and the first needs its ":2" because the bar before may have
    // ended on another length. The last note need not be a third: bounce("F2", "C3", "C3") ends on
    // the fifth again.
    return r + ":2 r " + f + " r " + r + " r " + f + " " + std::string(third) + " ";
}

// `line` with its last bar replaced by `bar`: the same phrase ending in a
// pickup into the next section instead of a rest.
std::string withLastBar(std::string_view line, std::string_view bar) {
    // The cut falls just after the last '|', so `line` must not end with one, or the new bar would
    // be added instead of replacing the old. A line with no bar line is replaced whole. `bar` must
    // fill a full bar and open with its own length, since it would otherwise inherit the one
    // before.
    const std::size_t last = line.rfind('|');
    return std::string(line.substr(0, last == std::string_view::npos ? 0 : last + 1)) + " " +
           std::string(bar);
}

// stepsPerBeat stays at Tune's default of 4, on which the 16-step bars of the helpers rely. Four
// beats then make 16 steps a bar and three make 12.
Tune tempo(double bpm, int beatsPerBar, double swing) {
    Tune t;
    t.bpm = bpm;
    t.beatsPerBar = beatsPerBar;
    t.swing = swing;
    return t;
}

}  // namespace

// Coin shop and gallery, F major, swung. A: the bouncy tune; A2 adds a soft
// counter line and the open hat; B moves to B-flat and D minor with a new
// tune; the bridge drops to bells and shaker; A3 is A a tone higher with the
// bell doubling the lead; the turnaround (Gm7, C7) walks back to F.
Tune shopTune() {
    // The form adds up to 38 bars, about 72.4 s at 126 bpm. A step lasts about 0.119 s, so a swing
    // of 0.3 delays the second eighth of each beat by some 36 ms.
    Tune t = tempo(126.0, 4, 0.3);
    // The sections' lines follow this order: lead, bass, marimba chords, bell, counter line. The
    // lead's notes start on even steps, so the first repeat of its 3-step echo falls between them.
    t.tracks = {
        {.instrument = chipLead(0.25),
         .volume = 0.30,
         .gate = 0.55,
         .pan = -0.15,
         .echoSteps = 3.0,
         .echoFeedback = 0.2,
         .echoMix = 0.18,
         .room = 0.15},
        {.instrument = triangleBass(), .volume = 0.55, .gate = 0.7, .room = 0.0},
        {.instrument = marimba(), .volume = 0.16, .gate = 0.5, .pan = 0.35, .room = 0.2},
        {.instrument = bell(0.6),
         .volume = 0.14,
         .gate = 0.8,
         .pan = -0.45,
         .echoSteps = 6.0,
         .echoFeedback = 0.25,
         .echoMix = 0.2,
         .room = 0.35},
        {.instrument = softLead(), .volume = 0.16, .gate = 0.9, .pan = 0.45, .room = 0.3},
    };
    t.drums = {{.drum = Drum::Kick, .volume = 0.6, .room = 0.0},
               {.drum = Drum::Clap, .volume = 0.35, .pan = 0.1, .room = 0.25},
               {.drum = Drum::HatClosed, .volume = 0.4, .pan = 0.3},
               {.drum = Drum::Shaker, .volume = 0.3, .pan = -0.3},
               {.drum = Drum::HatOpen, .volume = 0.25, .pan = 0.3}};
    t.roomSize = 0.4;
    t.roomMix = 0.18;

    // Bar 1 is six notes of 2 steps, five of them by inheritance, and F5:4, which makes 16. The
    // last bar ends in r:4, the gap that A2 fills with a pickup.
    const std::string lead =
        "C5:2 F5 A5 F5 C6 A5 F5:4 | D5:2 F5 A5 D6 C6 A5 F5:4 | G5:2 Bb5 D6 Bb5 C6 E5 G5 Bb5 | "
        "A5:4 C6:2 A5 F5:4 r:4 | D5:2 F5 Bb5 F5 D6 Bb5 F5:4 | E5:2 G5 C6 G5 E6 C6 G5:4 | "
        "Bb5:2 A5 G5 F5 E5 G5 Bb5 E6 | F6:2 C6 A5 C6 F5:4 r:4";
    const std::string bass = bounce("F2", "C3", "A2") + "| " + bounce("D2", "A2", "F2") + "| " +
                             bounce("G2", "D3", "E2") + "| " + bounce("F2", "C3", "C3") + "| " +
                             bounce("Bb2", "F2", "D2") + "| " + bounce("C3", "G2", "E2") + "| " +
                             bounce("G2", "D3", "G2") + "| F2:2 r C3 r F2:4 r:4";
    const std::string comp = offbeats("F4+A4+C5", 4) + "| " + offbeats("F4+A4+D5", 4) + "| " +
                             offbeats("G4+Bb4+D5", 2) + offbeats("E4+G4+Bb4", 2) + "| " +
                             offbeats("F4+A4+C5", 4) + "| " + offbeats("F4+Bb4+D5", 4) + "| " +
                             offbeats("E4+G4+C5", 4) + "| " + offbeats("G4+Bb4+D5", 2) +
                             offbeats("E4+G4+Bb4", 2) + "| " + offbeats("F4+A4+C5", 2) + "r:8";
    const std::string counter =
        "F4:8 A4:8 | F4:8 A4:8 | G4:8 E4:8 | F4:8 A4:8 | F4:8 D4:8 | E4:8 G4:8 | "
        "G4:8 E4:8 | F4:8 r:8";
    const std::vector<std::string> groove = {"x.......x.......", "....x.......x...", "..x...x...x...x.",
                                             "o.o.o.o.o.o.o.o."};
    // A copy, so section A keeps the plain kick. The kick gains a hit on step 14, and the added
    // pattern puts the open hat on the same step; it has to be the fifth because the open hat is
    // the fifth drum.
    std::vector<std::string> fuller = groove;
    fuller[0] = "x.......x.....x.";
    fuller.push_back("..............o.");

    t.form.push_back({.name = "A", .bars = 8, .lines = {lead, bass, comp}, .patterns = groove});
    // The empty fourth line keeps the bell silent and the counter line in fifth place, on
    // softLead. The pickups lead into B: the lead climbs A5, C6 to its opening D6, and the bass
    // steps from A2 to Bb2.
    t.form.push_back({.name = "A2",
                      .bars = 8,
                      .lines = {withLastBar(lead, "F6:2 C6 A5 C6 F5:4 A5:2 C6:2"),
                                withLastBar(bass, "F2:2 r C3 r F2:4 A2:4"), comp, "", counter},
                      .patterns = fuller});
    // Bar 7 changes chord halfway, so the marimba part joins two 2-beat offbeats calls and the
    // counter line has two 8-step notes, A4 and Bb4, while the bass reaches Bb2 only on its last
    // eighth.
    t.form.push_back(
        {.name = "B",
         .bars = 8,
         .lines = {"D6:4 C6:2 Bb5 F5:4 D5:4 | E5:2 G5 C6 E6 D6:4 C6:4 | C6:2 A5 E5 A5 C6:4 E6:2 C6 | "
                   "D6:6 A5:2 F5:8 | Bb5:2 D6 G6 D6 Bb5:4 G5:4 | C6:2 E6 G6 E6 C6 Bb5 G5 E5 | "
                   "F5:2 A5 C6 F6 D6:2 C6 Bb5 D6 | C6:8 E5:4 G5:4",
                   bounce("Bb2", "F2", "D2") + "| " + bounce("C3", "G2", "E2") + "| " +
                       bounce("A2", "E2", "C3") + "| " + bounce("D2", "A2", "F2") + "| " +
                       bounce("G2", "D3", "Bb2") + "| " + bounce("C3", "G2", "E2") + "| " +
                       bounce("F2", "C3", "Bb2") + "| " + bounce("C3", "G2", "E2"),
                   offbeats("F4+Bb4+D5", 4) + "| " + offbeats("E4+G4+C5", 4) + "| " +
                       offbeats("E4+A4+C5", 4) + "| " + offbeats("F4+A4+D5", 4) + "| " +
                       offbeats("G4+Bb4+D5", 4) + "| " + offbeats("E4+G4+Bb4", 4) + "| " +
                       offbeats("F4+A4+C5", 2) + offbeats("F4+Bb4+D5", 2) + "| " + offbeats("E4+G4+Bb4", 4),
                   "", "D4:16 | E4:16 | E4:16 | F4:16 | G4:16 | G4:16 | A4:8 Bb4:8 | G4:16"},
         .patterns = {"x.....x.x.......", "....x.......x...", "..x...x...x...x.", "o.o.o.o.o.o.o.o.",
                      "..............o."}});
    // The lead rests while bass and marimba play on under the bells. The two empty patterns hold
    // the places of clap and closed hat so that the shaker stays fourth; the open hat, left off
    // the end, rests as well.
    t.form.push_back({.name = "bridge",
                      .bars = 4,
                      .lines = {"",
                                bounce("Bb2", "F2", "D2") + "| " + bounce("A2", "E2", "C3") + "| " +
                                    bounce("G2", "D3", "Bb2") + "| " + bounce("C3", "G2", "E2"),
                                offbeats("F4+Bb4+D5", 4) + "| " + offbeats("E4+A4+C5", 4) + "| " +
                                    offbeats("G4+Bb4+D5", 4) + "| " + offbeats("E4+G4+Bb4", 4),
                                "D6:4 F6:4 D6:4 Bb5:4 | C6:4 E6:4 C6:4 A5:4 | Bb5:4 D6:4 G5:4 Bb5:4 | "
                                "C6:4 E6:4 G6:4 Bb6:4"},
                      .patterns = {"x...............", "", "", "o.o.o.o.o.o.o.o."}});
    // The section's transpose lifts all four lines by 2 semitones, from F to G, so the same
    // strings serve again. The second `lead` is the bell's line.
    t.form.push_back(
        {.name = "A3", .bars = 8, .lines = {lead, bass, comp, lead}, .patterns = fuller, .transpose = 2});
    // The clap writes out both bars because the second holds a fill that ends in two accents; its
    // 32 steps fit the section once, while the one-bar patterns beside it run twice.
    t.form.push_back({.name = "turnaround",
                      .bars = 2,
                      .lines = {"Bb5:2 A5 G5 F5 G5 A5 Bb5 C6 | E6:2 C6 Bb5 G5 E5:4 C5:4",
                                bounce("G2", "D3", "Bb2") + "| C3:2 r G2 r C3:4 E2:2 G2:2",
                                offbeats("F4+G4+Bb4", 4) + "| " + offbeats("E4+G4+Bb4", 4)},
                      .patterns = {"x.......x.......", "....x.......x... | ....x...x.x.xxXX",
                                   "..x...x...x...x.", "o.o.o.o.o.o.o.o."}});
    return t;
}

// Prologue and story scenes, C major: gentle piano and a soft lead. A2 adds
// bells and a pad under A; B turns to A minor; the bridge leaves the piano and
// the bells alone; the turnaround (F, G) leads home.
Tune storyTune() {
    // 30 bars of 4 beats at 100 bpm make 72 s. t.drums stays empty, so the sections' patterns must
    // be empty too: renderTune refuses a section with more patterns than the tune has drums.
    Tune t = tempo(100.0, 4, 0.0);
    t.tracks = {
        {.instrument = softLead(),
         .volume = 0.32,
         .gate = 0.92,
         .pan = 0.1,
         .echoSteps = 3.0,
         .echoFeedback = 0.3,
         .echoMix = 0.3,
         .room = 0.3},
        {.instrument = electricPiano(), .volume = 0.2, .gate = 0.9, .pan = -0.3, .room = 0.3},
        {.instrument = sineBass(), .volume = 0.4, .gate = 0.95, .room = 0.05},
        {.instrument = pad(), .volume = 0.1, .gate = 0.95, .pan = 0.3, .room = 0.5},
        {.instrument = bell(1.2),
         .volume = 0.12,
         .gate = 0.9,
         .pan = 0.45,
         .echoSteps = 6.0,
         .echoFeedback = 0.3,
         .echoMix = 0.3,
         .room = 0.4},
    };
    t.roomSize = 0.7;
    t.roomMix = 0.25;

    const std::string lead =
        "E5:6 D5:2 C5:4 G4:4 | D5:6 E5:2 D5:4 B4:4 | C5:4 E5:4 A5:6 G5:2 | "
        "F5:6 E5:2 C5:8 | E5:4 G5:4 C6:6 B5:2 | B5:4 A5:2 G5:2 D5:8 | "
        "A5:4 G5:2 F5:2 E5:4 C5:4 | D5:12 r:4";
    // broken fills a whole bar, so the last one is written by hand: four notes of 2 steps, then
    // r:8, which leaves air before the next section.
    const std::string piano = broken("C4", "E4", "G4") + "| " + broken("B3", "D4", "G4") + "| " +
                              broken("A3", "C4", "E4") + "| " + broken("F3", "A3", "C4") + "| " +
                              broken("C4", "E4", "G4") + "| " + broken("G3", "B3", "D4") + "| " +
                              broken("F3", "A3", "C4") + "| G3:2 D4 B3 D4 r:8";
    const std::string bass = "C3:16 | B2:16 | A2:16 | F2:16 | C3:16 | G2:16 | F2:16 | G2:12 r:4";
    const std::string pads =
        "E3+G3+C4:16 | D3+G3+B3:16 | E3+A3+C4:16 | F3+A3+C4:16 | E3+G3+C4:16 | "
        "D3+G3+B3:16 | F3+A3+C4:16 | D3+G3+B3:16";
    const std::string bells =
        "G5:8 E5:8 | G5:8 D5:8 | E5:8 C5:8 | A4:8 C5:8 | G5:8 E5:8 | D5:8 B4:8 | "
        "C5:8 A4:8 | B4:8 D5:8";

    t.form.push_back({.name = "A", .bars = 8, .lines = {lead, piano, bass}, .patterns = {}});
    // Lead and bass give up their closing rests for a pickup: E5 and G5 rise to B's opening A5,
    // and B2 falls to A2.
    t.form.push_back(
        {.name = "A2",
         .bars = 8,
         .lines = {withLastBar(lead, "D5:12 E5:2 G5:2"), piano, withLastBar(bass, "G2:12 B2:4"), pads, bells},
         .patterns = {}});
    // Piano, bass and pad spell the same chords bar by bar, starting on A minor (A3 C4 E4 over
    // A2), so a chord changed in one has to change in all three. The last bar adds an F to the G
    // chord in both piano and pad.
    t.form.push_back(
        {.name = "B",
         .bars = 8,
         .lines = {"A5:6 G5:2 E5:4 C5:4 | F5:6 E5:2 C5:8 | E5:4 G5:4 C6:4 B5:2 A5:2 | B5:8 G5:8 | "
                   "C6:6 B5:2 A5:4 E5:4 | G5:6 E5:2 B4:8 | A4:4 C5:4 F5:4 A5:4 | G5:12 r:4",
                   broken("A3", "C4", "E4") + "| " + broken("F3", "A3", "C4") + "| " +
                       broken("C4", "E4", "G4") + "| " + broken("B3", "D4", "G4") + "| " +
                       broken("A3", "C4", "E4") + "| " + broken("G3", "B3", "E4") + "| " +
                       broken("F3", "A3", "C4") + "| " + broken("G3", "B3", "F4"),
                   "A2:16 | F2:16 | C3:16 | G2:16 | A2:16 | E2:16 | F2:16 | G2:16",
                   "A3+C4+E4:16 | F3+A3+C4:16 | E3+G3+C4:16 | D3+G3+B3:16 | A3+C4+E4:16 | G3+B3+E4:16 | "
                   "F3+A3+C4:16 | F3+G3+B3:16"},
         .patterns = {}});
    // Only the lead rests here. The bells have the melody as the fifth line, so the pad's line
    // before it must stay, if only as "", or the bell notes would go to the pad.
    t.form.push_back(
        {.name = "bridge",
         .bars = 4,
         .lines = {"",
                   broken("F3", "A3", "C4") + "| " + broken("E3", "G3", "B3") + "| " +
                       broken("D3", "F3", "A3") + "| " + broken("G3", "B3", "D4"),
                   "F2:16 | E2:16 | D2:16 | G2:16", "F3+A3+C4:16 | E3+G3+B3:16 | D3+F3+A3:16 | D3+G3+B3:16",
                   "A5:4 C6:4 F5:8 | G5:4 B5:4 E5:8 | F5:4 A5:4 D5:8 | G5:4 B5:4 D6:8"},
         .patterns = {}});
    t.form.push_back({.name = "turnaround",
                      .bars = 2,
                      .lines = {"F5:4 E5:4 D5:4 C5:4 | B4:8 D5:8",
                                broken("F3", "A3", "C4") + "| " + broken("G3", "B3", "F4"), "F2:16 | G2:16",
                                "F3+A3+C4:16 | F3+G3+B3:16"},
                      .patterns = {}});
    return t;
}

// Home, splash and loading, G major: bright and cosy. A2 adds a glockenspiel
// an octave above the lead; B goes to C and E minor with a new tune; the
// bridge is bells over the bass with only the shaker; A3 is A a tone higher;
// the turnaround (Am7, D7) brings it back to G.
Tune homeTune() {
    // The form adds up to 38 bars, about 81.4 s at 112 bpm. The swing is slight: a tenth of a
    // 0.134 s step, some 13 ms.
    Tune t = tempo(112.0, 4, 0.1);
    // Order of the lines: lead, bass, electric piano, bell. The bell's transpose of 12 raises
    // whatever its line says, so A2 can hand it the lead's own string, and the bridge's B4 sounds
    // as B5.
    t.tracks = {
        {.instrument = chipLead(0.25),
         .volume = 0.28,
         .gate = 0.8,
         .pan = -0.1,
         .echoSteps = 3.0,
         .echoFeedback = 0.25,
         .echoMix = 0.2,
         .room = 0.15},
        {.instrument = triangleBass(), .volume = 0.5, .gate = 0.75, .room = 0.0},
        {.instrument = electricPiano(), .volume = 0.12, .gate = 0.5, .pan = 0.45, .room = 0.3},
        {.instrument = bell(0.5),
         .volume = 0.1,
         .gate = 0.8,
         .transpose = 12,
         .pan = 0.4,
         .echoSteps = 6.0,
         .echoFeedback = 0.2,
         .echoMix = 0.2,
         .room = 0.35},
    };
    t.drums = {{.drum = Drum::Kick, .volume = 0.45, .room = 0.0},
               {.drum = Drum::Rim, .volume = 0.3, .pan = 0.2, .room = 0.2},
               {.drum = Drum::Shaker, .volume = 0.45, .pan = -0.45}};
    t.roomSize = 0.45;
    t.roomMix = 0.18;

    // In bar 3, E5:3 and D5:1 make a dotted pair and the closing E5 takes its length from G5:4
    // before it: 3 + 1 + 2 + 2 + 4 + 4 = 16.
    const std::string lead =
        "B4:2 D5 G5:4 F#5:2 E5 D5:4 | D5:2 F#5 B5:4 A5:2 F#5 D5:4 | "
        "E5:3 D5:1 C5:2 E5 G5:4 E5 | F#5:2 E5 D5 E5 F#5:4 A5 | "
        "G5:4 B5:2 A5 G5 F#5 E5:4 | E5:2 G5 C6:4 B5:2 A5 G5:4 | "
        "A5:2 G5 E5 C5 F#5 A5 G5 F#5 | G5:6 D5:2 B4:4 r:4";
    const std::string bass =
        "G2:4 D3:2 G2:2 B2:4 D3:4 | B2:4 F#3:2 B2:2 D3:4 F#3:4 | "
        "C3:4 G3:2 C3:2 E3:4 G3:4 | D3:4 A3:2 D3:2 F#3:4 A3:4 | "
        "E3:4 B3:2 E3:2 G3:4 B3:4 | C3:4 G3:2 C3:2 E3:4 G3:4 | "
        "A2:4 E3:4 D3:4 A2:4 | G2:4 D3:4 G2:4 r:4";
    // The chords sit on beats 2 and 4, steps 4 and 12, where the rim also plays in A. At this
    // track's gate of 0.5 a 4-step chord is held for 2 steps, so it comes out as a short stab.
    const std::string keys =
        "r:4 B3+D4+G4:4 r:4 B3+D4+G4:4 | r:4 B3+D4+F#4:4 r:4 B3+D4+F#4:4 | "
        "r:4 C4+E4+G4:4 r:4 C4+E4+G4:4 | r:4 D4+F#4+A4:4 r:4 C4+D4+F#4:4 | "
        "r:4 B3+E4+G4:4 r:4 B3+E4+G4:4 | r:4 C4+E4+G4:4 r:4 C4+E4+A4:4 | "
        "r:4 C4+E4+A4:4 r:4 C4+D4+F#4:4 | r:4 B3+D4+G4:4 r:8";
    const std::vector<std::string> groove = {"x.......x.......", "....x.......x...", "o.o.o.x.o.o.o.x."};

    t.form.push_back({.name = "A", .bars = 8, .lines = {lead, bass, keys}, .patterns = groove});
    // The bell gets the plain `lead`, without the pickup, so it rests on the last beat while the
    // lead walks C5, D5 up to B's E5. The bass goes from B2 to C3.
    t.form.push_back({.name = "A2",
                      .bars = 8,
                      .lines = {withLastBar(lead, "G5:6 D5:2 B4:4 C5:2 D5:2"),
                                withLastBar(bass, "G2:4 D3:4 G2:4 B2:4"), keys, lead},
                      .patterns = {"x.......x.....x.", "....x.......x...", "o.o.o.x.o.o.o.x."}});
    // Bar 7 holds two chords, G and C, so the bass plays B2 D3 and then C3 E3, and the keys change
    // at beat 4.
    t.form.push_back(
        {.name = "B",
         .bars = 8,
         .lines =
             {"E5:4 G5:4 C6:6 B5:2 | A5:4 F#5:4 D5:8 | D5:2 F#5 B5:4 A5:2 F#5 D5:4 | E5:4 G5:2 B5 E6:8 | "
              "C6:4 B5:2 A5 E5:4 C5:4 | D5:2 F#5 A5 D6 C6:4 A5:4 | B5:4 G5:4 C6:4 E6:4 | D6:8 C6:4 A5:4",
              "C3:4 G3:2 C3:2 E3:4 G3:4 | D3:4 A3:2 D3:2 F#3:4 A3:4 | B2:4 F#3:2 B2:2 D3:4 F#3:4 | "
              "E3:4 B3:2 E3:2 G3:4 B3:4 | A2:4 E3:2 A2:2 C3:4 E3:4 | D3:4 A3:2 D3:2 F#3:4 A3:4 | "
              "B2:4 D3:4 C3:4 E3:4 | D3:4 A2:4 D3:4 F#3:4",
              "r:4 C4+E4+G4:4 r:4 C4+E4+G4:4 | r:4 D4+F#4+A4:4 r:4 D4+F#4+A4:4 | "
              "r:4 B3+D4+F#4:4 r:4 B3+D4+F#4:4 | r:4 B3+E4+G4:4 r:4 B3+E4+G4:4 | "
              "r:4 C4+E4+A4:4 r:4 C4+E4+A4:4 | r:4 D4+F#4+A4:4 r:4 C4+D4+F#4:4 | "
              "r:4 B3+D4+G4:4 r:4 C4+E4+G4:4 | r:4 C4+D4+F#4:4 r:4 C4+D4+F#4+A4:4"},
         .patterns = {"x.......x.......", "....x.......x...", "o.o.o.o.o.o.o.x."}});
    t.form.push_back(
        {.name = "bridge",
         .bars = 4,
         .lines = {"",
                   "E3:4 B3:2 E3:2 G3:4 B3:4 | C3:4 G3:2 C3:2 E3:4 G3:4 | A2:4 E3:2 A2:2 C3:4 E3:4 | "
                   "D3:4 A3:2 D3:2 F#3:4 A3:4",
                   "r:4 B3+E4+G4:4 r:4 B3+E4+G4:4 | r:4 C4+E4+G4:4 r:4 C4+E4+G4:4 | "
                   "r:4 C4+E4+A4:4 r:4 C4+E4+A4:4 | r:4 C4+D4+F#4:4 r:4 C4+D4+F#4:4",
                   "B4:4 G4:4 E4:8 | C5:4 G4:4 E4:8 | A4:4 C5:4 E5:4 C5:4 | D5:4 A4:4 F#4:8"},
         .patterns = {"", "", "o.o.o.x.o.o.o.x."}});
    t.form.push_back(
        {.name = "A3", .bars = 8, .lines = {lead, bass, keys}, .patterns = groove, .transpose = 2});
    // The lead runs down in eighths from C6 to C5. The rim's second bar is a fill with hits on the
    // last four steps in a row, so its pattern is written for both bars.
    t.form.push_back(
        {.name = "turnaround",
         .bars = 2,
         .lines = {"C6:2 B5 A5 G5 F#5 E5 D5 C5 | B4:4 A4:4 D5:8",
                   "A2:4 E3:4 A2:4 C3:4 | D3:4 A2:4 D3:4 F#3:4",
                   "r:4 A3+C4+E4+G4:4 r:4 A3+C4+E4+G4:4 | r:4 C4+D4+F#4:4 r:4 C4+D4+F#4+A4:4"},
         .patterns = {"x.......x.......", "....x.......x... | ....x...x.x.xxxx", "o.o.o.x.o.o.o.x."}});
    return t;
}

// Chapter stories, A major: warm bells over a pad. A2 adds marimba arpeggios;
// B opens on D with a new tune; the bridge gives the soft lead a phrase of
// its own; the turnaround (D, E7) leads back to A.
Tune chapterTune() {
    Tune t = tempo(108.0, 4, 0.0);
    // Order of the lines: bell, soft lead, pad, bass, marimba. The soft lead's transpose of -12
    // lets it share the bell's string and sound an octave below it.
    t.tracks = {
        {.instrument = bell(0.9),
         .volume = 0.3,
         .gate = 0.9,
         .pan = -0.2,
         .echoSteps = 6.0,
         .echoFeedback = 0.25,
         .echoMix = 0.25,
         .room = 0.3},
        {.instrument = softLead(), .volume = 0.12, .gate = 0.9, .transpose = -12, .pan = 0.25, .room = 0.3},
        {.instrument = pad(), .volume = 0.14, .gate = 0.95, .room = 0.5},
        {.instrument = triangleBass(), .volume = 0.45, .gate = 0.85, .room = 0.0},
        {.instrument = marimba(), .volume = 0.12, .gate = 0.6, .pan = 0.45, .room = 0.3},
    };
    t.drums = {{.drum = Drum::Kick, .volume = 0.4, .room = 0.0},
               {.drum = Drum::Shaker, .volume = 0.35, .pan = 0.3},
               {.drum = Drum::Rim, .volume = 0.2, .pan = -0.25, .room = 0.3}};
    t.roomSize = 0.6;
    t.roomMix = 0.22;

    const std::string tune =
        "C#5:4 E5:2 A5:2 G#5:4 E5:4 | F#5:4 A5:2 C#6:2 B5:4 A5:4 | "
        "F#5:2 E5:2 D5:2 F#5:2 A5:6 F#5:2 | G#5:4 B5:4 E5:8 | "
        "A5:2 B5:2 C#6:4 E6:4 C#6:4 | B5:2 C#6:2 G#5:4 E5:4 G#5:4 | "
        "A5:4 F#5:4 G#5:4 B5:4 | A5:12 r:4";
    const std::string pads =
        "A3+C#4+E4:16 | F#3+A3+C#4:16 | F#3+A3+D4:16 | G#3+B3+E4:16 | "
        "A3+C#4+E4:16 | G#3+C#4+E4:16 | A3+D4+F#4:8 G#3+B3+E4:8 | A3+C#4+E4:12 r:4";
    const std::string bass =
        "A2:6 A2:2 E2:4 A2:4 | F#2:6 F#2:2 C#2:4 F#2:4 | D2:6 D2:2 A2:4 D2:4 | "
        "E2:6 E2:2 B2:4 E2:4 | A2:6 A2:2 E2:4 A2:4 | C#2:6 C#2:2 G#2:4 C#2:4 | "
        "D2:4 A2:4 E2:4 B2:4 | A2:8 E2:4 r:4";
    // broken leaves no rest, so in A2 the marimba plays on through the last beat, where the soft
    // lead and the pad are silent.
    const std::string arps = broken("A3", "C#4", "E4") + "| " + broken("F#3", "A3", "C#4") + "| " +
                             broken("F#3", "A3", "D4") + "| " + broken("G#3", "B3", "E4") + "| " +
                             broken("A3", "C#4", "E4") + "| " + broken("G#3", "C#4", "E4") + "| " +
                             broken("A3", "D4", "F#4") + "| " + broken("A3", "C#4", "E4");
    const std::vector<std::string> groove = {"x.......x.......", "o.o.o.o.o.o.o.o.", "........x......."};

    t.form.push_back({.name = "A", .bars = 8, .lines = {tune, tune, pads, bass}, .patterns = groove});
    // Only the bell takes the pickup; the soft lead keeps the rest at the end of `tune`. The bass
    // finishes on C#2, a semitone below B's D2, and the rim moves from beat 3 to beats 2 and 4.
    t.form.push_back({.name = "A2",
                      .bars = 8,
                      .lines = {withLastBar(tune, "A5:12 C#6:2 B5:2"), tune, pads,
                                withLastBar(bass, "A2:8 E2:4 C#2:4"), arps},
                      .patterns = {"x.......x.......", "o.o.o.o.o.o.o.o.", "....x.......x..."}});
    // The empty line rests the soft lead. The marimba follows the pad's chords in a higher
    // register, from D4 up, and `groove` puts the rim back on beat 3.
    t.form.push_back(
        {.name = "B",
         .bars = 8,
         .lines =
             {"F#5:4 A5:4 D6:6 C#6:2 | B5:4 G#5:4 E5:8 | E5:2 G#5:2 C#6:4 E6:4 C#6:4 | A5:6 F#5:2 C#5:8 | "
              "D5:4 F#5:4 B5:4 A5:4 | G#5:4 E5:4 B5:8 | A5:4 F#5:4 D6:4 C#6:4 | B5:8 G#5:4 E5:4",
              "",
              "F#3+A3+D4:16 | G#3+B3+E4:16 | G#3+C#4+E4:16 | F#3+A3+C#4:16 | F#3+B3+D4:16 | G#3+B3+E4:16 | "
              "F#3+A3+D4:16 | G#3+B3+D4+E4:16",
              "D2:6 D2:2 A2:4 D2:4 | E2:6 E2:2 B2:4 E2:4 | C#2:6 C#2:2 G#2:4 C#2:4 | "
              "F#2:6 F#2:2 C#2:4 F#2:4 | B1:6 B1:2 F#2:4 B1:4 | E2:6 E2:2 B2:4 E2:4 | "
              "F#2:6 F#2:2 D2:4 F#2:4 | E2:6 E2:2 B1:4 E2:4",
              broken("D4", "F#4", "A4") + "| " + broken("E4", "G#4", "B4") + "| " +
                  broken("C#4", "E4", "G#4") + "| " + broken("C#4", "F#4", "A4") + "| " +
                  broken("D4", "F#4", "B4") + "| " + broken("E4", "G#4", "B4") + "| " +
                  broken("D4", "F#4", "A4") + "| " + broken("D4", "E4", "G#4")},
         .patterns = groove});
    // The bell rests and the soft lead has the melody; written from D6, it sounds from D5 because
    // of its track's transpose. With only two patterns, the rim is silent.
    t.form.push_back(
        {.name = "bridge",
         .bars = 4,
         .lines =
             {"", "D6:8 C#6:4 B5:4 | C#6:8 E6:4 C#6:4 | A5:8 F#5:4 A5:4 | B5:12 r:4",
              "F#3+B3+D4:16 | G#3+C#4+E4:16 | F#3+A3+D4:16 | G#3+B3+E4:16",
              "B1:6 B1:2 F#2:4 B1:4 | C#2:6 C#2:2 G#2:4 C#2:4 | D2:6 D2:2 A2:4 D2:4 | E2:6 E2:2 B1:4 E2:4",
              broken("D4", "F#4", "B4") + "| " + broken("E4", "G#4", "C#5") + "| " +
                  broken("D4", "F#4", "A4") + "| " + broken("E4", "G#4", "B4")},
         .patterns = {"x...............", "o.o.o.o.o.o.o.o."}});
    t.form.push_back(
        {.name = "turnaround",
         .bars = 2,
         .lines = {"F#5:4 E5:4 D5:4 B4:4 | G#4:4 B4:4 D5:4 E5:4", "", "F#3+A3+D4:16 | G#3+B3+D4+E4:16",
                   "D2:8 A2:8 | E2:8 B1:4 E2:4"},
         .patterns = {"x.......x.......", "o.o.o.o.o.o.o.o.", "........x....... | ....x...x.x.x.x."}});
    return t;
}

// The endings, F major: a tender music-box waltz. A2 adds a soft counter
// line; B leans on D minor; the bridge is the music box and the pad alone;
// the turnaround (Gm7, C7) leads back to F.
Tune endingTune() {
    // Three beats of 4 steps make 12-step bars, and 30 of them at 84 bpm last about 64.3 s. The
    // arpeggio and bass helpers give 16 steps, which would fail the bar check here, so the lines
    // are written out.
    Tune t = tempo(84.0, 3, 0.0);
    t.tracks = {
        {.instrument = bell(1.4),
         .volume = 0.3,
         .gate = 0.9,
         .pan = 0.15,
         .echoSteps = 3.0,
         .echoFeedback = 0.3,
         .echoMix = 0.3,
         .room = 0.35},
        {.instrument = electricPiano(), .volume = 0.1, .gate = 0.8, .pan = -0.3, .room = 0.3},
        {.instrument = pad(), .volume = 0.12, .gate = 0.95, .pan = 0.1, .room = 0.5},
        {.instrument = sineBass(), .volume = 0.38, .gate = 0.9, .room = 0.05},
        {.instrument = softLead(), .volume = 0.14, .gate = 0.9, .pan = -0.45, .room = 0.4},
    };
    t.roomSize = 0.8;
    t.roomMix = 0.28;

    const std::string box =
        "C6:6 A5:2 F5:4 | E6:6 C6:2 A5:4 | D6:4 F6:4 D6:2 Bb5:2 | C6:8 A5:4 | "
        "A5:4 D6:4 F6:4 | D6:6 C6:2 Bb5:4 | Bb5:4 A5:4 G5:2 E5:2 | F5:8 r:4";
    // Beat 1 is left to the bass and the chords answer on beats 2 and 3. In bar 7 the harmony
    // moves on beat 3, from G minor to C7, and pad (8 + 4 steps) and bass (G2:8 C3:4) turn on the
    // same step.
    const std::string keys =
        "r:4 A3+C4+F4:4 A3+C4+F4:4 | r:4 A3+C4+E4:4 A3+C4+E4:4 | "
        "r:4 Bb3+D4+F4:4 Bb3+D4+F4:4 | r:4 A3+C4+F4:4 A3+C4+F4:4 | "
        "r:4 A3+D4+F4:4 A3+D4+F4:4 | r:4 Bb3+D4+F4:4 Bb3+D4+F4:4 | "
        "r:4 Bb3+D4+G4:4 Bb3+C4+E4:4 | r:4 A3+C4+F4:4 r:4";
    const std::string pads =
        "F3+A3+C4:12 | E3+A3+C4:12 | F3+Bb3+D4:12 | F3+A3+C4:12 | "
        "F3+A3+D4:12 | F3+Bb3+D4:12 | G3+Bb3+D4:8 G3+C4+E4:4 | F3+A3+C4:8 r:4";
    const std::string bass = "F2:12 | A2:12 | Bb2:12 | F2:12 | D2:12 | Bb2:12 | G2:8 C3:4 | F2:8 r:4";

    t.form.push_back({.name = "A", .bars = 8, .lines = {box, keys, pads, bass}, .patterns = {}});
    // The box's pickup climbs by semitones, G5 and G#5, to the A5 that opens B. The fifth line is
    // the counter line for softLead, one note a bar except in the seventh.
    t.form.push_back(
        {.name = "A2",
         .bars = 8,
         .lines = {withLastBar(box, "F5:8 G5:2 G#5:2"), keys, pads, withLastBar(bass, "F2:8 A2:4"),
                   "F4:12 | E4:12 | D4:12 | C4:12 | F4:12 | D4:12 | Bb3:8 C4:4 | A3:12"},
         .patterns = {}});
    t.form.push_back(
        {.name = "B",
         .bars = 8,
         .lines = {"A5:6 F5:2 D5:4 | C6:6 A5:2 E5:4 | D6:4 Bb5:4 F5:4 | A5:8 C6:4 | "
                   "Bb5:6 G5:2 D5:4 | F5:4 A5:4 D6:4 | D6:4 C6:2 Bb5:2 A5:2 G5:2 | G5:8 E5:4",
                   "r:4 D4+F4+A4:4 D4+F4+A4:4 | r:4 C4+E4+A4:4 C4+E4+A4:4 | r:4 Bb3+D4+F4:4 Bb3+D4+F4:4 | "
                   "r:4 A3+C4+F4:4 A3+C4+F4:4 | r:4 Bb3+D4+G4:4 Bb3+D4+G4:4 | r:4 A3+D4+F4:4 A3+D4+F4:4 | "
                   "r:4 Bb3+D4+F4:4 Bb3+D4+F4:4 | r:4 Bb3+C4+E4:4 Bb3+C4+E4:4",
                   "D3+F3+A3:12 | C3+E3+A3:12 | D3+F3+Bb3:12 | C3+F3+A3:12 | D3+G3+Bb3:12 | D3+F3+A3:12 | "
                   "D3+F3+Bb3:12 | C3+E3+Bb3:12",
                   "D2:12 | A2:12 | Bb2:12 | F2:12 | G2:12 | D2:12 | Bb2:12 | C3:12",
                   "D5:12 | E5:12 | F5:12 | C5:12 | D5:12 | A4:12 | Bb4:12 | C5:12"},
         .patterns = {}});
    // The empty second line silences the electric piano, and the bass still holds one root a bar
    // under the box and the pad.
    t.form.push_back({.name = "bridge",
                      .bars = 4,
                      .lines = {"D6:4 F6:4 D6:4 | C6:4 E6:4 C6:4 | Bb5:4 D6:4 G5:4 | E5:8 G5:4", "",
                                "D3+F3+Bb3:12 | C3+E3+A3:12 | D3+G3+Bb3:12 | C3+E3+G3:12",
                                "Bb2:12 | A2:12 | G2:12 | C3:12"},
                      .patterns = {}});
    t.form.push_back({.name = "turnaround",
                      .bars = 2,
                      .lines = {"Bb5:4 A5:4 G5:4 | E5:4 G5:4 Bb5:4",
                                "r:4 Bb3+D4+F4:4 Bb3+D4+F4:4 | r:4 Bb3+C4+E4:4 Bb3+C4+E4:4",
                                "D3+G3+Bb3:12 | C3+E3+Bb3:12", "G2:12 | C3:12"},
                      .patterns = {}});
    return t;
}

// Outings in the street, D major: a lively chip tune with drums. A2 adds a
// thin second pulse; B starts on G with a higher tune; the bridge is a
// breakdown to kick and hats; A3 is A a tone higher; the turnaround (Em, A7)
// comes back to D.
Tune outingTune() {
    Tune t = tempo(140.0, 4, 0.0);
    // Order of the lines: lead, bass, pluck, second pulse. The two pulses differ in duty and
    // place, 0.5 near the centre and 0.125 to the right, which keeps their lines apart.
    t.tracks = {
        {.instrument = chipLead(0.5),
         .volume = 0.22,
         .gate = 0.75,
         .pan = -0.1,
         .echoSteps = 3.0,
         .echoFeedback = 0.2,
         .echoMix = 0.15,
         .room = 0.1},
        {.instrument = chipBass(), .volume = 0.42, .gate = 0.7, .room = 0.0},
        {.instrument = pluck(), .volume = 0.1, .gate = 0.5, .pan = 0.55, .room = 0.2},
        {.instrument = chipLead(0.125),
         .volume = 0.12,
         .gate = 0.7,
         .pan = 0.45,
         .echoSteps = 6.0,
         .echoFeedback = 0.2,
         .echoMix = 0.2,
         .room = 0.2},
    };
    t.drums = {{.drum = Drum::Kick, .volume = 0.65, .room = 0.0},
               {.drum = Drum::Snare, .volume = 0.4, .pan = 0.05, .room = 0.2},
               {.drum = Drum::HatClosed, .volume = 0.4, .pan = 0.45},
               {.drum = Drum::HatOpen, .volume = 0.28, .pan = -0.45}};
    t.roomSize = 0.35;
    t.roomMix = 0.15;

    // Eight eighths, low and high in turn, fill a 16-step bar; only the first carries a length.
    // The trailing space lets "| " follow, as with the helpers above.
    const auto octaves = [](std::string_view low, std::string_view high) {
        const std::string l(low);
        const std::string h(high);
        return l + ":2 " + h + " " + l + " " + h + " " + l + " " + h + " " + l + " " + h + " ";
    };
    const std::string lead =
        "F#5:2 A5 D6 A5 B5:3 A5:1 F#5:4 | E5:2 A5 C#6 A5 B5 C#6 E6:4 | "
        "D6:3 C#6:1 B5:2 F#5 D5 F#5 B5:4 | B5:2 A5 G5 B5 D6:4 C#6:2 B5 | "
        "A5:2 F#5 A5 D6 F#6:4 E6:2 D6 | C#6:2 E6 C#6 A5 E5:4 A5 | "
        "B5:2 D6 G5 B5 C#6 E6 A5 C#6 | D6:4 A5:2 F#5 D5:4 r:4";
    // Bars 7 and 8 are written by hand: bar 7 moves from G to A halfway, which octaves cannot do,
    // and bar 8 ends its run on D2:4.
    const std::string bass = octaves("D2", "D3") + "| " + octaves("A1", "A2") + "| " + octaves("B1", "B2") +
                             "| " + octaves("G1", "G2") + "| " + octaves("D2", "D3") + "| " +
                             octaves("A1", "A2") + "| G1:2 G2 G1 G2 A1 A2 A1 A2 | D2:2 D3 D2 D3 D2 A1 D2:4";
    const std::string plucks =
        offbeats("F#4+A4+D5", 4) + "| " + offbeats("E4+A4+C#5", 4) + "| " + offbeats("F#4+B4+D5", 4) + "| " +
        offbeats("G4+B4+D5", 4) + "| " + offbeats("F#4+A4+D5", 4) + "| " + offbeats("E4+A4+C#5", 4) + "| " +
        offbeats("G4+B4+D5", 2) + offbeats("E4+A4+C#5", 2) + "| " + offbeats("F#4+A4+D5", 2) + "r:8";
    // Seven plain bars and a fill make 128 steps, so this plays once in an 8-bar section where the
    // one-bar kick and hat run eight times. It would not divide the 64 steps of the bridge or the
    // 32 of the turnaround, so those cannot use `groove` as it stands.
    const std::string snare = repeat("....x.......x...", 7) + " | ....x.....x.xoxX";
    const std::vector<std::string> groove = {"x.....x.x.......", snare, "x.x.x.x.x.x.x.X."};

    t.form.push_back({.name = "A", .bars = 8, .lines = {lead, bass, plucks}, .patterns = groove});
    // The fourth line gives the second pulse quarter notes under the lead's eighths. The bass
    // stays as it is, since its last bar has no rest to fill.
    t.form.push_back({.name = "A2",
                      .bars = 8,
                      .lines = {withLastBar(lead, "D6:4 A5:2 F#5 D5:4 F#5:2 A5:2"), bass, plucks,
                                "A4:4 D5:4 F#5:4 D5:4 | C#5:4 E5:4 A5:4 E5:4 | D5:4 F#5:4 B5:4 F#5:4 | "
                                "B4:4 D5:4 G5:4 D5:4 | A4:4 D5:4 F#5:4 A5:4 | A5:4 E5:4 C#5:4 E5:4 | "
                                "B4:4 D5:4 C#5:4 E5:4 | F#5:8 r:8"},
                      .patterns = {"x.....x.x.......", snare, "x.x.x.x.x.x.x.X.", "..............x."}});
    // Bar 4 of the lead falls into 3 + 3 + 2 steps against the even eighths of the bass, then two
    // quarters. The snare's last bar has its own, louder fill, and the open hat now plays on steps
    // 6 and 14.
    t.form.push_back(
        {.name = "B",
         .bars = 8,
         .lines = {"B5:2 D6 G6:4 F#6:2 E6 D6:4 | C#6:2 E6 A6:4 G6:2 E6 C#6:4 | A5:2 C#6 F#6 C#6 A5:4 F#5:4 | "
                   "B5:3 D6:3 F#6:2 E6:4 D6:4 | G5:2 B5 E6 B5 G5 B5 E6 G6 | E6:4 C#6:4 A5:2 B5 C#6 E6 | "
                   "D6:2 B5 G5 B5 D6 B5 G5 B5 | C#6:4 E6:4 A6:4 G6:4",
                   octaves("G1", "G2") + "| " + octaves("A1", "A2") + "| " + octaves("F#1", "F#2") + "| " +
                       octaves("B1", "B2") + "| " + octaves("E2", "E3") + "| " + octaves("A1", "A2") + "| " +
                       octaves("G1", "G2") + "| " + octaves("A1", "A2"),
                   offbeats("G4+B4+D5", 4) + "| " + offbeats("E4+A4+C#5", 4) + "| " +
                       offbeats("F#4+A4+C#5", 4) + "| " + offbeats("F#4+B4+D5", 4) + "| " +
                       offbeats("E4+G4+B4", 4) + "| " + offbeats("E4+A4+C#5", 4) + "| " +
                       offbeats("G4+B4+D5", 4) + "| " + offbeats("E4+G4+C#5", 4),
                   "D5:8 B4:8 | E5:8 C#5:8 | C#5:8 A4:8 | D5:8 F#5:8 | B4:8 G4:8 | C#5:8 E5:8 | B4:8 D5:8 | "
                   "C#5:8 E5:8"},
         .patterns = {"x.....x.x.......", repeat("....x.......x...", 7) + " | ....x...x.x.xxXX",
                      "x.x.x.x.x.x.x.X.", "......x.......x."}});
    // The kick marks each beat and the closed hat the eighth between; the empty snare pattern
    // keeps the hat in third place. The second pulse has the tune in half notes.
    t.form.push_back({.name = "bridge",
                      .bars = 4,
                      .lines = {"",
                                octaves("B1", "B2") + "| " + octaves("G1", "G2") + "| " +
                                    octaves("E2", "E3") + "| " + octaves("A1", "A2"),
                                offbeats("F#4+B4+D5", 4) + "| " + offbeats("G4+B4+D5", 4) + "| " +
                                    offbeats("E4+G4+B4", 4) + "| " + offbeats("E4+A4+C#5", 4),
                                "F#5:8 D5:8 | D5:8 B4:8 | E5:8 G5:8 | A5:8 C#6:8"},
                      .patterns = {"x...x...x...x...", "", "..x...x...x...x."}});
    t.form.push_back(
        {.name = "A3", .bars = 8, .lines = {lead, bass, plucks}, .patterns = groove, .transpose = 2});
    // The last two bass notes, C#2 and E2, lie on either side of the D2 that opens A.
    t.form.push_back(
        {.name = "turnaround",
         .bars = 2,
         .lines = {"G5:2 F#5 E5 D5 E5 F#5 G5 B5 | A5:2 G5 E5 C#5 A4:4 C#5:4",
                   octaves("E2", "E3") + "| A1:2 A2 A1 A2 A1 A2 C#2 E2",
                   offbeats("E4+G4+B4", 4) + "| " + offbeats("E4+G4+C#5", 4)},
         .patterns = {"x.....x.x.......", "....x.......x... | ....x.x.xoxoXXXX", "x.x.x.x.x.x.x.X."}});
    return t;
}

// The closet, C major: a stylish, syncopated dress-up groove. A2 adds a
// glassy bell answer; B runs round the circle from A minor; the bridge is
// bells over the groove without the snare; the turnaround (Dm7, G7) drops
// back to the top.
Tune closetTune() {
    // The form adds up to 38 bars, about 78.6 s at 116 bpm, and the swing delays the off-beat
    // eighths by some 19 ms.
    Tune t = tempo(116.0, 4, 0.15);
    // chipLead returns a new value, so the detune and the lower cutoff (2800 instead of 4200)
    // affect this tune alone. They must be set before t.tracks is filled, which copies `lead`.
    Instrument lead = chipLead(0.5);
    lead.detuneCents = 7.0;
    lead.lowpassHz = 2800.0;
    // The lead's transpose of -12 means its lines are written an octave above where they sound: A5
    // comes out as A4.
    t.tracks = {
        {.instrument = lead,
         .volume = 0.26,
         .gate = 0.8,
         .transpose = -12,
         .pan = -0.15,
         .echoSteps = 3.0,
         .echoFeedback = 0.25,
         .echoMix = 0.2,
         .room = 0.15},
        {.instrument = chipBass(), .volume = 0.45, .gate = 0.7, .room = 0.0},
        {.instrument = electricPiano(), .volume = 0.13, .gate = 0.6, .pan = 0.45, .room = 0.3},
        {.instrument = bell(0.5),
         .volume = 0.1,
         .gate = 0.8,
         .pan = 0.45,
         .echoSteps = 6.0,
         .echoFeedback = 0.25,
         .echoMix = 0.25,
         .room = 0.3},
    };
    t.drums = {{.drum = Drum::Kick, .volume = 0.6, .room = 0.0},
               {.drum = Drum::Snare, .volume = 0.32, .pan = -0.05, .room = 0.2},
               {.drum = Drum::HatClosed, .volume = 0.35, .pan = 0.45},
               {.drum = Drum::HatOpen, .volume = 0.3, .pan = -0.45}};
    t.roomSize = 0.4;
    t.roomMix = 0.16;

    // Here `groove` is a bass figure, and the drum patterns are in `beat`. Notes start on steps 0,
    // 3, 6, 10, 12 and 14, and the kick on 0, 6 and 10 falls on three of them. Each token states
    // its length because 3s and 2s are mixed.
    const auto groove = [](std::string_view root, std::string_view octave, std::string_view fifth) {
        const std::string r(root);
        return r + ":3 " + r + ":3 " + std::string(octave) + ":2 r:2 " + r + ":2 " + std::string(fifth) +
               ":2 " + std::string(octave) + ":2 ";
    };
    // Each half adds up to 2 + 3 + 3 steps, which puts the chord on steps 2 and 10. Both are
    // second eighths of a beat, so the swing delays them.
    const auto stabs = [](std::string_view chord) {
        return "r:2 " + std::string(chord) + ":3 r:3 r:2 " + std::string(chord) + ":3 r:3 ";
    };
    // The rhythm of stabs with another chord in the second half, for bars in which the bass
    // changes root at step 8.
    const auto halfStabs = [](std::string_view first, std::string_view second) {
        return "r:2 " + std::string(first) + ":3 r:3 r:2 " + std::string(second) + ":3 r:3 ";
    };
    // Bar 1 counts 2 + 2 + 1 + 3 + 2 + 2 + 4 = 16. The r:1 pushes C6 to step 5, an odd step that
    // the swing leaves alone.
    const std::string melody =
        "r:2 A5:2 r:1 C6:3 E6:2 C6:2 A5:4 | r:2 G5:2 r:1 B5:3 D6:2 B5:2 G5:4 | "
        "r:2 F5:2 r:1 A5:3 C6:2 A5:2 F5:2 E5:2 | D5:3 G5:3 B5:2 D6:4 B5:4 | "
        "r:2 C6:2 r:1 E6:3 F6:2 E6:2 C6:4 | r:2 B5:2 r:1 D6:3 E6:2 D6:2 B5:4 | "
        "A5:2 C6 F6 E6 D6 B5 G5 B5 | C6:6 G5:2 E5:4 r:4";
    const std::string bass = groove("F2", "F3", "C3") + "| " + groove("E2", "E3", "B2") + "| " +
                             groove("D2", "D3", "A2") + "| " + groove("G2", "G3", "D3") + "| " +
                             groove("F2", "F3", "C3") + "| " + groove("E2", "E3", "B2") +
                             "| D2:3 D2:3 D3:2 G2:3 G2:3 G3:2 | C3:3 C3:3 G2:2 C3:4 r:4";
    const std::string keys = stabs("F3+A3+C4+E4") + "| " + stabs("E3+G3+B3+D4") + "| " +
                             stabs("D3+F3+A3+C4") + "| " + stabs("D3+G3+B3") + "| " + stabs("F3+A3+C4+E4") +
                             "| " + stabs("E3+G3+B3+D4") + "| " + halfStabs("D3+F3+A3+C4", "D3+G3+B3") +
                             "| r:2 E3+G3+C4:3 r:3 r:8";
    // parsePattern skips spaces, so the hat can be grouped by beat and still count 16 steps. It is
    // silent on step 14, where the open hat plays.
    const std::vector<std::string> beat = {"x.....x...x.....", "....x.......x...", "x.ox x.o. x.ox x...",
                                           "..............o."};

    t.form.push_back({.name = "A", .bars = 8, .lines = {melody, bass, keys}, .patterns = beat});
    t.form.push_back(
        {.name = "A2",
         .bars = 8,
         .lines = {withLastBar(melody, "C6:6 G5:2 E5:4 G5:2 B5:2"),
                   withLastBar(bass, "C3:3 C3:3 G2:2 C3:4 E2:4"), keys,
                   "E6:4 r:4 E6:2 D6:2 C6:4 | D6:4 r:4 D6:2 C6:2 B5:4 | C6:4 r:4 C6:2 A5:2 F5:4 | "
                   "B5:4 D6:4 G6:8 | E6:4 r:4 E6:2 F6:2 E6:4 | D6:4 r:4 D6:2 E6:2 D6:4 | "
                   "C6:4 A5:4 B5:4 D6:4 | C6:8 G5:4 E5:4"},
         .patterns = {"x.....x...x.....", "....x.......x...", "x.ox x.o. x.ox x.o.", "......o.......o."}});
    // Bars 6 and 8 change chord in the middle, so the bass is written out as 3 + 3 + 2 twice and
    // the keys use halfStabs; a change to one needs the same change in the other.
    t.form.push_back(
        {.name = "B",
         .bars = 8,
         .lines = {"r:2 C6:2 r:1 E6:3 G6:2 E6:2 C6:4 | r:2 C6:2 r:1 D6:3 F#6:2 D6:2 A5:4 | "
                   "r:2 B5:2 r:1 D6:3 F#6:2 D6:2 B5:4 | E6:3 D6:3 C6:2 G5:4 E5:4 | "
                   "r:2 A5:2 r:1 C6:3 E6:2 C6:2 A5:4 | B5:3 D6:3 F6:2 G#5:4 B5:4 | "
                   "C6:2 E6 A6 G6 E6 C6 A5 C6 | B5:4 A5:4 F6:4 D6:4",
                   groove("A2", "A3", "E3") + "| " + groove("D2", "D3", "A2") + "| " +
                       groove("G2", "G3", "D3") + "| " + groove("C2", "C3", "G2") + "| " +
                       groove("F2", "F3", "C3") + "| B1:3 B1:3 B2:2 E2:3 E2:3 E3:2 | " +
                       groove("A2", "A3", "E3") + "| D2:3 D2:3 D3:2 G2:3 G2:3 G3:2",
                   stabs("G3+A3+C4+E4") + "| " + stabs("F#3+A3+C4+D4") + "| " + stabs("F#3+G3+B3+D4") + "| " +
                       stabs("E3+G3+B3+C4") + "| " + stabs("F3+A3+C4+E4") + "| " +
                       halfStabs("A3+B3+D4+F4", "G#3+B3+D4+E4") + "| " + stabs("G3+A3+C4+E4") + "| " +
                       halfStabs("F#3+A3+C4+D4", "F3+G3+B3+D4")},
         .patterns = {"x.....x...x.....", "....x.......x...", "x.ox x.o. x.ox x...", "......o.......o."}});
    // The empty second pattern rests the snare and keeps the closed hat third. The bell moves in
    // half-bar notes until the last bar, where it climbs in quarters from G5 to F6.
    t.form.push_back({.name = "bridge",
                      .bars = 4,
                      .lines = {"",
                                groove("F2", "F3", "C3") + "| " + groove("E2", "E3", "B2") + "| " +
                                    groove("D2", "D3", "A2") + "| " + groove("G2", "G3", "D3"),
                                stabs("F3+A3+C4+E4") + "| " + stabs("E3+G3+B3+D4") + "| " +
                                    stabs("D3+F3+A3+C4") + "| " + stabs("F3+G3+B3+D4"),
                                "A5:8 E6:8 | G5:8 D6:8 | F5:8 C6:8 | G5:4 B5:4 D6:4 F6:4"},
                      .patterns = {"x.....x...x.....", "", "x.ox x.o. x.ox x..."}});
    // The snare needs both bars written for its closing fill. The other patterns are one bar long
    // and play twice, so the open hat comes on step 14 of each bar.
    t.form.push_back({.name = "turnaround",
                      .bars = 2,
                      .lines = {"r:2 F5:2 r:1 A5:3 C6:2 A5:2 F5:4 | G5:3 B5:3 D6:2 F6:4 D6:4",
                                groove("D2", "D3", "A2") + "| " + groove("G2", "G3", "D3"),
                                stabs("D3+F3+A3+C4") + "| " + stabs("F3+G3+B3+D4")},
                      .patterns = {"x.....x...x.....", "....x.......x... | ....x...x.x.xoxX",
                                   "x.ox x.o. x.ox x...", "..............o."}});
    return t;
}

}  // namespace synth
