// Sections: kind by name, PNG (plain files by our own reader, the others by libpng's
// simplified reader), JPEG (libjpeg with a longjmp
// error exit), BMP (our reader), key colour.
#include "gfx/codec/ImageDecode.h"

#include <png.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

#include "gfx/codec/BmpCodec.h"
#include "gfx/codec/PlainPng.h"

namespace {

bool FitsSkinImage(std::int64_t Width, std::int64_t Height) {
  return Width > 0 && Height > 0 && IsValidBitmapSize(Width, Height) && Width * Height <= MaxSkinImagePixels;
}

std::uint64_t PixelBytesOf(std::uint64_t Width, std::uint64_t Height) {
  return Width * Height * sizeof(TPixel32);
}

// libpng keeps one chunk's unpacked text or profile in memory, at most this much (its
// default limit), besides a few rows.
constexpr std::uint64_t PngChunkScratch = std::uint64_t{8} << 20;

std::optional<TDecodeCost> PngCost(std::span<const std::uint8_t> Bytes) {
  // Every decodable file starts with its signature and a 13-byte IHDR chunk.
  static constexpr std::uint8_t Start[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (Bytes.size() < 24 || !std::equal(std::begin(Start), std::end(Start), Bytes.begin()))
    return std::nullopt;
  const auto BigEndian = [&](std::size_t At) {
    return std::uint32_t{Bytes[At]} << 24 | std::uint32_t{Bytes[At + 1]} << 16 |
           std::uint32_t{Bytes[At + 2]} << 8 | std::uint32_t{Bytes[At + 3]};
  };
  const std::uint64_t Width = BigEndian(16), Height = BigEndian(20);
  if (!FitsSkinImage(Width, Height)) return std::nullopt;
  // The plain reader inflates all rows at once, four bytes a pixel and a filter byte a row.
  return TDecodeCost{PixelBytesOf(Width, Height), (4 * Width + 1) * Height + PngChunkScratch};
}

std::optional<TDecodedImage> DecodePng(std::span<const std::uint8_t> Bytes) {
  if (std::optional<TBitmap32> Plain = DecodePlainPng(Bytes, MaxSkinImagePixels))
    return TDecodedImage{std::move(*Plain), true};
  // libpng would allocate what a chunk's length claims before finding the file too short.
  if (!PngChunksWithinFile(Bytes)) return std::nullopt;
  png_image Image{};
  Image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&Image, Bytes.data(), Bytes.size())) return std::nullopt;
  // 8-bit BGRA output of the simplified reader is straight (not premultiplied) alpha.
  Image.format = PNG_FORMAT_BGRA;
  if (!FitsSkinImage(Image.width, Image.height)) {
    png_image_free(&Image);
    return std::nullopt;
  }
  TDecodedImage Decoded{TBitmap32(static_cast<int>(Image.width), static_cast<int>(Image.height)), true};
  if (!png_image_finish_read(&Image, nullptr, Decoded.Pixels.Row(0), 0, nullptr)) {
    png_image_free(&Image);
    return std::nullopt;
  }
  return Decoded;
}

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back
// to the setjmp in DecodeJpegInto. No C++ object with a destructor lives between the two.
struct TJpegError {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

[[noreturn]] void JpegErrorExit(j_common_ptr Info) { std::longjmp(reinterpret_cast<TJpegError*>(Info->err)->Jump, 1); }
void JpegSilence(j_common_ptr, int) {}

// A crafted progressive file can hold thousands of tiny scans that each cost a full pass.
constexpr int MaxJpegScans = 256;
void JpegLimitScans(j_common_ptr Info) {
  const auto* Decompress = reinterpret_cast<j_decompress_ptr>(Info);
  if (Decompress->input_scan_number > MaxJpegScans) JpegErrorExit(Info);
}

// What libjpeg holds besides the picture for a file whose header Info has read: a file of
// several scans (progressive, or one component a scan) keeps every block's coefficients,
// two bytes each, at most a whole component's blocks plus their padding per component;
// every file holds some rows of each component.
std::uint64_t JpegScratch(j_decompress_ptr Info) {
  const std::uint64_t Components = static_cast<std::uint64_t>(std::max(Info->num_components, 1));
  const std::uint64_t Rows =
      64 * (std::uint64_t{Info->image_width} + 64) * Components + (std::uint64_t{1} << 20);
  if (!jpeg_has_multiple_scans(Info)) return Rows;
  const std::uint64_t BlocksWide = (std::uint64_t{Info->image_width} + 7) / 8 + 4;
  const std::uint64_t BlocksHigh = (std::uint64_t{Info->image_height} + 7) / 8 + 4;
  return Rows + Components * BlocksWide * BlocksHigh * DCTSIZE2 * sizeof(JCOEF);
}

// Reads the header into Info and checks the picture's size; false when either fails.
bool JpegHeaderFits(j_decompress_ptr Info) {
  jpeg_read_header(Info, TRUE);
  return FitsSkinImage(Info->image_width, Info->image_height);
}

// The cost of a file, or nothing when its header cannot be read or its size is refused.
std::optional<TDecodeCost> JpegCost(std::span<const std::uint8_t> Bytes) {
  jpeg_decompress_struct Info{};
  TJpegError Error{};
  Info.err = jpeg_std_error(&Error.Manager);
  Error.Manager.error_exit = JpegErrorExit;
  Error.Manager.emit_message = JpegSilence;
  if (setjmp(Error.Jump)) {
    jpeg_destroy_decompress(&Info);
    return std::nullopt;
  }
  jpeg_create_decompress(&Info);
  jpeg_mem_src(&Info, Bytes.data(), static_cast<unsigned long>(Bytes.size()));
  if (!JpegHeaderFits(&Info)) JpegErrorExit(reinterpret_cast<j_common_ptr>(&Info));
  const TDecodeCost Cost{PixelBytesOf(Info.image_width, Info.image_height), JpegScratch(&Info)};
  jpeg_destroy_decompress(&Info);
  return Cost;
}

// Decodes into Target; false on any error. Between setjmp and the jumps below live no
// automatic objects with destructors, and the row buffer comes from libjpeg's own pool,
// which jpeg_destroy_decompress frees. libjpeg may hold no more than JpegScratch says: a
// file that would need more (a coefficient buffer it cannot keep) fails.
bool DecodeJpegInto(std::span<const std::uint8_t> Bytes, TBitmap32& Target) {
  jpeg_decompress_struct Info{};
  TJpegError Error{};
  jpeg_progress_mgr Progress{};
  Info.err = jpeg_std_error(&Error.Manager);
  Error.Manager.error_exit = JpegErrorExit;
  Error.Manager.emit_message = JpegSilence;
  if (setjmp(Error.Jump)) {
    jpeg_destroy_decompress(&Info);
    return false;
  }
  jpeg_create_decompress(&Info);
  Progress.progress_monitor = JpegLimitScans;
  Info.progress = &Progress;
  jpeg_mem_src(&Info, Bytes.data(), static_cast<unsigned long>(Bytes.size()));
  if (!JpegHeaderFits(&Info)) JpegErrorExit(reinterpret_cast<j_common_ptr>(&Info));
  Info.mem->max_memory_to_use = static_cast<long>(std::min<std::uint64_t>(JpegScratch(&Info), LONG_MAX));
  Info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&Info);
  if (Info.output_components != 3) JpegErrorExit(reinterpret_cast<j_common_ptr>(&Info));
  const JSAMPARRAY Row =
      (*Info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&Info), JPOOL_IMAGE, Info.output_width * 3, 1);
  try {
    Target = TBitmap32(static_cast<int>(Info.output_width), static_cast<int>(Info.output_height));
  } catch (...) {
    jpeg_destroy_decompress(&Info);
    return false;
  }
  while (Info.output_scanline < Info.output_height) {
    TPixel32* const Line = Target.Row(static_cast<int>(Info.output_scanline));
    jpeg_read_scanlines(&Info, Row, 1);
    const JSAMPLE* const Source = Row[0];
    for (int X = 0; X < Target.Width(); ++X)
      Line[X] = MakePixel32(Source[3 * X], Source[3 * X + 1], Source[3 * X + 2], 255);
  }
  jpeg_finish_decompress(&Info);
  jpeg_destroy_decompress(&Info);
  return true;
}

std::optional<TDecodedImage> DecodeJpeg(std::span<const std::uint8_t> Bytes) {
  TDecodedImage Decoded;
  if (!DecodeJpegInto(Bytes, Decoded.Pixels)) return std::nullopt;
  return Decoded;
}

// The header's size, when it is one the decoder takes.
std::optional<TBmpSize> FittingBmpSize(std::span<const std::uint8_t> Bytes) {
  try {
    const TBmpSize Size = ReadBmpSize(Bytes);
    if (FitsSkinImage(Size.Width, Size.Height)) return Size;
  } catch (const EBmpError&) {
  }
  return std::nullopt;
}

std::optional<TDecodedImage> DecodeBmp(std::span<const std::uint8_t> Bytes) {
  // Refused on the header's word, before the pixels are allocated.
  if (!FittingBmpSize(Bytes)) return std::nullopt;
  try {
    TBmpImage Image = ReadBmp(Bytes);
    return TDecodedImage{std::move(Image.Pixels), Image.BitCount == 32};
  } catch (const EBmpError&) {
    return std::nullopt;
  }
}

}  // namespace

TSkinImageKind SkinImageKindOf(std::string_view UpperName) {
  if (UpperName.find(".BMP") != std::string_view::npos) return TSkinImageKind::Bmp;
  if (UpperName.find(".JPG") != std::string_view::npos || UpperName.find(".JPEG") != std::string_view::npos)
    return TSkinImageKind::Jpeg;
  if (UpperName.find(".PNG") != std::string_view::npos) return TSkinImageKind::Png;
  return TSkinImageKind::None;
}

std::optional<TDecodedImage> DecodeSkinImage(std::span<const std::uint8_t> Bytes, TSkinImageKind Kind) {
  switch (Kind) {
    case TSkinImageKind::Bmp: return DecodeBmp(Bytes);
    case TSkinImageKind::Jpeg: return DecodeJpeg(Bytes);
    case TSkinImageKind::Png: return DecodePng(Bytes);
    case TSkinImageKind::None: break;
  }
  return std::nullopt;
}

std::optional<TDecodeCost> SkinImageDecodeCost(std::span<const std::uint8_t> Bytes, TSkinImageKind Kind) {
  switch (Kind) {
    case TSkinImageKind::Bmp:
      if (const std::optional<TBmpSize> Size = FittingBmpSize(Bytes))
        return TDecodeCost{
            PixelBytesOf(static_cast<std::uint64_t>(Size->Width), static_cast<std::uint64_t>(Size->Height)),
            256 * sizeof(TPixel32)};  // the colour table
      return std::nullopt;
    case TSkinImageKind::Jpeg:
      return JpegCost(Bytes);
    case TSkinImageKind::Png:
      return PngCost(Bytes);
    case TSkinImageKind::None:
      break;
  }
  return std::nullopt;
}

void MakeKeyColorTransparent(TBitmapView Pixels) {
  for (int Y = 0; Y < Pixels.Height; ++Y) {
    TPixel32* const Line = Pixels.Row(Y);
    for (int X = 0; X < Pixels.Width; ++X) {
      const TPixel32 Colour = Line[X] & 0x00FFFFFFu;
      Line[X] = Colour | (Colour == 0xFF00FFu ? 0u : 0xFF000000u);
    }
  }
}
