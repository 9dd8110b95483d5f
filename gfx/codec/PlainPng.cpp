// Sections: chunks, header, inflating, unfiltering, DecodePlainPng.
#include "gfx/codec/PlainPng.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "gfx/codec/Adler32.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using TByteSpan = std::span<const std::uint8_t>;

constexpr std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Deflate cannot pack better than about 1032 to 1: image data too short for its rows is
// refused before the rows' buffer is allocated.
constexpr std::uint64_t MaxInflateRatio = 1032;

std::uint32_t BigEndian32(const std::uint8_t* P) {
  return std::uint32_t{P[0]} << 24 | std::uint32_t{P[1]} << 16 | std::uint32_t{P[2]} << 8 | std::uint32_t{P[3]};
}

constexpr std::uint32_t ChunkType(const char (&Name)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(Name[0])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(Name[1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(Name[2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(Name[3]));
}

struct TChunk {
  std::uint32_t Type = 0;
  TByteSpan Data;
};

// The chunks after the signature, each with its CRC checked.
class TChunkReader {
 public:
  explicit TChunkReader(TByteSpan Bytes) : FBytes(Bytes) {}

  // The next chunk; nothing when the file ends inside one or its CRC is wrong.
  std::optional<TChunk> Next() {
    if (FBytes.size() - FPos < 12) return std::nullopt;
    const std::uint8_t* const Start = FBytes.data() + FPos;
    const std::uint32_t Length = BigEndian32(Start);
    if (Length > FBytes.size() - FPos - 12) return std::nullopt;
    const std::uint32_t Crc = BigEndian32(Start + 8 + Length);
    if (crc32(0, Start + 4, Length + 4) != Crc) return std::nullopt;
    FPos += std::size_t{Length} + 12;
    return TChunk{BigEndian32(Start + 4), TByteSpan(Start + 8, Length)};
  }

 private:
  TByteSpan FBytes;
  std::size_t FPos = sizeof Signature;
};

// Ancillary chunks that leave the pixels as the image data has them (an sRGB chunk says
// what libpng assumes anyway when nothing is said).
bool LeavesPixelsAlone(std::uint32_t Type) {
  return Type == ChunkType("sRGB") || Type == ChunkType("pHYs") || Type == ChunkType("tEXt") ||
         Type == ChunkType("zTXt") || Type == ChunkType("iTXt") || Type == ChunkType("tIME");
}

struct THeader {
  int Width = 0;
  int Height = 0;
  int Channels = 0;  // 3: RGB, 4: RGBA
};

std::optional<THeader> ReadHeader(const TChunk& Chunk, std::int64_t MaxPixels) {
  if (Chunk.Type != ChunkType("IHDR") || Chunk.Data.size() != 13) return std::nullopt;
  const std::uint8_t* const P = Chunk.Data.data();
  const std::int64_t Width = BigEndian32(P);
  const std::int64_t Height = BigEndian32(P + 4);
  const std::uint8_t BitDepth = P[8], ColorType = P[9], Compression = P[10], Filter = P[11], Interlace = P[12];
  if (BitDepth != 8 || (ColorType != 2 && ColorType != 6) || Compression != 0 || Filter != 0 || Interlace != 0)
    return std::nullopt;
  if (Width <= 0 || Height <= 0 || !IsValidBitmapSize(Width, Height) || Width * Height > MaxPixels)
    return std::nullopt;
  return THeader{static_cast<int>(Width), static_cast<int>(Height), ColorType == 6 ? 4 : 3};
}

// The chunks of a plain file: its header and its image data, in pieces.
struct TPlainChunks {
  THeader Header;
  std::vector<TByteSpan> ImageData;
};

// IHDR first, then harmless ancillary chunks, one unbroken run of IDAT chunks, more harmless
// chunks and IEND; anything else is not a plain file.
std::optional<TPlainChunks> ReadChunks(TByteSpan Bytes, std::int64_t MaxPixels) {
  if (Bytes.size() < sizeof Signature || std::memcmp(Bytes.data(), Signature, sizeof Signature) != 0)
    return std::nullopt;
  TChunkReader Reader(Bytes);
  const std::optional<TChunk> First = Reader.Next();
  if (!First) return std::nullopt;
  std::optional<THeader> Header = ReadHeader(*First, MaxPixels);
  if (!Header) return std::nullopt;
  TPlainChunks Chunks{*Header, {}};
  bool DataEnded = false;
  for (std::optional<TChunk> Chunk = Reader.Next(); Chunk; Chunk = Reader.Next()) {
    if (Chunk->Type == ChunkType("IEND")) return Chunks.ImageData.empty() ? std::nullopt : std::optional(Chunks);
    if (Chunk->Type == ChunkType("IDAT")) {
      if (DataEnded) return std::nullopt;
      Chunks.ImageData.push_back(Chunk->Data);
      continue;
    }
    if (!LeavesPixelsAlone(Chunk->Type)) return std::nullopt;
    DataEnded = !Chunks.ImageData.empty();
  }
  return std::nullopt;
}

// The zlib stream split over Parts into exactly Out: it must end with the last byte of the
// last part and fill Out to its last byte, and its Adler-32 must match.
bool InflateExactly(const std::vector<TByteSpan>& Parts, std::span<std::uint8_t> Out) {
  // The checksum is compared below, by the faster Adler32; it must lie in the last part.
  if (Parts.back().size() < 4) return false;
  z_stream Z{};
  if (inflateInit(&Z) != Z_OK) return false;
  inflateValidate(&Z, 0);
  Z.next_out = Out.data();
  Z.avail_out = static_cast<uInt>(Out.size());
  int Result = Z_OK;
  for (std::size_t I = 0; I < Parts.size() && Result == Z_OK; ++I) {
    Z.next_in = const_cast<Bytef*>(Parts[I].data());
    Z.avail_in = static_cast<uInt>(Parts[I].size());
    if (I + 1 == Parts.size()) {
      Result = inflate(&Z, Z_FINISH);
      break;
    }
    Result = inflate(&Z, Z_NO_FLUSH);
    if (Result == Z_BUF_ERROR && Z.avail_in == 0) Result = Z_OK;  // an empty part
    // Every part but the last is taken whole without ending the stream.
    if (Z.avail_in != 0 || Result == Z_STREAM_END) Result = Z_DATA_ERROR;
  }
  const bool Exact = Result == Z_STREAM_END && Z.avail_out == 0 && Z.avail_in == 0;
  inflateEnd(&Z);
  return Exact && Adler32(1, Out) == StoredAdler32(Parts.back().data() + Parts.back().size());
}

// The predictor closest to Left + Up - UpLeft; written without branches, as the filter
// runs once per byte.
std::uint8_t Paeth(int Left, int Up, int UpLeft) {
  const int ToLeft = std::abs(Up - UpLeft), ToUp = std::abs(Left - UpLeft), ToUpLeft = std::abs(Left + Up - 2 * UpLeft);
  const int UpOrUpLeft = ToUp <= ToUpLeft ? Up : UpLeft;
  return static_cast<std::uint8_t>(ToLeft <= ToUp && ToLeft <= ToUpLeft ? Left : UpOrUpLeft);
}

// Undoes Paeth on one row; the left and upper-left pixels stay in registers from one pixel
// to the next.
template <std::size_t Bpp>
void UnpaethRow(std::uint8_t* Row, const std::uint8_t* Up, std::size_t RowBytes) {
  std::uint8_t Left[Bpp], UpLeft[Bpp];
  for (std::size_t C = 0; C < Bpp; ++C) {
    Left[C] = Row[C] = static_cast<std::uint8_t>(Row[C] + Up[C]);
    UpLeft[C] = Up[C];
  }
  for (std::size_t I = Bpp; I < RowBytes; I += Bpp)
    for (std::size_t C = 0; C < Bpp; ++C) {
      const std::uint8_t Above = Up[I + C];
      Left[C] = Row[I + C] = static_cast<std::uint8_t>(Row[I + C] + Paeth(Left[C], Above, UpLeft[C]));
      UpLeft[C] = Above;
    }
}

#if defined(__SSE2__)
// Paeth on pixels of four channels, each pixel's channels at once in 16-bit lanes: the
// filter cannot run ahead of the pixel to the left, so this is what shortens the chain.
template <>
void UnpaethRow<4>(std::uint8_t* Row, const std::uint8_t* Up, std::size_t RowBytes) {
  const __m128i Zero = _mm_setzero_si128();
  const auto Load = [&](const std::uint8_t* P) {
    std::int32_t Pixel;
    std::memcpy(&Pixel, P, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(Pixel), Zero);
  };
  const auto Abs = [&](__m128i V) { return _mm_max_epi16(V, _mm_sub_epi16(Zero, V)); };
  const auto Select = [](__m128i Mask, __m128i IfSet, __m128i IfClear) {
    return _mm_or_si128(_mm_and_si128(Mask, IfSet), _mm_andnot_si128(Mask, IfClear));
  };
  __m128i Left = Zero, UpLeft = Zero;
  for (std::size_t I = 0; I < RowBytes; I += 4) {
    const __m128i Above = Load(Up + I);
    const __m128i ToLeft = Abs(_mm_sub_epi16(Above, UpLeft));
    const __m128i ToUp = Abs(_mm_sub_epi16(Left, UpLeft));
    const __m128i ToUpLeft = Abs(_mm_sub_epi16(_mm_add_epi16(Above, Left), _mm_add_epi16(UpLeft, UpLeft)));
    const __m128i NotLeft = _mm_or_si128(_mm_cmpgt_epi16(ToLeft, ToUp), _mm_cmpgt_epi16(ToLeft, ToUpLeft));
    const __m128i UpOrUpLeft = Select(_mm_cmpgt_epi16(ToUp, ToUpLeft), UpLeft, Above);
    const __m128i Predicted = Select(NotLeft, UpOrUpLeft, Left);
    Left = _mm_and_si128(_mm_add_epi16(Load(Row + I), Predicted), _mm_set1_epi16(0xFF));
    const std::int32_t Pixel = _mm_cvtsi128_si32(_mm_packus_epi16(Left, Left));
    std::memcpy(Row + I, &Pixel, 4);
    UpLeft = Above;
  }
}
#endif

// Undoes the filter of one row (Row: the row's bytes after its filter byte) against the row
// above it, already unfiltered (all zero above the first row). The first pixel has no left
// neighbour; the others are done a pixel at a time, whose channels do not depend on each
// other. False for an unknown filter.
template <std::size_t Bpp>
bool UnfilterRow(std::uint8_t Filter, std::uint8_t* Row, const std::uint8_t* Up, std::size_t RowBytes) {
  switch (Filter) {
    case 0: return true;
    case 1:
      for (std::size_t I = Bpp; I < RowBytes; I += Bpp)
        for (std::size_t C = 0; C < Bpp; ++C) Row[I + C] = static_cast<std::uint8_t>(Row[I + C] + Row[I + C - Bpp]);
      return true;
    case 2:
      for (std::size_t I = 0; I < RowBytes; ++I) Row[I] = static_cast<std::uint8_t>(Row[I] + Up[I]);
      return true;
    case 3:
      for (std::size_t C = 0; C < Bpp; ++C) Row[C] = static_cast<std::uint8_t>(Row[C] + (Up[C] >> 1));
      for (std::size_t I = Bpp; I < RowBytes; I += Bpp)
        for (std::size_t C = 0; C < Bpp; ++C)
          Row[I + C] = static_cast<std::uint8_t>(Row[I + C] + ((Row[I + C - Bpp] + Up[I + C]) >> 1));
      return true;
    case 4:
      UnpaethRow<Bpp>(Row, Up, RowBytes);
      return true;
    default: return false;
  }
}

// RGBA bytes read as one little-endian integer are 0xAABBGGRR; a pixel wants red and blue
// the other way round. Whole integers let the compiler do many pixels at once.
void ToPixels(const std::uint8_t* Row, TPixel32* Line, int Width, int Channels) {
  if (Channels == 3) {
    for (int X = 0; X < Width; ++X, Row += 3) Line[X] = MakePixel32(Row[0], Row[1], Row[2], 255);
    return;
  }
  for (int X = 0; X < Width; ++X) {
    std::uint32_t Rgba;
    std::memcpy(&Rgba, Row + 4 * static_cast<std::size_t>(X), 4);
    Line[X] = (Rgba & 0xFF00FF00u) | (Rgba & 0xFFu) << 16 | (Rgba >> 16 & 0xFFu);
  }
}

}  // namespace

std::optional<TBitmap32> DecodePlainPng(std::span<const std::uint8_t> Bytes, std::int64_t MaxPixels) {
  const std::optional<TPlainChunks> Chunks = ReadChunks(Bytes, MaxPixels);
  if (!Chunks) return std::nullopt;
  const THeader& Header = Chunks->Header;
  const std::size_t RowBytes = static_cast<std::size_t>(Header.Width) * static_cast<std::size_t>(Header.Channels);
  const std::size_t Stride = RowBytes + 1;  // each row starts with its filter byte
  // InflateExactly fills every byte or fails: the buffer needs no clearing first.
  const std::size_t FilteredSize = Stride * static_cast<std::size_t>(Header.Height);
  std::uint64_t Packed = 0;
  for (const TByteSpan Part : Chunks->ImageData) Packed += Part.size();
  if (FilteredSize > MaxInflateRatio * Packed + 64) return std::nullopt;
  const auto Filtered = std::make_unique_for_overwrite<std::uint8_t[]>(FilteredSize);
  if (!InflateExactly(Chunks->ImageData, {Filtered.get(), FilteredSize})) return std::nullopt;
  const std::vector<std::uint8_t> Zeros(RowBytes);
  TBitmap32 Pixels = TBitmap32::ForOverwrite(Header.Width, Header.Height);  // every row is written below
  for (int Y = 0; Y < Header.Height; ++Y) {
    std::uint8_t* const Row = Filtered.get() + static_cast<std::size_t>(Y) * Stride;
    const std::uint8_t* const Up = Y > 0 ? Row - Stride + 1 : Zeros.data();
    const bool Known = Header.Channels == 4 ? UnfilterRow<4>(Row[0], Row + 1, Up, RowBytes)
                                            : UnfilterRow<3>(Row[0], Row + 1, Up, RowBytes);
    if (!Known) return std::nullopt;
    ToPixels(Row + 1, Pixels.Row(Y), Header.Width, Header.Channels);
  }
  return Pixels;
}

bool PngChunksWithinFile(std::span<const std::uint8_t> Bytes) {
  if (Bytes.size() < sizeof Signature || std::memcmp(Bytes.data(), Signature, sizeof Signature) != 0) return false;
  std::size_t Pos = sizeof Signature;
  while (Bytes.size() - Pos >= 12) {
    const std::uint32_t Length = BigEndian32(Bytes.data() + Pos);
    if (Length > Bytes.size() - Pos - 12) return false;
    if (BigEndian32(Bytes.data() + Pos + 4) == ChunkType("IEND")) return true;
    Pos += std::size_t{Length} + 12;
  }
  // Ended without IEND: only what is there is read, which fits.
  return true;
}
