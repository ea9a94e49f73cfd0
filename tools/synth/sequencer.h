#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/drum_kit.h"
#include "tools/synth/voice.h"

// A step sequencer for long looping tunes in stereo.
//
// A tune is a set of tracks (an instrument each, with its place in the stereo
// field) and drum tracks, and a form: the sections played one after the other
// (A, a variation of A, B, a bridge, a turnaround...), after which the tune
// starts again. Each section writes its own line for each track.
//
// A melodic line is written as space-separated tokens: a note ("C5", "F#4",
// "Bb3"), a chord of notes joined by '+' ("A3+C#4+E4"), or the rest "r", each
// with an optional length in steps after ':' ("E5:2"; a token without one keeps
// the previous length, 4 at the start). '|' marks a bar line and is checked:
// every bar must hold exactly one bar of steps. A drum pattern has one
// character per step: '.' silence, 'o' soft, 'x' normal, 'X' accented; '|' and
// spaces are bar marks again.
//
// A line or pattern shorter than its section repeats; its length must divide
// the section's. Notes, echoes and the room's tail that ring past the end of
// the form wrap round to its start, so the rendered loop joins seamlessly with
// itself.
namespace synth {

// One instrument's voice through the whole tune.
struct Track {
    Instrument instrument;
    double volume = 1.0;
    double gate = 0.9;  // the share of each written length that the key is held
    int transpose = 0;  // semitones
    double pan = 0.0;   // -1 left .. 0 centre .. 1 right (equal power)
    // A feedback echo, its delay in steps of the tune (0: none). The repeats
    // come back on alternate sides, the first one opposite the track's side:
    // that is most of the tune's width.
    double echoSteps = 0.0;
    double echoFeedback = 0.3;
    double echoMix = 0.25;
    double room = 0.2;  // share of the track sent to the room, 0..1
};

struct DrumTrack {
    Drum drum = Drum::HatClosed;
    double volume = 1.0;
    double pan = 0.0;
    double room = 0.1;
};

struct Section {
    std::string name;  // named in error messages
    int bars = 8;
    // By track index; a missing or empty line rests for the section.
    std::vector<std::string> lines;
    // By drum track index, likewise.
    std::vector<std::string> patterns;
    // Semitones added to every track here (a lift to a new key); drums are untouched.
    int transpose = 0;
};

struct Tune {
    double bpm = 120.0;
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    // Off-beat steps (the second eighth of each beat) come this share of a
    // step late: 0 is straight, about 0.3 a light shuffle.
    double swing = 0.0;
    std::vector<Track> tracks;
    std::vector<DrumTrack> drums;
    std::vector<Section> form;  // played in order, then again from the first
    // The room: a small stereo reverb all tracks send to.
    double roomSize = 0.5;  // 0 small .. 1 large (the tail's length)
    double roomMix = 0.2;   // how much of the room is heard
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

// Bars in the whole form.
int formBars(const Tune& tune);
// Frames (stereo sample pairs) in one loop of the tune.
std::size_t loopFrames(const Tune& tune);

struct RenderedTune {
    std::vector<float> samples;  // exactly one loop, interleaved left/right, unnormalised
    std::string error;           // names the section and track and what is wrong; samples empty then
};

RenderedTune renderTune(const Tune& tune);

}  // namespace synth
