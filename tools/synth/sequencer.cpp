#include "tools/synth/sequencer.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace synth {
namespace {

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

// Adds `sound` into the loop `mix` from `start` on, wrapping past the end.
void addCircular(std::vector<float>& mix, const std::vector<float>& sound, std::size_t start, double gain) {
    const std::size_t n = mix.size();
    std::size_t at = start % n;
    for (const float s : sound) {
        mix[at] += static_cast<float>(s * gain);
        if (++at == n) {
            at = 0;
        }
    }
}

// A feedback echo over a loop: it runs twice round so that the echoes of the
// loop's end are heard at its start, as they are when the file repeats.
void applyEcho(std::vector<float>& loop, std::size_t delay, double feedback, double mix) {
    const std::size_t n = loop.size();
    if (delay == 0 || delay >= n) {
        return;
    }
    std::vector<double> line(2 * n);
    for (std::size_t i = 0; i < 2 * n; ++i) {
        const double dry = loop[i % n];
        const double delayed = i >= delay ? line[i - delay] : 0.0;
        line[i] = dry + feedback * delayed;
        if (i >= n) {
            loop[i - n] = static_cast<float>(dry + mix * delayed);
        }
    }
}

}  // namespace

ParsedLine parseNotes(std::string_view text, int stepsPerBar) {
    ParsedLine out;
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

std::size_t loopSamples(const Tune& tune) {
    const double seconds = tune.bars * tune.beatsPerBar * 60.0 / tune.bpm;
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

RenderedTune renderTune(const Tune& tune) {
    RenderedTune out;
    const int stepsPerBar = tune.beatsPerBar * tune.stepsPerBeat;
    const int totalSteps = stepsPerBar * tune.bars;
    const std::size_t length = loopSamples(tune);
    const double stepSamples = static_cast<double>(length) / totalSteps;
    const double stepSeconds = stepSamples / kSampleRate;
    const auto startOf = [&](int step) {
        double at = step;
        if (tune.stepsPerBeat % 2 == 0 && step % tune.stepsPerBeat == tune.stepsPerBeat / 2) {
            at += tune.swing;
        }
        return static_cast<std::size_t>(std::lround(at * stepSamples));
    };
    const auto repeats = [&](int steps, const std::string& what) -> int {
        if (steps <= 0 || totalSteps % steps != 0) {
            out.error = what + " lasts " + std::to_string(steps) +
                        " steps, which does not divide the tune's " + std::to_string(totalSteps);
            return 0;
        }
        return totalSteps / steps;
    };

    std::vector<float> mix(length);
    for (std::size_t p = 0; p < tune.parts.size(); ++p) {
        const Part& part = tune.parts[p];
        const std::string what = "part " + std::to_string(p + 1);
        const ParsedLine line = parseNotes(part.notes, stepsPerBar);
        if (!line.error.empty()) {
            out.error = what + ": " + line.error;
            return out;
        }
        const int times = repeats(line.steps, what);
        if (times == 0) {
            return out;
        }
        std::vector<float> voice(length);
        for (const NoteEvent& note : line.notes) {
            const double gate = note.length * stepSeconds * part.gate;
            for (const int midi : note.midiNotes) {
                const std::vector<float> sound =
                    renderNote(part.instrument, midiFrequency(midi + part.transpose), gate, 1.0);
                for (int r = 0; r < times; ++r) {
                    addCircular(voice, sound, startOf(note.step + r * line.steps), 1.0);
                }
            }
        }
        if (part.echoSteps > 0.0) {
            applyEcho(voice, static_cast<std::size_t>(std::lround(part.echoSteps * stepSamples)),
                      part.echoFeedback, part.echoMix);
        }
        for (std::size_t i = 0; i < length; ++i) {
            mix[i] += static_cast<float>(voice[i] * part.volume);
        }
    }

    for (std::size_t b = 0; b < tune.beats.size(); ++b) {
        const Beat& beat = tune.beats[b];
        const std::string what = "beat " + std::to_string(b + 1);
        const ParsedPattern pattern = parsePattern(beat.pattern, stepsPerBar);
        if (!pattern.error.empty()) {
            out.error = what + ": " + pattern.error;
            return out;
        }
        const int times = repeats(pattern.steps, what);
        if (times == 0) {
            return out;
        }
        std::uint32_t seed = 0x9e3779b9u * static_cast<std::uint32_t>(b + 1);
        for (int r = 0; r < times; ++r) {
            for (const DrumHit& hit : pattern.hits) {
                seed = seed * 747796405u + 2891336453u;
                addCircular(mix, renderDrum(beat.drum, hit.velocity, seed),
                            startOf(hit.step + r * pattern.steps), beat.volume);
            }
        }
    }
    out.samples = std::move(mix);
    return out;
}

}  // namespace synth
