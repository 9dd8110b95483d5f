// Adler-32, the checksum that ends every zlib stream, four to eight times faster than
// zlib's own (SSE2 on x86-64). The loaders inflate with zlib's check switched off and
// compare this one, so corrupt data is refused as before at a fraction of the cost.
// Portable.
#pragma once

#include <cstdint>
#include <span>

// Adler continues a running checksum; 1 starts a new one.
std::uint32_t Adler32(std::uint32_t Adler, std::span<const std::uint8_t> Bytes);

// The Adler-32 that a zlib stream stores big-endian in its last four bytes.
std::uint32_t StoredAdler32(const std::uint8_t* StreamEnd);
