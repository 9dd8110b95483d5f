#include "gfx/codec/Adler32.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <zlib.h>
#endif

namespace {

constexpr std::uint32_t Base = 65521;
// The most bytes after which the sums, started below Base, still fit in 32 bits.
constexpr std::size_t MaxRun = 5552;

#if defined(__SSE2__)

std::uint32_t SumLanes(__m128i Lanes) {
  Lanes = _mm_add_epi32(Lanes, _mm_shuffle_epi32(Lanes, _MM_SHUFFLE(1, 0, 3, 2)));
  Lanes = _mm_add_epi32(Lanes, _mm_shuffle_epi32(Lanes, _MM_SHUFFLE(2, 3, 0, 1)));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(Lanes));
}

// Blocks of 16 bytes: S1 gains their sum, S2 gains S1 once per byte plus each byte weighted
// by the bytes from it to the block's end (16 down to 1) and 16 times the sum of the
// blocks before it in the run.
void AddBlocks(std::uint32_t& S1, std::uint32_t& S2, const std::uint8_t* Bytes, std::size_t Blocks) {
  const __m128i Zero = _mm_setzero_si128();
  const __m128i FirstHalf = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
  const __m128i SecondHalf = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  __m128i Sum = Zero, SumsBefore = Zero, Weighted = Zero;
  S2 += S1 * static_cast<std::uint32_t>(Blocks * 16);
  for (std::size_t B = 0; B < Blocks; ++B, Bytes += 16) {
    const __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Bytes));
    SumsBefore = _mm_add_epi32(SumsBefore, Sum);
    Sum = _mm_add_epi32(Sum, _mm_sad_epu8(Block, Zero));
    Weighted = _mm_add_epi32(Weighted, _mm_madd_epi16(_mm_unpacklo_epi8(Block, Zero), FirstHalf));
    Weighted = _mm_add_epi32(Weighted, _mm_madd_epi16(_mm_unpackhi_epi8(Block, Zero), SecondHalf));
  }
  S1 += SumLanes(Sum);
  S2 += SumLanes(_mm_add_epi32(Weighted, _mm_slli_epi32(SumsBefore, 4)));
}

#endif

}  // namespace

std::uint32_t Adler32(std::uint32_t Adler, std::span<const std::uint8_t> Bytes) {
#if defined(__SSE2__)
  std::uint32_t S1 = Adler & 0xFFFF, S2 = Adler >> 16;
  const std::uint8_t* At = Bytes.data();
  std::size_t Left = Bytes.size();
  while (Left >= 16) {
    const std::size_t Blocks = std::min(Left, MaxRun) / 16;
    AddBlocks(S1, S2, At, Blocks);
    At += Blocks * 16;
    Left -= Blocks * 16;
    S1 %= Base;
    S2 %= Base;
  }
  for (; Left > 0; --Left, ++At) {
    S1 += *At;
    S2 += S1;
  }
  return (S2 % Base) << 16 | (S1 % Base);
#else
  std::uint32_t Sum = Adler;
  for (std::size_t Done = 0; Done < Bytes.size(); Done += MaxRun) {
    const std::size_t Run = std::min(MaxRun, Bytes.size() - Done);
    Sum = static_cast<std::uint32_t>(adler32(Sum, Bytes.data() + Done, static_cast<uInt>(Run)));
  }
  return Sum;
#endif
}

std::uint32_t StoredAdler32(const std::uint8_t* StreamEnd) {
  const std::uint8_t* const P = StreamEnd - 4;
  return std::uint32_t{P[0]} << 24 | std::uint32_t{P[1]} << 16 | std::uint32_t{P[2]} << 8 | std::uint32_t{P[3]};
}
