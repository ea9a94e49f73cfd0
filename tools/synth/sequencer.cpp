/*
 * Turns a written Tune into one loop of stereo samples. renderTune parses each section's text per
 * track, adds the notes into a mono voice as long as the whole form, then places that voice in the
 * stereo mix and adds a share of it to one common room send. Drum tracks go the same way with
 * patterns instead of notes, and the room is added last. Sounds are added by position modulo the
 * loop length, which is what carries tails past the end back to the start. Errors travel as
 * strings: a parser fills `error`, and renderTune puts the section and track in front and returns.
 */
#include "tools/synth/sequencer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <optional>
#include <utility>

#include "tools/synth/room.h"

namespace synth {
namespace {

// The tokens are views into `text`, so they are valid only as long as the caller's string. Runs of
// blanks yield no empty tokens.
std::vector<std::string_view> splitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\t')) {
            ++i;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\t') {
            ++end;
        }
        if (end > i) {
            tokens.push_back(text.substr(i, end - i));
        }
        i = end;
    }
    return tokens;
}

// "C5" -> 72, "F#4" -> 66, "Bb3" -> 58; nullopt when it is not a note name.
std::optional<int> parseNoteName(std::string_view name) {
    static constexpr int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int pitch = kPitchClass[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++pitch;
        ++at;
    } else if (name[at] == 'b') {
        --pitch;
        ++at;
    }
    int octave = 0;
    const auto [end, ec] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    // The digits must reach the end of the name, so "C5x" fails, and so does a bare "Bb", which
    // has none. An accidental may cross the octave: "B#4" gives 12 * 5 + 12 = 72, the same as
    // "C5".
    if (ec != std::errc() || end != name.data() + name.size() || at == name.size() || octave < 0 ||
        octave > 8) {
        return std::nullopt;
    }
    return 12 * (octave + 1) + pitch;
}

std::string barError(int steps, int stepsPerBar) {
    return "a bar line falls " + std::to_string(steps % stepsPerBar) + " steps into bar " +
           std::to_string(steps / stepsPerBar + 1) + " (a bar holds " + std::to_string(stepsPerBar) +
           " steps)";
}

}  // namespace

ParsedLine parseNotes(std::string_view text, int stepsPerBar) {
    ParsedLine out;
    // A written length stays in force for later tokens, whether it came from a note or a rest:
    // after "r:8" a bare "C5" lasts 8 steps.
    int length = 4;
    for (const std::string_view token : splitTokens(text)) {
        if (token == "|") {
            if (out.steps % stepsPerBar != 0) {
                out.error = barError(out.steps, stepsPerBar);
                return out;
            }
            continue;
        }
        std::string_view body = token;
        if (const std::size_t colon = token.find(':'); colon != std::string_view::npos) {
            body = token.substr(0, colon);
            const std::string_view digits = token.substr(colon + 1);
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
            if (ec != std::errc() || end != digits.data() + digits.size() || length <= 0) {
                out.error = "\"" + std::string(token) + "\" has no length of whole steps after ':'";
                return out;
            }
        }
        if (body != "r") {
            NoteEvent event{.step = out.steps, .length = length, .midiNotes = {}};
            std::size_t from = 0;
            // `<=` lets the loop meet the empty name after a trailing '+', as in "A3+", or in a
            // token like ":4", and report it. After the last real name `from` is size + 1, which
            // ends the loop.
            while (from <= body.size()) {
                const std::size_t plus = std::min(body.find('+', from), body.size());
                const std::optional<int> midi = parseNoteName(body.substr(from, plus - from));
                if (!midi) {
                    out.error = "\"" + std::string(token) + "\" is not a note, a chord or the rest \"r\"";
                    return out;
                }
                event.midiNotes.push_back(*midi);
                from = plus + 1;
            }
            out.notes.push_back(std::move(event));
        }
        out.steps += length;
    }
    if (out.steps % stepsPerBar != 0) {
        out.error = "the line ends " + std::to_string(out.steps % stepsPerBar) + " steps into its last bar";
    }
    return out;
}

// Hits read before an error stay in the result, so a caller must test `error` before using them. A
// tab is an error here, though parseNotes accepts it as a blank.
ParsedPattern parsePattern(std::string_view text, int stepsPerBar) {
    ParsedPattern out;
    for (const char c : text) {
        switch (c) {
            case ' ':
            case '\n':
                break;
            case '|':
                if (out.steps % stepsPerBar != 0) {
                    out.error = barError(out.steps, stepsPerBar);
                    return out;
                }
                break;
            case '.':
                ++out.steps;
                break;
            case 'o':
            case 'x':
            case 'X':
                out.hits.push_back({.step = out.steps, .velocity = c == 'o' ? 0.4 : c == 'x' ? 0.7 : 1.0});
                ++out.steps;
                break;
            default:
                out.error = std::string("'") + c + "' is not one of . o x X |";
                return out;
        }
    }
    if (out.steps % stepsPerBar != 0) {
        out.error =
            "the pattern ends " + std::to_string(out.steps % stepsPerBar) + " steps into its last bar";
    }
    return out;
}

int formBars(const Tune& tune) {
    int bars = 0;
    for (const Section& section : tune.form) {
        bars += section.bars;
    }
    return bars;
}

std::size_t loopFrames(const Tune& tune) {
    // Only the whole loop is rounded to a frame, not each step: 30 bars of 4 beats at 100 bpm give
    // 72 s, and renderTune divides the resulting count back into steps that fill it exactly.
    const double seconds = formBars(tune) * tune.beatsPerBar * 60.0 / tune.bpm;
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

namespace {

constexpr double kQuarterPi = std::numbers::pi / 4.0;
// Where a track's echoes come back: well out to the sides, not hard left and right.
constexpr double kEchoSide = 0.6;

struct PanGains {
    double left = 0.0;
    double right = 0.0;
};

// Equal power: a sound keeps its loudness wherever it is placed.
PanGains panGains(double pan) {
    // Pan -1 maps to angle 0 (gains 1 and 0), 0 to a quarter of pi (about 0.707 each) and 1 to
    // half of pi (0 and 1). The squares of the two gains add up to 1 throughout.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kQuarterPi;
    return {std::cos(angle), std::sin(angle)};
}

// Adds `sound` into the loop `mix` from `start` on, wrapping past the end.
void addCircular(std::vector<float>& mix, const std::vector<float>& sound, std::size_t start) {
    // `mix` must not be empty, or the modulo divides by zero; renderTune returns earlier when the
    // loop has no frames. A sound longer than the loop wraps as often as it needs to.
    const std::size_t n = mix.size();
    std::size_t at = start % n;
    for (const float s : sound) {
        mix[at] += s;
        if (++at == n) {
            at = 0;
        }
    }
}

// Places a mono voice into the stereo loop at `pan`, with its feedback echo
// bouncing between the sides. The echo runs twice round the loop so that the
// repeats of the loop's end are heard at its start, as they are when the file
// repeats.
void placeVoice(const std::vector<float>& voice, std::vector<float>& stereo, double volume, double pan,
                std::size_t echoDelay, double feedback, double echoMix) {
    const std::size_t n = voice.size();
    const PanGains dry = panGains(pan);
    for (std::size_t i = 0; i < n; ++i) {
        stereo[2 * i] += static_cast<float>(voice[i] * volume * dry.left);
        stereo[2 * i + 1] += static_cast<float>(voice[i] * volume * dry.right);
    }
    if (echoDelay == 0 || echoDelay >= n || echoMix <= 0.0) {
        return;
    }
    // The first repeat comes back on the side away from the track.
    const PanGains first = panGains(pan > 0.0 ? -kEchoSide : kEchoSide);
    const PanGains second = panGains(pan > 0.0 ? kEchoSide : -kEchoSide);
    std::vector<double> near(echoDelay);
    std::vector<double> far(echoDelay);
    std::size_t at = 0;
    for (std::size_t i = 0; i < 2 * n; ++i) {
        // Both lines are read before they are written, which makes the delay exactly echoDelay
        // samples. Only `near` takes the voice, and each line feeds the other, so with a feedback
        // of 0.3 the repeats come at 1, 0.3 and 0.09 of the echo level on alternate sides.
        const double a = near[at];
        const double b = far[at];
        near[at] = voice[i % n] + feedback * b;
        far[at] = feedback * a;
        at = at + 1 == echoDelay ? 0 : at + 1;
        if (i >= n) {
            const std::size_t j = i - n;
            const double wet = echoMix * volume;
            stereo[2 * j] += static_cast<float>(wet * (a * first.left + b * second.left));
            stereo[2 * j + 1] += static_cast<float>(wet * (a * first.right + b * second.right));
        }
    }
}

}  // namespace

RenderedTune renderTune(const Tune& tune) {
    RenderedTune out;
    const int stepsPerBar = tune.beatsPerBar * tune.stepsPerBeat;
    const int totalSteps = stepsPerBar * formBars(tune);
    const std::size_t frames = loopFrames(tune);
    if (totalSteps <= 0 || frames == 0) {
        out.error = "the form has no bars";
        return out;
    }
    const double stepSamples = static_cast<double>(frames) / totalSteps;
    const double stepSeconds = stepSamples / kSampleRate;
    const auto startOf = [&](int step) {
        double at = step;
        // With 4 steps per beat the late steps of a bar are 2, 6, 10 and 14: at a swing of 0.3,
        // step 2 starts at 2.3. An odd stepsPerBeat has no middle step, so swing does nothing
        // there.
        if (tune.stepsPerBeat % 2 == 0 && step % tune.stepsPerBeat == tune.stepsPerBeat / 2) {
            at += tune.swing;
        }
        return static_cast<std::size_t>(std::lround(at * stepSamples));
    };
    // How often a line of `steps` fills the section; 0 (with the error set) when it does not fit.
    const auto repeats = [&](int steps, int sectionSteps, const std::string& what) -> int {
        // A 16-step pattern in an 8-bar section of 128 steps gives 8; a 48-step one leaves 32 over
        // and is refused. Testing for zero first also protects the modulo.
        if (steps <= 0 || sectionSteps % steps != 0) {
            out.error = what + " lasts " + std::to_string(steps) +
                        " steps, which does not divide the section's " + std::to_string(sectionSteps);
            return 0;
        }
        return sectionSteps / steps;
    };
    // Checked up front because the loops below run over the tune's tracks and drums: a line beyond
    // the last track would otherwise be dropped without a word.
    for (const Section& section : tune.form) {
        if (section.lines.size() > tune.tracks.size() || section.patterns.size() > tune.drums.size()) {
            out.error = "section \"" + section.name + "\" writes for more tracks than the tune has";
            return out;
        }
    }

    std::vector<float> stereo(2 * frames);
    std::vector<float> send(frames);
    for (std::size_t t = 0; t < tune.tracks.size(); ++t) {
        const Track& track = tune.tracks[t];
        std::vector<float> voice(frames);
        // A tune plays the same few notes many times: each (pitch, length) is rendered once.
        std::map<std::pair<int, int>, std::vector<float>> rendered;
        int sectionStart = 0;
        for (const Section& section : tune.form) {
            const int sectionSteps = section.bars * stepsPerBar;
            if (t < section.lines.size() && !section.lines[t].empty()) {
                const std::string what = "section \"" + section.name + "\", track " + std::to_string(t + 1);
                const ParsedLine line = parseNotes(section.lines[t], stepsPerBar);
                if (!line.error.empty()) {
                    out.error = what + ": " + line.error;
                    return out;
                }
                const int times = repeats(line.steps, sectionSteps, what);
                if (times == 0) {
                    return out;
                }
                for (const NoteEvent& note : line.notes) {
                    for (const int written : note.midiNotes) {
                        const int midi = written + track.transpose + section.transpose;
                        // try_emplace inserts an empty entry for a new key, and `added` tells that
                        // it still needs rendering. The key can leave out instrument and gate
                        // because the map belongs to one track; a sound setting that varied by
                        // section would have to join it.
                        auto [it, added] = rendered.try_emplace({midi, note.length});
                        if (added) {
                            it->second = renderNote(track.instrument, midiFrequency(midi),
                                                    note.length * stepSeconds * track.gate, 1.0);
                        }
                        for (int r = 0; r < times; ++r) {
                            addCircular(voice, it->second,
                                        startOf(sectionStart + note.step + r * line.steps));
                        }
                    }
                }
            }
            // Advances even where this track rests, so that later sections stay aligned across
            // tracks.
            sectionStart += sectionSteps;
        }
        placeVoice(voice, stereo, track.volume, track.pan,
                   static_cast<std::size_t>(std::lround(track.echoSteps * stepSamples)), track.echoFeedback,
                   track.echoMix);
        // The room gets the voice without its pan or echo, but at the track's volume.
        for (std::size_t i = 0; i < frames; ++i) {
            send[i] += static_cast<float>(voice[i] * track.volume * track.room);
        }
    }

    for (std::size_t d = 0; d < tune.drums.size(); ++d) {
        const DrumTrack& drum = tune.drums[d];
        std::vector<float> voice(frames);
        // Each drum track starts from its own seed, which is stepped before each hit, so repeated
        // hits are not handed the same one while a second render of the tune gets the same
        // sequence. Unsigned arithmetic wraps on overflow by definition.
        std::uint32_t seed = 0x9e3779b9u * static_cast<std::uint32_t>(d + 1);
        int sectionStart = 0;
        for (const Section& section : tune.form) {
            const int sectionSteps = section.bars * stepsPerBar;
            if (d < section.patterns.size() && !section.patterns[d].empty()) {
                const std::string what = "section \"" + section.name + "\", drum " + std::to_string(d + 1);
                const ParsedPattern pattern = parsePattern(section.patterns[d], stepsPerBar);
                if (!pattern.error.empty()) {
                    out.error = what + ": " + pattern.error;
                    return out;
                }
                const int times = repeats(pattern.steps, sectionSteps, what);
                if (times == 0) {
                    return out;
                }
                for (int r = 0; r < times; ++r) {
                    for (const DrumHit& hit : pattern.hits) {
                        seed = seed * 747796405u + 2891336453u;
                        addCircular(voice, renderDrum(drum.drum, hit.velocity, seed),
                                    startOf(sectionStart + hit.step + r * pattern.steps));
                    }
                }
            }
            sectionStart += sectionSteps;
        }
        // An echo delay of 0 makes placeVoice stop after the dry signal.
        placeVoice(voice, stereo, drum.volume, drum.pan, 0, 0.0, 0.0);
        for (std::size_t i = 0; i < frames; ++i) {
            send[i] += static_cast<float>(voice[i] * drum.volume * drum.room);
        }
    }

    addRoom(send, stereo, tune.roomSize, tune.roomMix);
    // `samples` is filled only here, so the error returns above hand back no audio.
    out.samples = std::move(stereo);
    return out;
}

}  // namespace synth
