// The PNG files skins nearly always hold (8-bit RGB or RGBA, not interlaced, no chunk that
// changes colours) decoded in one pass: every chunk's CRC checked, the image data inflated
// by one zlib call into one buffer, the rows unfiltered in place and turned into pixels.
// libpng hands zlib one row at a time, which keeps zlib off its fast path: on the small
// pictures of a skin that costs several times the work.
// Any other file (palettes, grey, 16 bits, interlacing, gamma or other colour chunks, a bad
// CRC or Adler-32, image data that does not end exactly with the image) gets no answer here
// and is left to libpng, so what such a file decodes to stays libpng's decision.
// Portable.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gfx/Bitmap32.h"

// Straight-alpha pixels (255 for RGB files), or nothing when the file is not such a plain
// PNG or has more than MaxPixels pixels.
std::optional<TBitmap32> DecodePlainPng(std::span<const std::uint8_t> Bytes, std::int64_t MaxPixels);

// Every chunk of the file, from the signature to IEND, lies within the file: no length
// claims more bytes than remain (such a length would make a decoder allocate what the file
// cannot hold). False for a file without the signature. CRCs are not looked at.
bool PngChunksWithinFile(std::span<const std::uint8_t> Bytes);
