/*
 * Checks how skin pictures are decoded: which kind a name selects, how PNG, JPEG and BMP bytes
 * become 32-bit pixels with a HasAlpha flag, which broken files give no image, how the key colour
 * becomes transparent, and what SkinImageDecodeCost predicts from a header alone. Bmp24 and
 * PngHeaderOnly build files in memory, and the SkinFixture encoders supply JPEG files and pattern
 * pictures. The cost cases and the decode cases agree on the same size limit: a 4096 x 4096
 * picture is accepted and an 8192 x 8192 one is refused.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "SkinFixture.h"
#include "gfx/codec/BmpCodec.h"
#include "gfx/codec/ImageDecode.h"
#include "gfx/codec/LittleEndian.h"
#include "gfx/codec/PngEncode.h"

namespace {

// Byte by byte: GCC 12 warns falsely about inserting an initializer list into a vector.
void Append(TBytes& Out, std::initializer_list<std::uint8_t> Bytes) {
  for (const std::uint8_t Byte : Bytes) Out.push_back(Byte);
}

TBitmap32 Solid(int Width, int Height, TPixel32 Pixel) {
  TBitmap32 Picture(Width, Height);
  Picture.Fill(Pixel);
  return Picture;
}

// A bottom-up 24-bit file of the given pixels (alpha ignored).
TBytes Bmp24(const TBitmap32& Pixels) {
  // Each BMP row is padded to a multiple of four bytes. For a width of 5, 15 bytes of pixels round
  // up to 16.
  const std::uint32_t RowBytes = (static_cast<std::uint32_t>(Pixels.Width()) * 3 + 3) & ~3u;
  TBytes File{'B', 'M'};
  // The file size field is the 54 header bytes plus every padded row. For a 5 x 3 picture this is
  // 54 + 16 x 3 = 102.
  PutU32(File, 54 + RowBytes * static_cast<std::uint32_t>(Pixels.Height()));
  PutU32(File, 0);
  // Pixel data starts after the 14-byte file header and the 40-byte info header. A positive height
  // marks the rows as stored bottom-up, which is why the loop below starts at the last row.
  PutU32(File, 54);
  PutU32(File, 40);
  PutU32(File, static_cast<std::uint32_t>(Pixels.Width()));
  PutU32(File, static_cast<std::uint32_t>(Pixels.Height()));
  PutU16(File, 1);
  PutU16(File, 24);
  // Zero-fills the header fields not written above (compression, image size, resolution and
  // palette counts), bringing the header to 54 bytes.
  File.resize(54, 0);
  for (int Y = Pixels.Height() - 1; Y >= 0; --Y) {
    const std::size_t Start = File.size();
    for (int X = 0; X < Pixels.Width(); ++X) {
      const TPixel32 P = Pixels.Row(Y)[X];
      // The low byte of a pixel is blue, so the bytes go out in BMP's blue, green, red order, and
      // alpha is dropped.
      Append(File, {static_cast<std::uint8_t>(P), static_cast<std::uint8_t>(P >> 8), static_cast<std::uint8_t>(P >> 16)});
    }
    // Pads the row out to RowBytes with zeros.
    File.resize(Start + RowBytes, 0);
  }
  return File;
}

// A PNG signature and header chunk that declare a size, and nothing else.
TBytes PngHeaderOnly(std::uint32_t Width, std::uint32_t Height) {
  // The PNG signature followed by the IHDR chunk's big-endian length of 13 and its type.
  TBytes File{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (const std::uint32_t V : {Width, Height})
    Append(File, {static_cast<std::uint8_t>(V >> 24), static_cast<std::uint8_t>(V >> 16),
                             static_cast<std::uint8_t>(V >> 8), static_cast<std::uint8_t>(V)});
  // Bit depth 8, colour type 6 (RGBA), and default compression, filter and interlace. No IDAT or
  // IEND chunk follows, so only the declared size can be read.
  Append(File, {8, 6, 0, 0, 0});
  // The PNG CRC covers the chunk type and data: 4 + 13 = 17 bytes, starting at the 'I' at offset
  // 12.
  const uLong Crc = crc32(0, File.data() + 12, 17);
  Append(File, {static_cast<std::uint8_t>(Crc >> 24), static_cast<std::uint8_t>(Crc >> 16),
                           static_cast<std::uint8_t>(Crc >> 8), static_cast<std::uint8_t>(Crc)});
  return File;
}

// "A.BMP.PNG" ends in .PNG yet gives Bmp, so the kind is not taken from the last extension alone.
// The lower-case name gives None, so matching is done on upper case only.
TEST(SkinImageDecode, KindFollowsTheNameInThisOrder) {
  EXPECT_EQ(SkinImageKindOf("MASTER.BMP"), TSkinImageKind::Bmp);
  EXPECT_EQ(SkinImageKindOf("WOOD.JPG"), TSkinImageKind::Jpeg);
  EXPECT_EQ(SkinImageKindOf("WOOD.JPEG"), TSkinImageKind::Jpeg);
  EXPECT_EQ(SkinImageKindOf("GLOW.PNG"), TSkinImageKind::Png);
  EXPECT_EQ(SkinImageKindOf("A.BMP.PNG"), TSkinImageKind::Bmp);
  EXPECT_EQ(SkinImageKindOf("ICON.GIF"), TSkinImageKind::None);
  EXPECT_EQ(SkinImageKindOf("glow.png"), TSkinImageKind::None) << "names arrive upper-cased";
}

// Alpha 77 survives the PNG round trip pixel for pixel, so the decoder does not premultiply it.
TEST(SkinImageDecode, PngKeepsStraightAlpha) {
  const TBitmap32 Picture = PatternPicture(13, 7, 77);
  const std::optional<TDecodedImage> Decoded = DecodeSkinImage(EncodePng(Picture), TSkinImageKind::Png);
  ASSERT_TRUE(Decoded.has_value());
  EXPECT_TRUE(Decoded->HasAlpha);
  EXPECT_EQ(Decoded->Pixels, Picture);
}

TEST(SkinImageDecode, JpegAndTwentyFourBitBmpAreOpaque) {
  // The alpha of 0x10 is lost in JPEG, and the decoder reports 255. Quality 100 with a tolerance
  // of 2 allows for lossy rounding.
  const TPixel32 Teal = MakePixel32(0x33, 0x99, 0x99, 0x10);
  const std::optional<TDecodedImage> Jpeg = DecodeSkinImage(EncodeJpeg(Solid(16, 8, Teal), 100), TSkinImageKind::Jpeg);
  ASSERT_TRUE(Jpeg.has_value());
  EXPECT_FALSE(Jpeg->HasAlpha);
  ASSERT_EQ(Jpeg->Pixels.Width(), 16);
  ASSERT_EQ(Jpeg->Pixels.Height(), 8);
  for (int Y = 0; Y < 8; ++Y)
    for (int X = 0; X < 16; ++X) {
      const TPixel32 P = Jpeg->Pixels.Row(Y)[X];
      EXPECT_EQ(PixelAlpha(P), 255);
      EXPECT_NEAR(static_cast<int>((P >> 16) & 0xFF), 0x33, 2);
      EXPECT_NEAR(static_cast<int>((P >> 8) & 0xFF), 0x99, 2);
      EXPECT_NEAR(static_cast<int>(P & 0xFF), 0x99, 2);
    }

  // The 24-bit BMP carries no alpha, so an alpha-0 pattern decodes to the same pattern with alpha
  // 255.
  const std::optional<TDecodedImage> Bmp = DecodeSkinImage(Bmp24(PatternPicture(5, 3, 0)), TSkinImageKind::Bmp);
  ASSERT_TRUE(Bmp.has_value());
  EXPECT_FALSE(Bmp->HasAlpha);
  EXPECT_EQ(Bmp->Pixels, PatternPicture(5, 3, 255));
}

// Every case must give an empty optional rather than a throw or a partial image.
TEST(SkinImageDecode, BrokenFilesAreNoImage) {
  const TBytes Png = EncodePng(PatternPicture(20, 20, 255));
  const TBytes Jpeg = EncodeJpeg(PatternPicture(20, 20, 255), 90);
  const TBytes Garbage(300, 0x5A);
  TBytes CorruptPng = Png;
  // Flipping one middle byte damages a chunk's data or CRC.
  CorruptPng[CorruptPng.size() / 2] ^= 0xFF;
  struct TCase {
    const char* Name;
    TBytes File;
    TSkinImageKind Kind;
  };
  const std::vector<TCase> Cases{
      {"half a PNG", TBytes(Png.begin(), Png.begin() + static_cast<std::ptrdiff_t>(Png.size() / 2)), TSkinImageKind::Png},
      {"PNG with a damaged chunk", CorruptPng, TSkinImageKind::Png},
      {"PNG declaring 100000 x 100000", PngHeaderOnly(100000, 100000), TSkinImageKind::Png},
      {"JPEG without its image", TBytes(Jpeg.begin(), Jpeg.begin() + 100), TSkinImageKind::Jpeg},
      {"garbage as PNG", Garbage, TSkinImageKind::Png},
      {"garbage as JPEG", Garbage, TSkinImageKind::Jpeg},
      {"garbage as BMP", Garbage, TSkinImageKind::Bmp},
      {"a PNG named as a BMP", Png, TSkinImageKind::Bmp},
      {"empty", TBytes(), TSkinImageKind::Png},
      {"unknown kind", Png, TSkinImageKind::None},
  };
  for (const TCase& Case : Cases) EXPECT_FALSE(DecodeSkinImage(Case.File, Case.Kind).has_value()) << Case.Name;
}

// Only the exact key colour (255, 0, 255) gets alpha 0, whatever its input alpha. A blue of 254
// misses the key and becomes opaque, even though it came in with alpha 0.
TEST(SkinImageDecode, KeyColourBecomesTransparentAndEverythingElseOpaque) {
  TBitmap32 Picture(3, 1);
  Picture.Row(0)[0] = MakePixel32(255, 0, 255, 255);
  Picture.Row(0)[1] = MakePixel32(255, 0, 254, 0);
  Picture.Row(0)[2] = MakePixel32(255, 0, 255, 0);
  MakeKeyColorTransparent(Picture.View());
  EXPECT_EQ(Picture.Row(0)[0], MakePixel32(255, 0, 255, 0));
  EXPECT_EQ(Picture.Row(0)[1], MakePixel32(255, 0, 254, 255));
  EXPECT_EQ(Picture.Row(0)[2], MakePixel32(255, 0, 255, 0));
}

}  // namespace

namespace {

// Cost is nullopt where the decoder must refuse the file.
struct TCostCase {
  const char* Name;
  TBytes File;
  TSkinImageKind Kind;
  std::optional<TDecodeCost> Cost;
};

}  // namespace

// Each expected cost pairs the bytes of the 32-bit pixels with the decoder's scratch bytes. The
// 8192 x 8192 picture would need 268,435,456 bytes of pixels, which lies over the limit, so it has
// no cost at all.
TEST(SkinImageDecode, CostIsKnownFromTheHeaderAlone) {
  const TBytes Garbage(300, 0x5A);
  const std::vector<TCostCase> Cases{
      // 4096 x 4096 x 4 bytes; a colour table of 256 entries.
      {"1-bit BMP of 4096 x 4096", OneBitBmp(4096, 4096, 0), TSkinImageKind::Bmp,
       TDecodeCost{67'108'864, 1'024}},
      // More pixels than a skin picture may have: no picture, whatever its file holds.
      {"1-bit BMP of 8192 x 8192", OneBitBmp(8192, 8192, 0), TSkinImageKind::Bmp, std::nullopt},
      // 300 x 200 x 4; rows of 4 x 300 + 1 bytes, 200 of them, and libpng's 8 MiB for a chunk.
      {"PNG header of 300 x 200", PngHeaderOnly(300, 200), TSkinImageKind::Png,
       TDecodeCost{240'000, 8'628'808}},
      {"PNG header of 100000 x 100000", PngHeaderOnly(100000, 100000), TSkinImageKind::Png, std::nullopt},
      // One scan: 64 x (20 + 64) x 3 bytes of rows and a MiB; no coefficients kept.
      {"baseline JPEG of 20 x 20", EncodeJpeg(PatternPicture(20, 20, 255), 90), TSkinImageKind::Jpeg,
       TDecodeCost{1'600, 1'064'704}},
      // Several scans: besides the rows, two bytes for each coefficient of every 8 x 8 block
      // of each of the three components, with four blocks of padding each way:
      // 3 x (8 + 4) x (8 + 4) x 64 x 2.
      {"progressive JPEG of 64 x 64", EncodeProgressiveJpeg(PatternPicture(64, 64, 255), 90),
       TSkinImageKind::Jpeg, TDecodeCost{16'384, 64 * (64 + 64) * 3 + 1'048'576 + 55'296}},
      {"garbage as BMP", Garbage, TSkinImageKind::Bmp, std::nullopt},
      {"garbage as PNG", Garbage, TSkinImageKind::Png, std::nullopt},
      {"garbage as JPEG", Garbage, TSkinImageKind::Jpeg, std::nullopt},
      {"unknown kind", OneBitBmp(2, 2, 0), TSkinImageKind::None, std::nullopt},
  };
  // Comparing optionals means a refused file must give nullopt exactly, and an accepted one must
  // match both fields.
  for (const TCostCase& Case : Cases)
    EXPECT_EQ(SkinImageDecodeCost(Case.File, Case.Kind), Case.Cost) << Case.Name;
}

// A 300 x 200 progressive file keeps coefficient buffers for every block, and its cost must still
// allow it to decode.
TEST(SkinImageDecode, ProgressiveJpegDecodesWithinItsCost) {
  const std::optional<TDecodedImage> Decoded =
      DecodeSkinImage(EncodeProgressiveJpeg(PatternPicture(300, 200, 255), 90), TSkinImageKind::Jpeg);
  ASSERT_TRUE(Decoded.has_value());
  EXPECT_EQ(Decoded->Pixels.Width(), 300);
  EXPECT_EQ(Decoded->Pixels.Height(), 200);
}

TEST(SkinImageDecode, PictureTooLargeIsRefusedBeforeItsPixels) {
  // An 8192 x 8192 1-bit file decodes to nothing, as its cost says.
  EXPECT_FALSE(DecodeSkinImage(OneBitBmp(8192, 8192, 0), TSkinImageKind::Bmp).has_value());
  // 4096 x 4096 is the largest size accepted. Its colour-table entry reaches the far corner with
  // alpha 255, so decoding alone does not apply the key colour.
  const std::optional<TDecodedImage> Largest =
      DecodeSkinImage(OneBitBmp(4096, 4096, 0xFF00FFu), TSkinImageKind::Bmp);
  ASSERT_TRUE(Largest.has_value());
  EXPECT_EQ(Largest->Pixels.Width(), 4096);
  EXPECT_EQ(Largest->Pixels.Row(4095)[4095], MakePixel32(255, 0, 255, 255));
}
