#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

#include "gfx/codec/Adler32.h"

namespace {

std::vector<std::uint8_t> Pattern(std::size_t Size) {
  std::vector<std::uint8_t> Bytes(Size);
  for (std::size_t I = 0; I < Size; ++I) Bytes[I] = static_cast<std::uint8_t>(I * 7 + I / 251);
  return Bytes;
}

TEST(Adler32, KnownValues) {
  const std::string Text = "Wikipedia";
  const std::span<const std::uint8_t> Bytes(reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size());
  // A = 1 + the bytes = 920 (0x398); B = the sum of A after each byte = 4582 (0x11E6).
  EXPECT_EQ(Adler32(1, Bytes), 0x11E60398u);
  EXPECT_EQ(Adler32(1, {}), 1u);
  // 6000 bytes of 255 (more than one run between reductions): A = 1 + 6000 * 255 = 1530001,
  // 23018 mod 65521; B = the sum over k = 1..6000 of 1 + 255 k = 6000 + 255 * 18003000 =
  // 4590771000, 42135 mod 65521.
  const std::vector<std::uint8_t> Full(6000, 255);
  EXPECT_EQ(Adler32(1, Full), (42135u << 16) | 23018u);
}

TEST(Adler32, AgreesWithZlibAtEveryLengthAroundItsBlocksAndRuns) {
  const std::vector<std::uint8_t> Bytes = Pattern(40000);
  for (const std::size_t Length : {1u, 15u, 16u, 17u, 31u, 5551u, 5552u, 5553u, 11104u, 11120u, 40000u}) {
    const std::span<const std::uint8_t> Part(Bytes.data(), Length);
    EXPECT_EQ(Adler32(1, Part), adler32(1, Part.data(), static_cast<uInt>(Length))) << Length;
  }
}

TEST(Adler32, ContinuesARunningChecksum) {
  const std::vector<std::uint8_t> Bytes = Pattern(20000);
  const std::span<const std::uint8_t> All(Bytes);
  EXPECT_EQ(Adler32(Adler32(1, All.first(7777)), All.subspan(7777)), Adler32(1, All));
}

TEST(Adler32, StoredChecksumIsTheStreamsLastFourBytesBigEndian) {
  const std::uint8_t Stream[] = {0x78, 0x9C, 0x03, 0x00, 0x12, 0x34, 0x56, 0x78};
  EXPECT_EQ(StoredAdler32(Stream + sizeof Stream), 0x12345678u);
}

}  // namespace
