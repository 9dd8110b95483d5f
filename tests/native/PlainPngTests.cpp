// PNG files built byte by byte, so that each row filter and each rule about which files
// the plain reader takes can be seen on its own; the expected pixels are worked out by hand
// from the filter definitions.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "gfx/codec/ImageDecode.h"
#include "gfx/codec/PlainPng.h"
#include "tests/native/DeflateTestSupport.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

void PutBigEndian(TBytes& Out, std::uint32_t Value) {
  for (int Shift = 24; Shift >= 0; Shift -= 8) Out.push_back(static_cast<std::uint8_t>(Value >> Shift));
}

void PutChunk(TBytes& Out, const char* Type, const TBytes& Data) {
  PutBigEndian(Out, static_cast<std::uint32_t>(Data.size()));
  const std::size_t TypeAt = Out.size();
  Out.insert(Out.end(), Type, Type + 4);
  Out.insert(Out.end(), Data.begin(), Data.end());
  PutBigEndian(Out, static_cast<std::uint32_t>(crc32(0, Out.data() + TypeAt, static_cast<uInt>(Data.size() + 4))));
}

struct TPngParts {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  std::uint8_t ColorType = 6;
  std::uint8_t BitDepth = 8;
  TBytes Rows;                  // the filtered rows, each with its filter byte
  std::vector<std::pair<const char*, TBytes>> Before;  // chunks between IHDR and IDAT
  std::size_t DataParts = 1;    // the zlib stream cut into this many IDAT chunks
};

TBytes MakePng(const TPngParts& Parts) {
  TBytes File{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  TBytes Header;
  PutBigEndian(Header, Parts.Width);
  PutBigEndian(Header, Parts.Height);
  for (const std::uint8_t Byte : {Parts.BitDepth, Parts.ColorType, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}})
    Header.push_back(Byte);
  PutChunk(File, "IHDR", Header);
  for (const auto& [Type, Data] : Parts.Before) PutChunk(File, Type, Data);
  const TBytes Stream = Deflate(Parts.Rows);
  const std::size_t Piece = (Stream.size() + Parts.DataParts - 1) / Parts.DataParts;
  for (std::size_t At = 0; At < Stream.size(); At += Piece)
    PutChunk(File, "IDAT", TBytes(Stream.begin() + static_cast<std::ptrdiff_t>(At),
                                  Stream.begin() + static_cast<std::ptrdiff_t>(std::min(Stream.size(), At + Piece))));
  PutChunk(File, "IEND", {});
  return File;
}

// Three RGBA pixels a row, one row per filter: Sub, Paeth, Average, Up, None.
TPngParts EveryFilter() {
  TPngParts Parts;
  Parts.Width = 3;
  Parts.Height = 5;
  Parts.Rows = {1, 10, 20, 30, 40, 1, 2, 3, 4, 250, 0, 0, 0,  //
                4, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1,        //
                3, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0,        //
                2, 1, 1, 1, 1, 2, 2, 2, 2, 255, 0, 0, 0,      //
                0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  return Parts;
}

// Rows of (R, G, B, A) as the file has them, as pixels.
std::vector<std::vector<TPixel32>> EveryFilterPixels() {
  return {{MakePixel32(10, 20, 30, 40), MakePixel32(11, 22, 33, 44), MakePixel32(5, 22, 33, 44)},
          {MakePixel32(11, 21, 31, 41), MakePixel32(11, 22, 33, 44), MakePixel32(5, 22, 33, 45)},
          {MakePixel32(5, 10, 15, 20), MakePixel32(9, 17, 25, 33), MakePixel32(7, 19, 29, 39)},
          {MakePixel32(6, 11, 16, 21), MakePixel32(11, 19, 27, 35), MakePixel32(6, 19, 29, 39)},
          {MakePixel32(1, 2, 3, 4), MakePixel32(5, 6, 7, 8), MakePixel32(9, 10, 11, 12)}};
}

void ExpectPixels(const TBitmap32& Bitmap, const std::vector<std::vector<TPixel32>>& Rows, const std::string& What) {
  ASSERT_EQ(Bitmap.Height(), static_cast<int>(Rows.size())) << What;
  ASSERT_EQ(Bitmap.Width(), static_cast<int>(Rows[0].size())) << What;
  for (int Y = 0; Y < Bitmap.Height(); ++Y)
    for (int X = 0; X < Bitmap.Width(); ++X)
      EXPECT_EQ(Bitmap.Row(Y)[X], Rows[static_cast<std::size_t>(Y)][static_cast<std::size_t>(X)])
          << What << " at " << X << "," << Y;
}

constexpr std::int64_t AnySize = std::int64_t{1} << 24;

TEST(PlainPng, EveryRowFilterIsUndone) {
  const std::optional<TBitmap32> Pixels = DecodePlainPng(MakePng(EveryFilter()), AnySize);
  ASSERT_TRUE(Pixels.has_value());
  ExpectPixels(*Pixels, EveryFilterPixels(), "five filters");
}

TEST(PlainPng, ImageDataInSeveralChunksAndHarmlessChunksBeforeIt) {
  TPngParts Parts = EveryFilter();
  Parts.DataParts = 3;
  Parts.Before = {{"sRGB", {0}}, {"pHYs", {0, 0, 11, 19, 0, 0, 11, 19, 1}}, {"tEXt", {'a', 0, 'b'}}};
  const std::optional<TBitmap32> Pixels = DecodePlainPng(MakePng(Parts), AnySize);
  ASSERT_TRUE(Pixels.has_value());
  ExpectPixels(*Pixels, EveryFilterPixels(), "three IDAT chunks");
}

TEST(PlainPng, RgbPixelsAreOpaque) {
  TPngParts Parts;
  Parts.Width = 2;
  Parts.Height = 1;
  Parts.ColorType = 2;
  Parts.Rows = {1, 100, 150, 200, 10, 20, 30};  // Sub: the second pixel is (110, 170, 230)
  const TBytes File = MakePng(Parts);
  const std::optional<TBitmap32> Pixels = DecodePlainPng(File, AnySize);
  ASSERT_TRUE(Pixels.has_value());
  ExpectPixels(*Pixels, {{MakePixel32(100, 150, 200, 255), MakePixel32(110, 170, 230, 255)}}, "RGB");
  const std::optional<TDecodedImage> Decoded = DecodeSkinImage(File, TSkinImageKind::Png);
  ASSERT_TRUE(Decoded.has_value());
  EXPECT_TRUE(Decoded->HasAlpha) << "a PNG counts as a picture with alpha, as libpng's reading makes it";
  ExpectPixels(Decoded->Pixels, {{MakePixel32(100, 150, 200, 255), MakePixel32(110, 170, 230, 255)}}, "RGB, decoded");
}

TEST(PlainPng, FilesItDoesNotTakeAreStillDecodedByLibpng) {
  // A gAMA chunk of 1/2.2 (the sRGB-like value) changes nothing libpng does to the pixels,
  // but only libpng decides that.
  TPngParts WithGamma = EveryFilter();
  WithGamma.Before = {{"gAMA", {0, 0, 0xB1, 0x8F}}};
  TPngParts Grey;
  Grey.Width = 2;
  Grey.Height = 1;
  Grey.ColorType = 0;
  Grey.Rows = {0, 0, 255};
  for (const auto& [What, File] : {std::pair{"gAMA", MakePng(WithGamma)}, std::pair{"grey", MakePng(Grey)}}) {
    EXPECT_FALSE(DecodePlainPng(File, AnySize).has_value()) << What;
    EXPECT_TRUE(DecodeSkinImage(File, TSkinImageKind::Png).has_value()) << What;
  }
  const std::optional<TDecodedImage> GreyPixels = DecodeSkinImage(MakePng(Grey), TSkinImageKind::Png);
  ASSERT_TRUE(GreyPixels.has_value());
  ExpectPixels(GreyPixels->Pixels, {{MakePixel32(0, 0, 0, 255), MakePixel32(255, 255, 255, 255)}}, "grey");
}

TEST(PlainPng, DamagedOrUnusualFilesGetNoAnswer) {
  const TBytes Good = MakePng(EveryFilter());
  TBytes BadCrc = Good;
  BadCrc[33 + 10] ^= 0x01;  // a byte of the image data: its chunk's CRC no longer matches
  TPngParts UnknownFilter = EveryFilter();
  UnknownFilter.Rows[0] = 5;
  TPngParts TooFewRows = EveryFilter();
  TooFewRows.Rows.resize(TooFewRows.Rows.size() - 13);
  TPngParts TooManyRows = EveryFilter();
  TooManyRows.Rows.insert(TooManyRows.Rows.end(), 13, 0);
  TPngParts Sixteen = EveryFilter();
  Sixteen.BitDepth = 16;
  const std::vector<std::pair<std::string, TBytes>> Cases{
      {"damaged chunk", BadCrc},
      {"unknown filter", MakePng(UnknownFilter)},
      {"a row missing", MakePng(TooFewRows)},
      {"a row too many", MakePng(TooManyRows)},
      {"16 bits", MakePng(Sixteen)},
      {"cut short", TBytes(Good.begin(), Good.end() - 20)},
      {"no signature", TBytes(Good.begin() + 8, Good.end())},
      {"empty", TBytes()},
  };
  for (const auto& [What, File] : Cases) EXPECT_FALSE(DecodePlainPng(File, AnySize).has_value()) << What;
  EXPECT_FALSE(DecodePlainPng(Good, 14).has_value()) << "15 pixels where 14 are allowed";
}

TEST(PlainPng, BrokenImageDataIsNoImageAtAll) {
  TBytes BadCrc = MakePng(EveryFilter());
  BadCrc[33 + 10] ^= 0x01;
  TPngParts UnknownFilter = EveryFilter();
  UnknownFilter.Rows[13] = 7;
  EXPECT_FALSE(DecodeSkinImage(BadCrc, TSkinImageKind::Png).has_value());
  EXPECT_FALSE(DecodeSkinImage(MakePng(UnknownFilter), TSkinImageKind::Png).has_value());
}

TEST(PlainPng, ImageDataThatEndsBeforeTheLastChunkIsNotTaken) {
  // The whole zlib stream in the first IDAT chunk, then a second one holding only a copy of
  // the stream's Adler-32: the second chunk's bytes are not part of the stream, so the file
  // is not one this reader takes, even though the copied checksum matches the pixels.
  const TPngParts Parts = EveryFilter();
  const TBytes Stream = Deflate(Parts.Rows);
  TBytes File{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(File, "IHDR", {0, 0, 0, 3, 0, 0, 0, 5, 8, 6, 0, 0, 0});
  PutChunk(File, "IDAT", Stream);
  PutChunk(File, "IDAT", TBytes(Stream.end() - 4, Stream.end()));
  PutChunk(File, "IEND", {});
  EXPECT_FALSE(DecodePlainPng(File, AnySize).has_value());
  // libpng decides instead: no picture, or the pixels the rows hold.
  if (const std::optional<TDecodedImage> Decoded = DecodeSkinImage(File, TSkinImageKind::Png))
    ExpectPixels(Decoded->Pixels, EveryFilterPixels(), "stream ended early, through libpng");
}

// A valid 1 x 1 RGBA header, then a text chunk that claims 0x7FFFFFF0 bytes of a 45-byte
// file: refused before a decoder sets out to allocate them.
TEST(PngChunks, ALengthBeyondTheFilesEndIsRefused) {
  TBytes File{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  TBytes Header;
  PutBigEndian(Header, 1);
  PutBigEndian(Header, 1);
  for (const std::uint8_t Byte : {8, 6, 0, 0, 0}) Header.push_back(Byte);
  PutChunk(File, "IHDR", Header);
  PutBigEndian(File, 0x7FFFFFF0u);
  for (const char C : std::string("tEXtabcd")) File.push_back(static_cast<std::uint8_t>(C));
  ASSERT_EQ(File.size(), 45u);
  EXPECT_FALSE(PngChunksWithinFile(File));
  EXPECT_FALSE(DecodeSkinImage(File, TSkinImageKind::Png).has_value());
}

TEST(PngChunks, WholeFilesAndFilesCutBetweenChunksPassOthersDoNot) {
  const TBytes Whole = MakePng(EveryFilter());
  EXPECT_TRUE(PngChunksWithinFile(Whole));
  // Cut after the last complete chunk before IEND (12 bytes): nothing claims more than is there.
  EXPECT_TRUE(PngChunksWithinFile(TBytes(Whole.begin(), Whole.end() - 12)));
  // Without IEND and the last byte of the image data's CRC: that chunk claims one byte more
  // than remains.
  EXPECT_FALSE(PngChunksWithinFile(TBytes(Whole.begin(), Whole.end() - 13)));
  EXPECT_FALSE(PngChunksWithinFile(TBytes{'P', 'N', 'G'}));
}

}  // namespace
