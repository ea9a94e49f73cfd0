#pragma once

#include <string>
#include <string_view>

namespace assetcheck {

// Whether the bytes of a sound file are something our mixer plays: a RIFF
// WAVE with a PCM (8, 16, 24 or 32 bit) or 32-bit float "fmt " chunk and a
// non-empty "data" chunk that fit the file, or an Ogg stream whose first
// packet opens a Vorbis or Opus stream. Empty when it is; else what is wrong.
// Reads headers only; nothing is decoded.
std::string soundFileProblem(std::string_view bytes);

}  // namespace assetcheck
