/*
 * Encodes interleaved 16-bit samples as an Ogg Vorbis stream in memory, and reads the basic facts
 * of such a stream back. Samples go through the encoder in blocks; packets come out, are gathered
 * into pages, and the pages are appended to one string. The three header packets must go in before
 * any audio, and the end must be signalled before the last flush. writeOggFile encodes everything
 * first, so a refused format touches no file.
 */
#include "tools/synth/ogg_writer.h"

#include "tools/synth/file_output.h"
#include "tools/synth/ogg_memory.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace synth {
namespace {

// The encoder is fed this many frames at a time.
constexpr std::size_t kBlockFrames = 4096;

// libogg keeps a page's header and body in separate memory; the stream needs them back to back.
void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// Every libvorbis and libogg state of one encoding, released together.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once dsp, block and stream are initialised. If the encoder refuses the format, it stays
    // false and the destructor leaves those three alone.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        // Runs after the dsp state is cleared, because that state refers to info.
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The library states hold pointers to one another, so a copy would point into the original and
    // be released twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Moves every finished packet into pages and the pages into `out`.
    void drain(std::string& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here, since the packets come from the bitrate calls that follow.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                // Yields a page when enough data has gathered; the remainder waits in the stream
                // for later packets or for the final flush.
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                }
            }
        }
    }
};

}  // namespace

std::string encodeOggVorbis(const std::vector<std::int16_t>& samples, const OggOptions& options,
                            std::string& error) {
    // A channel count below 1 is treated as 1, which also keeps the frame division below from
    // dividing by zero.
    const auto channels = static_cast<std::size_t>(std::max(options.channels, 1));
    Encoder enc;
    if (vorbis_encode_init_vbr(&enc.info, static_cast<long>(channels), options.sampleRate, options.quality) !=
        0) {
        error = "the Vorbis encoder refuses " + std::to_string(channels) + " channels at " +
                std::to_string(options.sampleRate) + " Hz, quality " + std::to_string(options.quality);
        return {};
    }
    vorbis_analysis_init(&enc.dsp, &enc.info);
    vorbis_block_init(&enc.dsp, &enc.block);
    ogg_stream_init(&enc.stream, options.serial);
    enc.analysing = true;

    std::string out;
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&enc.stream, &identification);
    ogg_stream_packetin(&enc.stream, &comments);
    ogg_stream_packetin(&enc.stream, &codebooks);
    // The headers end on a page of their own, as decoders expect.
    ogg_page page;
    while (ogg_stream_flush(&enc.stream, &page) != 0) {
        appendPage(out, page);
    }

    // Integer division drops trailing samples that do not fill a whole frame.
    const std::size_t frames = samples.size() / channels;
    for (std::size_t from = 0; from < frames; from += kBlockFrames) {
        // 10000 frames go in as 4096, 4096 and 1808.
        const std::size_t n = std::min(kBlockFrames, frames - from);
        // The buffer is requested anew for every block, and the frames count once
        // vorbis_analysis_wrote reports them.
        float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t c = 0; c < channels; ++c) {
                // Splits the interleaved samples into one array per channel and maps them to -1 up
                // to just below 1.
                buffer[c][i] = static_cast<float>(samples[(from + i) * channels + c]) / 32768.0f;
            }
        }
        vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
        enc.drain(out);
    }
    // The end of the stream: the last page's granule position tells the
    // decoder exactly how many frames there are, so the loop keeps its length.
    vorbis_analysis_wrote(&enc.dsp, 0);
    enc.drain(out);
    // Forces out the final page, which may be too small for pageout to have released it.
    while (ogg_stream_flush(&enc.stream, &page) != 0) {
        appendPage(out, page);
    }
    return out;
}

bool writeOggFile(const std::string& path, const std::vector<std::int16_t>& samples,
                  const OggOptions& options, std::string& error) {
    const std::string bytes = encodeOggVorbis(samples, options, error);
    // A successful encoding holds at least the header pages, so an empty string can stand for
    // failure.
    if (bytes.empty()) {
        error = path + ": " + error;
        return false;
    }
    return writeSoundBytes(path, bytes, error);
}

OggInfo readOggInfo(std::string_view bytes) {
    OggInfo info;
    OggMemoryFile file{bytes, 0};
    const ov_callbacks callbacks = oggMemoryCallbacks();
    OggVorbis_File vf;
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) {
        info.error = "not an Ogg Vorbis stream";
        return info;
    }
    const vorbis_info* vi = ov_info(&vf, -1);
    // Finding the total needs a seekable stream, which is why the callbacks supply seek and tell.
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (vi == nullptr || total < 0) {
        info.error = "the stream's length cannot be read";
    } else {
        info.ok = true;
        info.channels = vi->channels;
        info.sampleRate = static_cast<int>(vi->rate);
        info.frames = static_cast<std::size_t>(total);
    }
    // vi points into vf, so its values are copied out before this call releases them.
    ov_clear(&vf);
    return info;
}

}  // namespace synth
