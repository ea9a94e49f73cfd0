#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/drum_kit.h"
#include "tools/synth/voice.h"

// A tiny step sequencer for looping tunes.
//
// A melodic line is written as space-separated tokens: a note ("C5", "F#4",
// "Bb3"), a chord of notes joined by '+' ("A3+C#4+E4"), or the rest "r", each
// with an optional length in steps after ':' ("E5:2"; a token without one keeps
// the previous length, 4 at the start). '|' marks a bar line and is checked:
// every bar must hold exactly one bar of steps. A drum pattern has one
// character per step: '.' silence, 'o' soft, 'x' normal, 'X' accented; '|' and
// spaces are bar marks again.
//
// A line or pattern shorter than the tune repeats; its length must divide the
// tune's. Notes that ring past the end of the loop wrap round to its start, so
// the rendered loop joins seamlessly with itself.
namespace synth {

struct Part {
    Instrument instrument;
    std::string notes;
    double volume = 1.0;
    double gate = 0.9;  // the share of each written length that the key is held
    int transpose = 0;  // semitones
    // A feedback echo, its delay in steps of the tune (0: none).
    double echoSteps = 0.0;
    double echoFeedback = 0.3;
    double echoMix = 0.25;
};

struct Beat {
    Drum drum = Drum::HatClosed;
    std::string pattern;
    double volume = 1.0;
};

struct Tune {
    double bpm = 120.0;
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    int bars = 8;
    // Off-beat steps (the second eighth of each beat) come this share of a
    // step late: 0 is straight, about 0.3 a light shuffle.
    double swing = 0.0;
    std::vector<Part> parts;
    std::vector<Beat> beats;
};

struct NoteEvent {
    int step = 0;
    int length = 0;
    std::vector<int> midiNotes;  // one note, or a chord
};

struct ParsedLine {
    std::vector<NoteEvent> notes;  // rests are left out
    int steps = 0;                 // the line's whole length, rests included
    std::string error;             // empty when the text is well formed
};

struct DrumHit {
    int step = 0;
    double velocity = 0.0;
};

struct ParsedPattern {
    std::vector<DrumHit> hits;
    int steps = 0;
    std::string error;
};

ParsedLine parseNotes(std::string_view text, int stepsPerBar);
ParsedPattern parsePattern(std::string_view text, int stepsPerBar);

// Samples in one loop of the tune.
std::size_t loopSamples(const Tune& tune);

struct RenderedTune {
    std::vector<float> samples;  // exactly one loop, unnormalised
    std::string error;           // names the part or beat and what is wrong; samples empty then
};

RenderedTune renderTune(const Tune& tune);

}  // namespace synth
