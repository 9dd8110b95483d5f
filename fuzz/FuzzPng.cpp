// libFuzzer target for the PNG reading a skin's pictures go through (the plain reader, with
// libpng for every other file): any input either decodes to a picture within the size limit
// or is refused. A file the plain reader takes must decode to the same pixels in libpng
// whenever libpng takes it too, since libpng keeps the last word on what a PNG shows.
// Random bytes rarely keep a chunk's CRC or a zlib stream intact, so besides the input as it
// is, two files made from it are read: the input with every chunk's CRC put right, and
// (for an input without the PNG signature) a valid plain file whose filtered rows are the
// input's bytes, which the plain reader must take unless a row's filter is unknown.
#include <png.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "gfx/codec/ImageDecode.h"
#include "gfx/codec/PlainPng.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void PutBigEndian(TBytes& Out, std::uint32_t Value) {
  for (int Shift = 24; Shift >= 0; Shift -= 8) Out.push_back(static_cast<std::uint8_t>(Value >> Shift));
}

void PutChunk(TBytes& Out, const char* Type, std::span<const std::uint8_t> Data) {
  PutBigEndian(Out, static_cast<std::uint32_t>(Data.size()));
  const std::size_t TypeAt = Out.size();
  Out.insert(Out.end(), Type, Type + 4);
  Out.insert(Out.end(), Data.begin(), Data.end());
  PutBigEndian(Out, static_cast<std::uint32_t>(crc32(0, Out.data() + TypeAt, static_cast<uInt>(Data.size() + 4))));
}

// libpng's own reading of the file, or nothing when it refuses it.
std::optional<TBitmap32> DecodeWithLibpng(std::span<const std::uint8_t> Bytes, int Width, int Height) {
  png_image Image{};
  Image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&Image, Bytes.data(), Bytes.size())) return std::nullopt;
  Image.format = PNG_FORMAT_BGRA;
  if (Image.width != static_cast<png_uint_32>(Width) || Image.height != static_cast<png_uint_32>(Height)) std::abort();
  TBitmap32 Pixels(Width, Height);
  if (!png_image_finish_read(&Image, nullptr, Pixels.Row(0), 0, nullptr)) {
    png_image_free(&Image);
    return std::nullopt;
  }
  return Pixels;
}

// The checks every file goes through; true when the plain reader took it.
bool CheckFile(std::span<const std::uint8_t> Bytes) {
  if (const std::optional<TDecodedImage> Decoded = DecodeSkinImage(Bytes, TSkinImageKind::Png)) {
    const TBitmap32& Pixels = Decoded->Pixels;
    if (Pixels.Empty() || std::int64_t{Pixels.Width()} * Pixels.Height() > MaxSkinImagePixels) std::abort();
    // What a load counts before decoding names this very picture.
    const std::optional<TDecodeCost> Cost = SkinImageDecodeCost(Bytes, TSkinImageKind::Png);
    if (!Cost || Cost->PixelBytes != std::uint64_t{4} * static_cast<std::uint64_t>(Pixels.Width()) *
                                         static_cast<std::uint64_t>(Pixels.Height()))
      std::abort();
  }
  const std::optional<TBitmap32> Plain = DecodePlainPng(Bytes, MaxSkinImagePixels);
  if (!Plain) return false;
  const std::optional<TBitmap32> Reference = DecodeWithLibpng(Bytes, Plain->Width(), Plain->Height());
  if (Reference && *Reference != *Plain) std::abort();
  return true;
}

// The file with every whole chunk's CRC recomputed; nothing if that changes no byte.
std::optional<TBytes> WithCrcsPutRight(std::span<const std::uint8_t> Bytes) {
  TBytes File(Bytes.begin(), Bytes.end());
  bool Changed = false;
  for (std::size_t At = sizeof Signature; File.size() - At >= 12;) {
    const std::uint32_t Length = std::uint32_t{File[At]} << 24 | std::uint32_t{File[At + 1]} << 16 |
                                 std::uint32_t{File[At + 2]} << 8 | std::uint32_t{File[At + 3]};
    if (Length > File.size() - At - 12) break;
    const auto Crc = static_cast<std::uint32_t>(crc32(0, File.data() + At + 4, Length + 4));
    for (int I = 0; I < 4; ++I) {
      std::uint8_t& Byte = File[At + 8 + Length + static_cast<std::size_t>(I)];
      const auto Right = static_cast<std::uint8_t>(Crc >> (24 - 8 * I));
      Changed |= Byte != Right;
      Byte = Right;
    }
    At += std::size_t{Length} + 12;
  }
  if (!Changed) return std::nullopt;
  return File;
}

// A valid 8-bit file from the input: byte 0 the width less one (up to 64), byte 1 RGBA or
// RGB (bit 0), the number of IDAT chunks less one (bits 1-2) and the zlib level (bits 3-6);
// the rest the filtered rows, as many whole rows as there are.
void CheckMadeFile(std::span<const std::uint8_t> Input) {
  if (Input.size() < 2) return;
  const std::size_t Width = Input[0] % 64 + 1;
  const bool Rgba = (Input[1] & 1) != 0;
  const std::size_t Parts = (Input[1] >> 1 & 3) + 1;
  const int Level = (Input[1] >> 3 & 15) % 10;
  const std::size_t Stride = Width * (Rgba ? 4 : 3) + 1;
  const std::span<const std::uint8_t> Rest = Input.subspan(2);
  const std::size_t Height = Rest.size() / Stride;
  if (Height == 0) return;
  const std::span<const std::uint8_t> Rows = Rest.first(Height * Stride);
  bool KnownFilters = true;
  for (std::size_t Y = 0; Y < Height; ++Y) KnownFilters &= Rows[Y * Stride] <= 4;

  TBytes Stream(compressBound(static_cast<uLong>(Rows.size())));
  uLongf StreamSize = Stream.size();
  if (compress2(Stream.data(), &StreamSize, Rows.data(), static_cast<uLong>(Rows.size()), Level) != Z_OK) std::abort();
  Stream.resize(StreamSize);

  TBytes File(std::begin(Signature), std::end(Signature));
  TBytes Header;
  PutBigEndian(Header, static_cast<std::uint32_t>(Width));
  PutBigEndian(Header, static_cast<std::uint32_t>(Height));
  for (const int Byte : {8, Rgba ? 6 : 2, 0, 0, 0}) Header.push_back(static_cast<std::uint8_t>(Byte));
  PutChunk(File, "IHDR", Header);
  const std::size_t Piece = (Stream.size() + Parts - 1) / Parts;
  for (std::size_t At = 0; At < Stream.size(); At += Piece)
    PutChunk(File, "IDAT", std::span(Stream).subspan(At, std::min(Piece, Stream.size() - At)));
  PutChunk(File, "IEND", {});
  // The last IDAT must hold the whole Adler-32 for the plain reader to take the file.
  const bool WholeChecksum = Stream.size() - (Stream.size() - 1) / Piece * Piece >= 4;
  if (CheckFile(File) != (KnownFilters && WholeChecksum)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::span<const std::uint8_t> Bytes(Data, Size);
  CheckFile(Bytes);
  if (Size >= sizeof Signature && std::memcmp(Data, Signature, sizeof Signature) == 0) {
    if (const std::optional<TBytes> Repaired = WithCrcsPutRight(Bytes)) CheckFile(*Repaired);
  } else {
    CheckMadeFile(Bytes);
  }
  return 0;
}
