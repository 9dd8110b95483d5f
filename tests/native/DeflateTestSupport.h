// Test data: bytes packed into a zlib stream (header 0x78 0x9C, Adler-32 at the end), as
// skin containers and PNG image data hold them.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& Data) {
  uLongf Size = compressBound(static_cast<uLong>(Data.size()));
  std::vector<std::uint8_t> Out(Size);
  EXPECT_EQ(compress(Out.data(), &Size, Data.data(), static_cast<uLong>(Data.size())), Z_OK);
  Out.resize(Size);
  return Out;
}
