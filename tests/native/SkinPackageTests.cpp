/*
 * Checks the "ASzf" container format. After the magic, a little-endian entry count is followed,
 * for each entry, by a name length, the name, a declared unpacked size and a zlib stream.
 * WriteSkinPackage output is read back by UnpackSkinPackage. OneEntry and SetU32 build or patch
 * containers by hand, so each field can be falsified on its own. A wrong magic makes
 * UnpackSkinPackage return false. Any damage after a correct magic throws ESkinError with
 * SStreamReadError.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "skin/store/SkinError.h"
#include "skin/store/acSkinPackage.h"
#include "tests/native/DeflateTestSupport.h"

namespace {

TBytes Bytes(const std::string& Text) { return TBytes(Text.begin(), Text.end()); }

TBytes ThreeEntryPackage() {
  const TBytes Options = Bytes("[GLOBALINFO]\nVERSION=8.10\n");
  const TBytes Master(300, 7);
  const TBytes Png = Bytes("not really a png");
  // The description entry goes to Options rather than Files. Files keeps the two pictures in their
  // written order, and ImageCount is the entry count minus one.
  const std::vector<TacPackageEntry> Entries{{"Options.dat", Options}, {"Master.bmp", Master}, {"glow.png", Png}};
  return WriteSkinPackage(Entries);
}

TacSkinConvertor Unpack(const TBytes& Data) {
  TacSkinConvertor Convertor;
  Convertor.PackedData = Data;
  if (!UnpackSkinPackage(Convertor)) ADD_FAILURE() << "not taken as a container";
  return Convertor;
}

void SetU32(TBytes& Data, std::size_t Offset, std::uint32_t Value) {
  for (int I = 0; I < 4; ++I) Data[Offset + static_cast<std::size_t>(I)] = static_cast<std::uint8_t>(Value >> (8 * I));
}

// A container with one entry whose declared size and stream are given separately.
TBytes OneEntry(const std::string& Name, std::uint32_t DeclaredSize, const TBytes& Stream) {
  // Header layout: four bytes of magic, then the entry count at offset 4, written by SetU32 in
  // little-endian order.
  TBytes Out = Bytes("ASzf");
  Out.resize(8);
  SetU32(Out, 4, 1);
  const std::size_t At = Out.size();
  Out.resize(At + 4);
  SetU32(Out, At, static_cast<std::uint32_t>(Name.size()));
  Out.insert(Out.end(), Name.begin(), Name.end());
  const std::size_t SizeAt = Out.size();
  Out.resize(SizeAt + 4);
  SetU32(Out, SizeAt, DeclaredSize);
  Out.insert(Out.end(), Stream.begin(), Stream.end());
  return Out;
}

void ExpectReadError(const TBytes& Data) {
  TacSkinConvertor Convertor;
  Convertor.PackedData = Data;
  try {
    UnpackSkinPackage(Convertor);
    ADD_FAILURE() << "accepted a bad container of " << Data.size() << " bytes";
  } catch (const ESkinError& Error) {
    EXPECT_STREQ(Error.what(), SStreamReadError);
  }
}

TEST(SkinPackage, WriterAndReaderAgreeOnEveryEntry) {
  const TBytes Data = ThreeEntryPackage();
  const TacSkinConvertor Convertor = Unpack(Data);
  ASSERT_TRUE(Convertor.Options.has_value());
  EXPECT_EQ(*Convertor.Options, Bytes("[GLOBALINFO]\nVERSION=8.10\n"));
  EXPECT_EQ(Convertor.ImageCount, 2);
  ASSERT_EQ(Convertor.Files.size(), 2u);
  EXPECT_EQ(Convertor.Files[0].FileName, "Master.bmp");
  EXPECT_TRUE(Convertor.Files[0].IsBitmap);
  EXPECT_EQ(Convertor.Files[0].FileStream, TBytes(300, 7));
  EXPECT_EQ(Convertor.Files[1].FileName, "glow.png");
  EXPECT_FALSE(Convertor.Files[1].IsBitmap);
  EXPECT_EQ(Convertor.Files[1].FileStream, Bytes("not really a png"));
}

TEST(SkinPackage, WriterStartsEveryStreamWithTheDefaultZlibHeader) {
  const TBytes Options = Bytes("x");
  const std::vector<TacPackageEntry> Entries{{"Options.dat", Options}};
  const TBytes Data = WriteSkinPackage(Entries);
  // The stream starts after 8 bytes of header, 4 of name length, the 11 characters of
  // "Options.dat" and 4 of declared size: 27 bytes in all.
  const std::size_t StreamAt = 8 + 4 + 11 + 4;
  ASSERT_GT(Data.size(), StreamAt + 2);
  // 0x78 0x9C is the zlib header for default compression.
  EXPECT_EQ(Data[StreamAt], 0x78);
  EXPECT_EQ(Data[StreamAt + 1], 0x9C);
}

// The stored "master.bmp" is found as "MASTER.BMP" but not in lower case, so names are upper-cased
// on unpacking and lookups compare them exactly. The description's name matches in any case.
TEST(SkinPackage, DescriptionEntryIsFoundIgnoringCaseAndImagesByUpperCaseName) {
  const TBytes Options = Bytes("[A]");
  const TBytes Image = Bytes("img");
  const std::vector<TacPackageEntry> Entries{{"master.bmp", Image}, {"OPTIONS.DAT", Options}};
  const TacSkinConvertor Convertor = Unpack(WriteSkinPackage(Entries));
  ASSERT_TRUE(Convertor.Options.has_value());
  EXPECT_EQ(*Convertor.Options, Bytes("[A]"));
  ASSERT_NE(Convertor.FindFile("MASTER.BMP"), nullptr);
  EXPECT_EQ(Convertor.FindFile("MASTER.BMP")->FileStream, Image);
  EXPECT_EQ(Convertor.FindFile("master.bmp"), nullptr);
}

// Two entries give an ImageCount of 1, so the lookup never reaches B.BMP at index 1.
TEST(SkinPackage, LookupsSearchOnlyTheFirstCountMinusOneEntries) {
  // Without a description entry the last image lies beyond ImageCount.
  const TBytes A = Bytes("a"), B = Bytes("b");
  const std::vector<TacPackageEntry> Entries{{"A.BMP", A}, {"B.BMP", B}};
  const TacSkinConvertor Convertor = Unpack(WriteSkinPackage(Entries));
  EXPECT_FALSE(Convertor.Options.has_value());
  EXPECT_NE(Convertor.FindFile("A.BMP"), nullptr);
  EXPECT_EQ(Convertor.FindFile("B.BMP"), nullptr);
}

TEST(SkinPackage, OtherMagicIsNotAContainer) {
  // These cover empty input, a short magic, the wrong case and a zip header. The string length 8
  // keeps the NUL bytes.
  for (const std::string& Text : {std::string(""), std::string("ASz"), std::string("ASZF\0\0\0\0", 8), std::string("PK\3\4")}) {
    TacSkinConvertor Convertor;
    const TBytes Data = Bytes(Text);
    Convertor.PackedData = Data;
    EXPECT_FALSE(UnpackSkinPackage(Convertor)) << Text;
    EXPECT_FALSE(Convertor.Options.has_value());
  }
}

TEST(SkinPackage, FormatErrorNamesTheSkin) {
  EXPECT_EQ(InternalFormatErrorText("Dark"),
            "Internal format error in the \"Dark\" skin. Please, update this skin to latest version.");
}

// With zero entries, ImageCount is 0 - 1 = -1.
TEST(SkinPackage, MagicWithoutEntriesIsAnEmptyContainer) {
  TacSkinConvertor Convertor;
  const TBytes Data = Bytes("ASzf");
  Convertor.PackedData = Data;
  EXPECT_TRUE(UnpackSkinPackage(Convertor));
  EXPECT_EQ(Convertor.ImageCount, -1);
  EXPECT_TRUE(Convertor.Files.empty());
}

// Every prefix, from the full 8-byte header up to one byte short of the whole file, must throw
// rather than return a partial result.
TEST(SkinPackage, EveryTruncationIsAReadError) {
  const TBytes Data = ThreeEntryPackage();
  for (std::size_t Length = 8; Length < Data.size(); ++Length)
    ExpectReadError(TBytes(Data.begin(), Data.begin() + static_cast<std::ptrdiff_t>(Length)));
}

// Three falsified fields: a count of 4 for three entries, a count of 0xFFFFFFFF, and a first name
// length near 2 GiB. Each points past the end of the data.
TEST(SkinPackage, LyingFieldsAreReadErrors) {
  const TBytes Good = ThreeEntryPackage();
  TBytes MoreEntries = Good;
  SetU32(MoreEntries, 4, 4);
  TBytes HugeCount = Good;
  SetU32(HugeCount, 4, 0xFFFFFFFF);
  TBytes LongName = Good;
  SetU32(LongName, 8, 0x7FFFFFF0);
  ExpectReadError(MoreEntries);
  ExpectReadError(HugeCount);
  ExpectReadError(LongName);
}

// The declared size must equal the inflated length exactly. Zero is accepted only for a stream
// that inflates to nothing.
TEST(SkinPackage, DeclaredSizeMustMatchTheStreamsOutput) {
  const TBytes Payload(1000, 'q');
  const TBytes Stream = Deflate(Payload);
  EXPECT_EQ(*Unpack(OneEntry("Options.dat", 1000, Stream)).Options, Payload);
  ExpectReadError(OneEntry("Options.dat", 1001, Stream));
  ExpectReadError(OneEntry("Options.dat", 999, Stream));
  ExpectReadError(OneEntry("Options.dat", 0, Stream));
  EXPECT_EQ(*Unpack(OneEntry("Options.dat", 0, Deflate(TBytes()))).Options, TBytes()) << "an empty entry";
  ExpectReadError(OneEntry("Options.dat", 0, Deflate(TBytes(1, 'q'))));
}

TEST(SkinPackage, DecompressionBombsAreRefused) {
  // Declared far beyond what the bytes left could unpack to: refused before allocating.
  ExpectReadError(OneEntry("Options.dat", 0xFFFFFFFF, Deflate(TBytes(10, 0))));
  // Beyond the largest entry a skin needs, even where the packed bytes could hold it.
  TBytes Noise(70000);
  std::uint32_t State = 1;
  // A fixed-seed linear congruential generator gives the same hard-to-compress bytes on every run.
  // The packed stream stays near 70,000 bytes while it declares 65 MiB (68,157,440 bytes).
  for (std::uint8_t& Byte : Noise) Byte = static_cast<std::uint8_t>((State = State * 1664525 + 1013904223) >> 24);
  ExpectReadError(OneEntry("Master.bmp", 65u << 20, Deflate(Noise)));
  // Real output far beyond the declared size: stopped right after the declared bytes.
  ExpectReadError(OneEntry("Options.dat", 100, Deflate(TBytes(8u << 20, 0))));
}

// Three kinds of damage: 0x12 is not a valid zlib header byte, the last byte belongs to the
// Adler-32 trailer, and byte 3 lies in the deflate data.
TEST(SkinPackage, CorruptStreamsAreReadErrors) {
  const TBytes Payload(500, 'z');
  TBytes BadHeader = Deflate(Payload);
  BadHeader[0] = 0x12;
  TBytes BadChecksum = Deflate(Payload);
  BadChecksum.back() ^= 0xFF;
  TBytes BadData = Deflate(Payload);
  BadData[3] ^= 0xA5;
  ExpectReadError(OneEntry("Options.dat", 500, BadHeader));
  ExpectReadError(OneEntry("Options.dat", 500, BadChecksum));
  ExpectReadError(OneEntry("Options.dat", 500, BadData));
}

// After a file is loaded, its entries remain while both raw buffers are emptied. A missing file
// returns false and leaves the earlier entries in place.
TEST(SkinPackage, FileLoadingKeepsTheEntriesAndDropsTheFileBytes) {
  const std::filesystem::path Dir = std::filesystem::temp_directory_path() / "qv_skinpackage_test";
  std::filesystem::create_directories(Dir);
  const TBytes Data = ThreeEntryPackage();
  std::ofstream(Dir / "Dark.asz", std::ios::binary).write(reinterpret_cast<const char*>(Data.data()),
                                                         static_cast<std::streamsize>(Data.size()));
  TacSkinConvertor Convertor;
  TSkinLoadBudget Budget;
  EXPECT_TRUE(LoadPackedSkinFile(Dir / "Dark.asz", Convertor, Budget));
  EXPECT_TRUE(Convertor.Options.has_value());
  EXPECT_EQ(Convertor.Files.size(), 2u);
  EXPECT_TRUE(Convertor.OwnedData.empty());
  EXPECT_TRUE(Convertor.PackedData.empty());

  EXPECT_FALSE(LoadPackedSkinFile(Dir / "Missing.asz", Convertor, Budget));
  EXPECT_EQ(Convertor.Files.size(), 2u) << "a missing file leaves the converter alone";
  std::filesystem::remove_all(Dir);
}

}  // namespace
