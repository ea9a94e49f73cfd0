/*
 * Decodes Ogg Vorbis data held in memory through libvorbisfile, either whole into samples or only
 * at its two ends as a test. Both paths open a Stream, ask for its format and length, then pull
 * 16-bit samples through Stream::read, which appends to the caller's vector. That method takes an
 * early end of the stream as a short result and not as an error, so a truncated sound shows only
 * when the sample count is compared with the stated length.
 */
#include "tools/checker/sound_decode.h"

#include "tools/synth/ogg_memory.h"

#include <fmt/core.h>

#include <algorithm>

namespace assetcheck {

namespace {

// An open stream over bytes that outlive it.
class Stream {
public:
    explicit Stream(std::string_view bytes) : file_{bytes, 0} {
        const ov_callbacks callbacks = synth::oggMemoryCallbacks();
        open_ = ov_open_callbacks(&file_, &vf_, nullptr, 0, callbacks) == 0;
    }
    ~Stream() {
        if (open_) {
            ov_clear(&vf_);
        }
    }
    // The open stream keeps the address of file_ as its data source, so a copy would go on reading
    // through the first object and both would clear the same decoder state.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool open() const { return open_; }
    OggVorbis_File* get() { return &vf_; }

    // Reads up to `frames` frames into `out`; false on a decoding error, with
    // `error` naming where.
    bool read(std::vector<std::int16_t>& out, std::size_t frames, int channels, std::string& error) {
        const std::size_t want = frames * static_cast<std::size_t>(channels);
        const std::size_t start = out.size();
        out.resize(start + want);
        std::size_t got = 0;
        while (got < want) {
            int section = 0;
            // ov_read takes its room in bytes and may return less than asked, hence the loop. At
            // most 4096 samples, 8192 bytes, are asked for at a time, which keeps the cast to int
            // in range.
            const std::size_t room = std::min<std::size_t>(want - got, 4096) * sizeof(std::int16_t);
            const long n = ov_read(&vf_, reinterpret_cast<char*>(out.data() + start + got),
                                   static_cast<int>(room), 0, 2, 1, &section);
            // Zero means the end of the stream.
            if (n == 0) {
                break;
            }
            if (n < 0) {
                error = fmt::format("a packet fails to decode near frame {}",
                                    static_cast<long long>(ov_pcm_tell(&vf_)));
                // Cuts off the unfilled rest of the buffer but keeps the samples decoded before
                // the bad packet.
                out.resize(start + got);
                return false;
            }
            got += static_cast<std::size_t>(n) / sizeof(std::int16_t);
        }
        out.resize(start + got);
        return true;
    }

private:
    synth::OggMemoryFile file_;
    OggVorbis_File vf_{};
    bool open_ = false;
};

}  // namespace

DecodedSound decodeOggVorbis(std::string_view bytes) {
    DecodedSound sound;
    Stream stream(bytes);
    if (!stream.open()) {
        sound.error = "does not open as an Ogg Vorbis stream";
        return sound;
    }
    const vorbis_info* info = ov_info(stream.get(), -1);
    const ogg_int64_t total = ov_pcm_total(stream.get(), -1);
    if (info == nullptr || total <= 0) {
        sound.error = "an Ogg Vorbis stream of unknown or zero length";
        return sound;
    }
    sound.channels = info->channels;
    sound.sampleRate = static_cast<int>(info->rate);
    sound.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(sound.channels));
    if (!stream.read(sound.samples, static_cast<std::size_t>(total), sound.channels, sound.error)) {
        return sound;
    }
    // An early end gets past read, so it is caught here; the samples that did decode are returned
    // along with the error.
    if (sound.frames() != static_cast<std::size_t>(total)) {
        sound.error = fmt::format("decodes {} frames of the {} its header promises", sound.frames(), total);
    }
    return sound;
}

std::string oggVorbisProblem(std::string_view bytes) {
    Stream stream(bytes);
    if (!stream.open()) {
        return "does not open as an Ogg Vorbis stream";
    }
    const vorbis_info* info = ov_info(stream.get(), -1);
    const ogg_int64_t total = ov_pcm_total(stream.get(), -1);
    if (info == nullptr || total <= 0 || info->channels <= 0 || info->rate <= 0) {
        return "an Ogg Vorbis stream of unknown or zero length";
    }
    // A second is as many frames as the rate: at 44100 Hz in stereo, each read below wants 88200
    // samples.
    const auto second = static_cast<std::size_t>(info->rate);
    std::vector<std::int16_t> samples;
    std::string error;
    if (!stream.read(samples, second, info->channels, error)) {
        return error;
    }
    if (samples.empty()) {
        return "its first packets decode to nothing";
    }
    // A sound shorter than a second has its tail start at 0. At 44100 Hz, a total of 100000 frames
    // gives tail 55900 and 44100 frames to expect, while a total of 30000 gives tail 0 and 30000
    // frames.
    const ogg_int64_t tail = std::max<ogg_int64_t>(0, total - static_cast<ogg_int64_t>(second));
    if (ov_pcm_seek(stream.get(), tail) != 0) {
        return fmt::format("cannot seek to frame {} of {}", static_cast<long long>(tail),
                           static_cast<long long>(total));
    }
    samples.clear();
    if (!stream.read(samples, second, info->channels, error)) {
        return error;
    }
    const std::size_t expected =
        static_cast<std::size_t>(total - tail) * static_cast<std::size_t>(info->channels);
    if (samples.size() != expected) {
        return fmt::format("its last second decodes to {} of {} samples", samples.size(), expected);
    }
    return {};
}

}  // namespace assetcheck
