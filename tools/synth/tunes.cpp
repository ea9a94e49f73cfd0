#include "tools/synth/tunes.h"

#include <string>
#include <string_view>

namespace synth {
namespace {

// ---- Instruments ---------------------------------------------------------

// A soft square-ish chip lead with a late, shallow vibrato.
Instrument chipLead(double duty) {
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
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.04, .decay = 0.6, .sustain = 0.65, .release = 0.3},
            .fmRatio = 1.0,
            .fmIndex = 0.7,
            .fmDecay = 0.5,
            .vibratoDepth = 0.1,
            .vibratoRate = 5.0,
            .vibratoDelay = 0.3};
}

Instrument electricPiano() {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.004, .decay = 1.2, .sustain = 0.2, .release = 0.3},
            .fmRatio = 1.0,
            .fmIndex = 1.5,
            .fmDecay = 0.3};
}

// Inharmonic FM: glockenspiel and music box.
Instrument bell(double decay) {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.002, .decay = decay, .sustain = 0.0, .release = 0.3},
            .fmRatio = 3.5,
            .fmIndex = 1.1,
            .fmDecay = 0.18};
}

Instrument marimba() {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.002, .decay = 0.4, .sustain = 0.0, .release = 0.08},
            .fmRatio = 4.0,
            .fmIndex = 0.9,
            .fmDecay = 0.04};
}

Instrument pad() {
    return {.wave = Wave::Saw,
            .envelope = {.attack = 0.5, .decay = 1.0, .sustain = 0.8, .release = 0.5},
            .detuneCents = 9.0,
            .lowpassHz = 1100.0};
}

Instrument triangleBass() {
    return {.wave = Wave::Triangle,
            .envelope = {.attack = 0.005, .decay = 0.4, .sustain = 0.7, .release = 0.06},
            .lowpassHz = 2000.0};
}

Instrument sineBass() {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.015, .decay = 1.5, .sustain = 0.5, .release = 0.25},
            .fmRatio = 1.0,
            .fmIndex = 0.8,
            .fmDecay = 0.12};
}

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
    std::string once = std::string(low) + ":2 " + std::string(high) + " " + std::string(middle) + " " +
                       std::string(high) + " ";
    return once + once;
}

// Eight bars at `bpm`, in sixteenth-note steps.
Tune tempo(double bpm, int beatsPerBar, double swing) {
    Tune t;
    t.bpm = bpm;
    t.beatsPerBar = beatsPerBar;
    t.swing = swing;
    return t;
}

}  // namespace

Tune shopTune() {
    Tune t = tempo(126.0, 4, 0.3);
    t.parts.push_back({.instrument = chipLead(0.25),
                       .notes = "C5:2 F5 A5 F5 C6 A5 F5:4 | D5:2 F5 A5 D6 C6 A5 F5:4 | "
                                "G5:2 Bb5 D6 Bb5 C6 E5 G5 Bb5 | A5:4 C6:2 A5 F5:4 r:4 | "
                                "D5:2 F5 Bb5 F5 D6 Bb5 F5:4 | E5:2 G5 C6 G5 E6 C6 G5:4 | "
                                "Bb5:2 A5 G5 F5 E5 G5 Bb5 E6 | F6:2 C6 A5 C6 F5:4 r:4",
                       .volume = 0.30,
                       .gate = 0.55,
                       .echoSteps = 3.0,
                       .echoFeedback = 0.2,
                       .echoMix = 0.18});
    t.parts.push_back({.instrument = triangleBass(),
                       .notes = "F2:2 r C3 r F2 r C3 A2 | D2:2 r A2 r D2 r A2 F2 | "
                                "G2:2 r D3 r C3 r G2 E2 | F2:2 r C3 r F2 r A2 C3 | "
                                "Bb2:2 r F2 r Bb2 r F2 D2 | C3:2 r G2 r C3 r G2 E2 | "
                                "G2:2 r D3 r C3 r E2 G2 | F2:2 r C3 r F2:4 r:4",
                       .volume = 0.55,
                       .gate = 0.7});
    t.parts.push_back({.instrument = marimba(),
                       .notes = offbeats("F4+A4+C5", 4) + "| " + offbeats("F4+A4+D5", 4) + "| " +
                                offbeats("G4+Bb4+D5", 2) + offbeats("E4+G4+Bb4", 2) + "| " +
                                offbeats("F4+A4+C5", 4) + "| " + offbeats("F4+Bb4+D5", 4) + "| " +
                                offbeats("E4+G4+C5", 4) + "| " + offbeats("G4+Bb4+D5", 2) +
                                offbeats("E4+G4+Bb4", 2) + "| " + offbeats("F4+A4+C5", 2) + "r:8",
                       .volume = 0.16,
                       .gate = 0.5});
    t.beats.push_back({.drum = Drum::Kick, .pattern = "x.......x.......", .volume = 0.6});
    t.beats.push_back({.drum = Drum::Clap, .pattern = "....x.......x...", .volume = 0.35});
    t.beats.push_back({.drum = Drum::HatClosed, .pattern = "..x...x...x...x.", .volume = 0.4});
    t.beats.push_back({.drum = Drum::Shaker, .pattern = "o.o.o.o.o.o.o.o.", .volume = 0.3});
    return t;
}

Tune storyTune() {
    Tune t = tempo(100.0, 4, 0.0);
    t.parts.push_back({.instrument = softLead(),
                       .notes = "E5:6 D5:2 C5:4 G4:4 | D5:6 E5:2 D5:4 B4:4 | C5:4 E5:4 A5:6 G5:2 | "
                                "F5:6 E5:2 C5:8 | E5:4 G5:4 C6:6 B5:2 | B5:4 A5:2 G5:2 D5:8 | "
                                "A5:4 G5:2 F5:2 E5:4 C5:4 | D5:12 r:4",
                       .volume = 0.32,
                       .gate = 0.92,
                       .echoSteps = 3.0,
                       .echoFeedback = 0.3,
                       .echoMix = 0.3});
    t.parts.push_back({.instrument = electricPiano(),
                       .notes = broken("C4", "E4", "G4") + "| " + broken("B3", "D4", "G4") + "| " +
                                broken("A3", "C4", "E4") + "| " + broken("F3", "A3", "C4") + "| " +
                                broken("C4", "E4", "G4") + "| " + broken("G3", "B3", "D4") + "| " +
                                broken("F3", "A3", "C4") + "| G3:2 D4 B3 D4 r:8",
                       .volume = 0.2,
                       .gate = 0.9});
    t.parts.push_back({.instrument = sineBass(),
                       .notes = "C3:16 | B2:16 | A2:16 | F2:16 | C3:16 | G2:16 | F2:16 | G2:12 r:4",
                       .volume = 0.4,
                       .gate = 0.95});
    return t;
}

Tune homeTune() {
    Tune t = tempo(112.0, 4, 0.1);
    t.parts.push_back({.instrument = chipLead(0.25),
                       .notes = "B4:2 D5 G5:4 F#5:2 E5 D5:4 | D5:2 F#5 B5:4 A5:2 F#5 D5:4 | "
                                "E5:3 D5:1 C5:2 E5 G5:4 E5 | F#5:2 E5 D5 E5 F#5:4 A5 | "
                                "G5:4 B5:2 A5 G5 F#5 E5:4 | E5:2 G5 C6:4 B5:2 A5 G5:4 | "
                                "A5:2 G5 E5 C5 F#5 A5 G5 F#5 | G5:6 D5:2 B4:4 r:4",
                       .volume = 0.28,
                       .gate = 0.8,
                       .echoSteps = 3.0,
                       .echoFeedback = 0.25,
                       .echoMix = 0.2});
    t.parts.push_back({.instrument = triangleBass(),
                       .notes = "G2:4 D3:2 G2:2 B2:4 D3:4 | B2:4 F#3:2 B2:2 D3:4 F#3:4 | "
                                "C3:4 G3:2 C3:2 E3:4 G3:4 | D3:4 A3:2 D3:2 F#3:4 A3:4 | "
                                "E3:4 B3:2 E3:2 G3:4 B3:4 | C3:4 G3:2 C3:2 E3:4 G3:4 | "
                                "A2:4 E3:4 D3:4 A2:4 | G2:4 D3:4 G2:4 r:4",
                       .volume = 0.5,
                       .gate = 0.75});
    t.parts.push_back({.instrument = electricPiano(),
                       .notes = "r:4 B3+D4+G4:4 r:4 B3+D4+G4:4 | r:4 B3+D4+F#4:4 r:4 B3+D4+F#4:4 | "
                                "r:4 C4+E4+G4:4 r:4 C4+E4+G4:4 | r:4 D4+F#4+A4:4 r:4 C4+D4+F#4:4 | "
                                "r:4 B3+E4+G4:4 r:4 B3+E4+G4:4 | r:4 C4+E4+G4:4 r:4 C4+E4+A4:4 | "
                                "r:4 C4+E4+A4:4 r:4 C4+D4+F#4:4 | r:4 B3+D4+G4:4 r:8",
                       .volume = 0.12,
                       .gate = 0.5});
    t.beats.push_back({.drum = Drum::Kick, .pattern = "x.......x.......", .volume = 0.45});
    t.beats.push_back({.drum = Drum::Rim, .pattern = "....x.......x...", .volume = 0.3});
    t.beats.push_back({.drum = Drum::Shaker, .pattern = "o.o.o.x.o.o.o.x.", .volume = 0.45});
    return t;
}

Tune chapterTune() {
    Tune t = tempo(108.0, 4, 0.0);
    t.parts.push_back({.instrument = bell(0.9),
                       .notes = "C#5:4 E5:2 A5:2 G#5:4 E5:4 | F#5:4 A5:2 C#6:2 B5:4 A5:4 | "
                                "F#5:2 E5:2 D5:2 F#5:2 A5:6 F#5:2 | G#5:4 B5:4 E5:8 | "
                                "A5:2 B5:2 C#6:4 E6:4 C#6:4 | B5:2 C#6:2 G#5:4 E5:4 G#5:4 | "
                                "A5:4 F#5:4 G#5:4 B5:4 | A5:12 r:4",
                       .volume = 0.3,
                       .gate = 0.9,
                       .echoSteps = 6.0,
                       .echoFeedback = 0.25,
                       .echoMix = 0.25});
    t.parts.push_back({.instrument = softLead(),
                       .notes = "C#5:4 E5:2 A5:2 G#5:4 E5:4 | F#5:4 A5:2 C#6:2 B5:4 A5:4 | "
                                "F#5:2 E5:2 D5:2 F#5:2 A5:6 F#5:2 | G#5:4 B5:4 E5:8 | "
                                "A5:2 B5:2 C#6:4 E6:4 C#6:4 | B5:2 C#6:2 G#5:4 E5:4 G#5:4 | "
                                "A5:4 F#5:4 G#5:4 B5:4 | A5:12 r:4",
                       .volume = 0.12,
                       .gate = 0.9,
                       .transpose = -12});
    t.parts.push_back({.instrument = pad(),
                       .notes = "A3+C#4+E4:16 | F#3+A3+C#4:16 | F#3+A3+D4:16 | G#3+B3+E4:16 | "
                                "A3+C#4+E4:16 | G#3+C#4+E4:16 | A3+D4+F#4:8 G#3+B3+E4:8 | A3+C#4+E4:12 r:4",
                       .volume = 0.14,
                       .gate = 0.95});
    t.parts.push_back({.instrument = triangleBass(),
                       .notes = "A2:6 A2:2 E2:4 A2:4 | F#2:6 F#2:2 C#2:4 F#2:4 | D2:6 D2:2 A2:4 D2:4 | "
                                "E2:6 E2:2 B2:4 E2:4 | A2:6 A2:2 E2:4 A2:4 | C#2:6 C#2:2 G#2:4 C#2:4 | "
                                "D2:4 A2:4 E2:4 B2:4 | A2:8 E2:4 r:4",
                       .volume = 0.45,
                       .gate = 0.85});
    t.beats.push_back({.drum = Drum::Kick, .pattern = "x.......x.......", .volume = 0.4});
    t.beats.push_back({.drum = Drum::Shaker, .pattern = "o.o.o.o.o.o.o.o.", .volume = 0.35});
    t.beats.push_back({.drum = Drum::Rim, .pattern = "........x.......", .volume = 0.2});
    return t;
}

Tune endingTune() {
    Tune t = tempo(84.0, 3, 0.0);
    t.parts.push_back({.instrument = bell(1.4),
                       .notes = "C6:6 A5:2 F5:4 | E6:6 C6:2 A5:4 | D6:4 F6:4 D6:2 Bb5:2 | C6:8 A5:4 | "
                                "A5:4 D6:4 F6:4 | D6:6 C6:2 Bb5:4 | Bb5:4 A5:4 G5:2 E5:2 | F5:8 r:4",
                       .volume = 0.3,
                       .gate = 0.9,
                       .echoSteps = 3.0,
                       .echoFeedback = 0.3,
                       .echoMix = 0.3});
    t.parts.push_back({.instrument = electricPiano(),
                       .notes = "r:4 A3+C4+F4:4 A3+C4+F4:4 | r:4 A3+C4+E4:4 A3+C4+E4:4 | "
                                "r:4 Bb3+D4+F4:4 Bb3+D4+F4:4 | r:4 A3+C4+F4:4 A3+C4+F4:4 | "
                                "r:4 A3+D4+F4:4 A3+D4+F4:4 | r:4 Bb3+D4+F4:4 Bb3+D4+F4:4 | "
                                "r:4 Bb3+D4+G4:4 Bb3+C4+E4:4 | r:4 A3+C4+F4:4 r:4",
                       .volume = 0.1,
                       .gate = 0.8});
    t.parts.push_back({.instrument = pad(),
                       .notes = "F3+A3+C4:12 | E3+A3+C4:12 | F3+Bb3+D4:12 | F3+A3+C4:12 | "
                                "F3+A3+D4:12 | F3+Bb3+D4:12 | G3+Bb3+D4:8 G3+C4+E4:4 | F3+A3+C4:8 r:4",
                       .volume = 0.12,
                       .gate = 0.95});
    t.parts.push_back({.instrument = sineBass(),
                       .notes = "F2:12 | A2:12 | Bb2:12 | F2:12 | D2:12 | Bb2:12 | G2:8 C3:4 | F2:8 r:4",
                       .volume = 0.38,
                       .gate = 0.9});
    return t;
}

Tune outingTune() {
    Tune t = tempo(140.0, 4, 0.0);
    t.parts.push_back({.instrument = chipLead(0.5),
                       .notes = "F#5:2 A5 D6 A5 B5:3 A5:1 F#5:4 | E5:2 A5 C#6 A5 B5 C#6 E6:4 | "
                                "D6:3 C#6:1 B5:2 F#5 D5 F#5 B5:4 | B5:2 A5 G5 B5 D6:4 C#6:2 B5 | "
                                "A5:2 F#5 A5 D6 F#6:4 E6:2 D6 | C#6:2 E6 C#6 A5 E5:4 A5 | "
                                "B5:2 D6 G5 B5 C#6 E6 A5 C#6 | D6:4 A5:2 F#5 D5:4 r:4",
                       .volume = 0.22,
                       .gate = 0.75,
                       .echoSteps = 3.0,
                       .echoFeedback = 0.2,
                       .echoMix = 0.15});
    t.parts.push_back({.instrument = chipBass(),
                       .notes = "D2:2 D3 D2 D3 D2 D3 D2 D3 | A1:2 A2 A1 A2 A1 A2 A1 A2 | "
                                "B1:2 B2 B1 B2 B1 B2 B1 B2 | G1:2 G2 G1 G2 G1 G2 G1 G2 | "
                                "D2:2 D3 D2 D3 D2 D3 D2 D3 | A1:2 A2 A1 A2 A1 A2 A1 A2 | "
                                "G1:2 G2 G1 G2 A1 A2 A1 A2 | D2:2 D3 D2 D3 D2 A1 D2:4",
                       .volume = 0.42,
                       .gate = 0.7});
    t.parts.push_back({.instrument = pluck(),
                       .notes = offbeats("F#4+A4+D5", 4) + "| " + offbeats("E4+A4+C#5", 4) + "| " +
                                offbeats("F#4+B4+D5", 4) + "| " + offbeats("G4+B4+D5", 4) + "| " +
                                offbeats("F#4+A4+D5", 4) + "| " + offbeats("E4+A4+C#5", 4) + "| " +
                                offbeats("G4+B4+D5", 2) + offbeats("E4+A4+C#5", 2) + "| " +
                                offbeats("F#4+A4+D5", 2) + "r:8",
                       .volume = 0.1,
                       .gate = 0.5});
    t.beats.push_back({.drum = Drum::Kick, .pattern = "x.....x.x.......", .volume = 0.65});
    t.beats.push_back({.drum = Drum::Snare,
                       .pattern = repeat("....x.......x...", 7) + " | ....x.....x.xoxX",
                       .volume = 0.4});
    t.beats.push_back({.drum = Drum::HatClosed, .pattern = "x.x.x.x.x.x.x.X.", .volume = 0.4});
    return t;
}

Tune closetTune() {
    Tune t = tempo(116.0, 4, 0.15);
    Instrument lead = chipLead(0.5);
    lead.detuneCents = 7.0;
    lead.lowpassHz = 2800.0;
    t.parts.push_back({.instrument = lead,
                       .notes = "r:2 A5:2 r:1 C6:3 E6:2 C6:2 A5:4 | r:2 G5:2 r:1 B5:3 D6:2 B5:2 G5:4 | "
                                "r:2 F5:2 r:1 A5:3 C6:2 A5:2 F5:2 E5:2 | D5:3 G5:3 B5:2 D6:4 B5:4 | "
                                "r:2 C6:2 r:1 E6:3 F6:2 E6:2 C6:4 | r:2 B5:2 r:1 D6:3 E6:2 D6:2 B5:4 | "
                                "A5:2 C6 F6 E6 D6 B5 G5 B5 | C6:6 G5:2 E5:4 r:4",
                       .volume = 0.26,
                       .gate = 0.8,
                       .transpose = -12,
                       .echoSteps = 3.0,
                       .echoFeedback = 0.25,
                       .echoMix = 0.2});
    t.parts.push_back({.instrument = chipBass(),
                       .notes = "F2:3 F2:3 F3:2 r:2 F2:2 C3:2 F3:2 | E2:3 E2:3 E3:2 r:2 E2:2 B2:2 E3:2 | "
                                "D2:3 D2:3 D3:2 r:2 D2:2 A2:2 D3:2 | G2:3 G2:3 G3:2 r:2 G2:2 D3:2 G3:2 | "
                                "F2:3 F2:3 F3:2 r:2 F2:2 C3:2 F3:2 | E2:3 E2:3 E3:2 r:2 E2:2 B2:2 E3:2 | "
                                "D2:3 D2:3 D3:2 G2:3 G2:3 G3:2 | C3:3 C3:3 G2:2 C3:4 r:4",
                       .volume = 0.45,
                       .gate = 0.7});
    const auto stabs = [](std::string_view chord) {
        return "r:2 " + std::string(chord) + ":3 r:3 r:2 " + std::string(chord) + ":3 r:3 ";
    };
    t.parts.push_back({.instrument = electricPiano(),
                       .notes = stabs("F3+A3+C4+E4") + "| " + stabs("E3+G3+B3+D4") + "| " +
                                stabs("D3+F3+A3+C4") + "| " + stabs("D3+G3+B3") + "| " +
                                stabs("F3+A3+C4+E4") + "| " + stabs("E3+G3+B3+D4") +
                                "| r:2 D3+F3+A3+C4:3 r:3 r:2 D3+G3+B3:3 r:3 | " + "r:2 E3+G3+C4:3 r:3 r:8",
                       .volume = 0.13,
                       .gate = 0.6});
    t.beats.push_back({.drum = Drum::Kick, .pattern = "x.....x...x.....", .volume = 0.6});
    t.beats.push_back({.drum = Drum::Snare, .pattern = "....x.......x...", .volume = 0.32});
    t.beats.push_back({.drum = Drum::HatClosed, .pattern = "x.ox x.o. x.ox x...", .volume = 0.35});
    t.beats.push_back({.drum = Drum::HatOpen, .pattern = "..............o.", .volume = 0.3});
    return t;
}

}  // namespace synth
