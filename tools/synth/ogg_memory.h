#pragma once

// Only our own memory callbacks are used; the library's stdio ones would be
// unused statics in every file that includes it.
#ifndef OV_EXCLUDE_STATIC_CALLBACKS
#define OV_EXCLUDE_STATIC_CALLBACKS
#endif
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <string_view>

namespace synth {

// Ogg bytes in memory, read by libvorbisfile through oggMemoryCallbacks():
// pass the file as the data source of ov_open_callbacks. The bytes must
// outlive the open stream.
struct OggMemoryFile {
    std::string_view bytes;
    std::size_t at = 0;
};

// Read (whole items, as fread does), seek and tell over an OggMemoryFile; no
// close, since the file owns nothing.
ov_callbacks oggMemoryCallbacks();

}  // namespace synth
