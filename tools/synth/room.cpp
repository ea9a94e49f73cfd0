/*
 * Turns a mono send into a stereo reverb tail and adds it to an interleaved mix. Each side feeds
 * the same input to four feedback delays in parallel, averages them, then passes the result
 * through two shorter delays in series. addRoom builds both sides afresh on each call, so no echo
 * carries over between calls, and it runs them through the loop twice while writing only on the
 * second pass.
 */
#include "tools/synth/room.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "tools/synth/voice.h"

namespace synth {
namespace {

// Delays in samples at 44.1 kHz: no two share a factor, so their echoes do
// not pile up on the same instants (a metallic ring).
constexpr std::array<std::size_t, 4> kCombs = {1291, 1399, 1493, 1601};
constexpr std::array<std::size_t, 2> kDiffusers = {557, 347};
constexpr std::size_t kRightSpread = 37;
constexpr double kDamping = 0.35;  // high frequencies die first, as in a furnished room
constexpr double kDiffusion = 0.5;

class Comb {
public:
    Comb(std::size_t delay, double feedback) : line_(delay), feedback_(feedback) {}
    double process(double in) {
        const double out = line_[at_];
        // A one-pole low-pass inside the feedback path: 0.65 of the new sample plus 0.35 of the
        // previous low_. Its gain at the lowest frequencies is 1, so feedback_ alone sets how long
        // those ring and must stay below 1.
        low_ = out + kDamping * (low_ - out);
        line_[at_] = static_cast<float>(in + feedback_ * low_);
        at_ = at_ + 1 == line_.size() ? 0 : at_ + 1;
        return out;
    }

private:
    std::vector<float> line_;
    double feedback_;
    double low_ = 0.0;
    std::size_t at_ = 0;
};

class Diffuser {
public:
    explicit Diffuser(std::size_t delay) : line_(delay) {}
    double process(double in) {
        const double delayed = line_[at_];
        const double out = delayed - in;
        line_[at_] = static_cast<float>(in + kDiffusion * delayed);
        at_ = at_ + 1 == line_.size() ? 0 : at_ + 1;
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
};

struct Side {
    std::vector<Comb> combs;
    std::vector<Diffuser> diffusers;

    Side(std::size_t spread, double feedback) {
        const double scale = kSampleRate / 44100.0;
        for (const std::size_t d : kCombs) {
            // The spread is added before scaling: the first comb is 1291 samples on the left and
            // 1328 on the right at 44.1 kHz.
            combs.emplace_back(static_cast<std::size_t>(static_cast<double>(d + spread) * scale), feedback);
        }
        for (const std::size_t d : kDiffusers) {
            diffusers.emplace_back(static_cast<std::size_t>(static_cast<double>(d + spread) * scale));
        }
    }

    double process(double in) {
        double sum = 0.0;
        for (Comb& c : combs) {
            sum += c.process(in);
        }
        sum *= 0.25;
        for (Diffuser& d : diffusers) {
            sum = d.process(sum);
        }
        return sum;
    }
};

}  // namespace

void addRoom(const std::vector<float>& send, std::vector<float>& stereo, double size, double mix) {
    const std::size_t frames = send.size();
    if (frames == 0 || mix <= 0.0 || stereo.size() != 2 * frames) {
        return;
    }
    // Clamping keeps the feedback between 0.74 and 0.94, below the 1 at which the combs would stop
    // dying away.
    const double feedback = 0.74 + 0.2 * std::clamp(size, 0.0, 1.0);
    Side left(0, feedback);
    Side right(kRightSpread, feedback);
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        const double in = send[i % frames];
        const double l = left.process(in);
        const double r = right.process(in);
        if (i >= frames) {
            stereo[2 * (i - frames)] += static_cast<float>(mix * l);
            stereo[2 * (i - frames) + 1] += static_cast<float>(mix * r);
        }
    }
}

}  // namespace synth
