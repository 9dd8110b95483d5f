/*
 * Checks the skin path helpers: trailing separators, resolving a skin folder against the program
 * folder, stripping the .asz suffix and listing skins. Also covers reading a whole file against a
 * TSkinLoadBudget, extracting an internal skin's packed bytes to a folder, and TsStoredSkins
 * change notices. The filesystem tests build their files under the temporary directory and remove
 * them again. Extraction reports failures as text and success as nullopt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "skin/store/SkinError.h"
#include "skin/store/SkinExtract.h"
#include "skin/store/SkinPaths.h"

namespace {

struct TPathCase {
  std::wstring In;
  std::wstring Out;
};

TEST(SkinPaths, WithTrailingSlash) {
  // A forward slash becomes a backslash, a lone letter becomes that drive's root, and an empty
  // path stays empty.
  const std::vector<TPathCase> Cases{
      {L"", L""}, {L"C:\\Skins\\", L"C:\\Skins\\"}, {L"C:\\Skins/", L"C:\\Skins\\"}, {L"D", L"D:\\"},
      {L"C:\\Skins", L"C:\\Skins\\"}};
  for (const TPathCase& Case : Cases) EXPECT_EQ(WithTrailingSlash(Case.In), Case.Out) << Case.In;
}

TEST(SkinPaths, FullSkinDirectoryResolvesAgainstTheProgramFolder) {
  const std::wstring App = L"C:\\Tools\\Quorvane\\";
  // "." gives the program folder itself, ".." climbs one level, and bare names are joined to the
  // program folder. Drive and UNC paths are kept as given.
  const std::vector<TPathCase> Cases{
      {L".", App},
      {L".\\Skins", L"C:\\Tools\\Quorvane\\Skins"},
      {L"./Skins", L"C:\\Tools\\Quorvane\\Skins"},
      {L"..\\Skins", L"C:\\Tools\\Skins"},
      {L"Skins", L"C:\\Tools\\Quorvane\\Skins"},
      {L"C:\\Skins", L"C:\\Skins"},
      {L"\\\\server\\share", L"\\\\server\\share"}};
  for (const TPathCase& Case : Cases) EXPECT_EQ(GetFullSkinDirectory(Case.In, App), Case.Out) << Case.In;
}

TEST(SkinPaths, AszSuffixIsRemovedInAnyCaseOnlyFromLongerNames) {
  // ".asz" on its own is kept because nothing would remain, and ".aszx" does not end in the
  // suffix.
  const std::vector<TPathCase> Cases{
      {L"Dark.asz", L"Dark"}, {L"Dark.ASZ", L"Dark"}, {L"Dark.AsZ", L"Dark"}, {L".asz", L".asz"},
      {L"FM (internal)", L"FM (internal)"}, {L"Dark.aszx", L"Dark.aszx"}};
  for (const TPathCase& Case : Cases) EXPECT_EQ(StripAszSuffix(Case.In), Case.Out) << Case.In;
  EXPECT_EQ(PackedSkinPath(L"C:\\Skins", L"Dark"), L"C:\\Skins\\Dark.asz");
}

TEST(SkinPaths, SkinListHoldsInternalNamesThenPackedFiles) {
  const std::filesystem::path Dir = std::filesystem::temp_directory_path() / "qv_skinlist_test";
  std::filesystem::remove_all(Dir);
  std::filesystem::create_directories(Dir / "Folder.asz");
  std::ofstream(Dir / "Blue.asz") << "x";
  std::ofstream(Dir / "Red.ASZ") << "x";
  std::ofstream(Dir / "Notes.txt") << "x";
  TsStoredSkins Internal;
  TsStoredSkin Skin;
  Skin.Name = L"FM (internal)";
  Internal.push_back(Skin);
  // The listing takes only files ending in lower-case ".asz": the folder named Folder.asz, Red.ASZ
  // and Notes.txt are left out, and a missing folder leaves just the internal names.
  EXPECT_EQ(ListSkins(Internal, Dir), (std::vector<std::wstring>{L"FM (internal)", L"Blue"}));
  EXPECT_EQ(ListSkins(Internal, Dir / "missing"), (std::vector<std::wstring>{L"FM (internal)"}));
  std::filesystem::remove_all(Dir);
}

// With 999 bytes left, the 1000-byte file throws SSkinTooLarge. With exactly 1000 it is read and
// the budget drops to 0. A missing file gives nullopt without throwing.
TEST(SkinPaths, WholeFileIsReadAndCountedOnlyWhenItFitsTheBudget) {
  const std::filesystem::path Dir = std::filesystem::temp_directory_path() / "qv_readwhole_test";
  std::filesystem::create_directories(Dir);
  const std::string Text(1000, 'a');
  std::ofstream(Dir / "Options.dat", std::ios::binary) << Text;
  TSkinLoadBudget Small(999);
  try {
    ReadWholeFile(Dir / "Options.dat", Small);
    ADD_FAILURE() << "a file of 1000 bytes read with 999 left";
  } catch (const ESkinError& Error) {
    EXPECT_STREQ(Error.what(), SSkinTooLarge);
  }
  TSkinLoadBudget Exact(1000);
  const auto Bytes = ReadWholeFile(Dir / "Options.dat", Exact);
  ASSERT_TRUE(Bytes.has_value());
  EXPECT_EQ(std::string(Bytes->begin(), Bytes->end()), Text);
  EXPECT_EQ(Exact.Left(), 0u);
  EXPECT_FALSE(ReadWholeFile(Dir / "Missing.dat", Exact).has_value());
  std::filesystem::remove_all(Dir);
}

TEST(SkinExtract, InternalSkinsAreWrittenByteForByte) {
  const std::filesystem::path Dir = std::filesystem::temp_directory_path() / "qv_extract_test";
  std::filesystem::remove_all(Dir);
  TsStoredSkins Skins;
  TsStoredSkin Skin;
  Skin.Name = L"FM (internal)";
  Skin.PackedData = {'A', 'S', 'z', 'f', 0, 0, 0, 0};
  Skins.push_back(Skin);
  const std::wstring Folder = (Dir / "new").wstring();

  // ExtractInternalSkin needs an existing folder, while ExtractByIndex creates one. Name lookup is
  // case-sensitive.
  EXPECT_EQ(ExtractInternalSkin(Skins, L"FM (internal)", Folder), L"Directory does not exists.");
  EXPECT_EQ(ExtractInternalSkin(Skins, L"fm (internal)", Folder), L"Skin does not exists.");
  EXPECT_EQ(ExtractByIndex(Skins, 0, Folder), std::nullopt) << "the folder is created";
  // The written file is named after the skin with " extracted.asz" appended.
  const std::filesystem::path Written = Dir / "new" / "FM (internal) extracted.asz";
  ASSERT_TRUE(std::filesystem::exists(Written));
  {
    // Closed before the file is removed: Windows refuses to remove an open file.
    std::ifstream File(Written, std::ios::binary);
    const std::vector<std::uint8_t> Bytes{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
    EXPECT_EQ(Bytes, Skin.PackedData);
  }
  std::filesystem::remove(Written);
  EXPECT_EQ(ExtractInternalSkin(Skins, L"FM (internal)", Folder), std::nullopt);
  EXPECT_TRUE(std::filesystem::exists(Written));

  std::ofstream(Dir / "file") << "x";
  const std::wstring Blocked = (Dir / "file" / "sub").wstring();
  // A folder cannot be created under a regular file, and the error text uses the path in its
  // trailing-slash form.
  EXPECT_EQ(ExtractByIndex(Skins, 0, Blocked), WithTrailingSlash(Blocked) + L" directory creation error.");
  std::filesystem::remove_all(Dir);
}

TEST(StoredSkins, IndexOfIsCaseSensitiveAndChangesAreReported) {
  TsStoredSkins Skins;
  int Changes = 0;
  Skins.OnChange = [&] { ++Changes; };
  TsStoredSkin A;
  A.Name = L"Dark";
  Skins.push_back(A);
  Skins.push_back(A);
  EXPECT_EQ(Skins.IndexOf(L"Dark"), 0);
  EXPECT_EQ(Skins.IndexOf(L"dark"), -1);
  Skins.clear();
  // Each push_back fires OnChange once and clear fires it once: 2 + 1 = 3. Duplicate names are
  // allowed, and IndexOf returns the first.
  EXPECT_EQ(Changes, 3);
  EXPECT_EQ(Skins.IndexOf(L"Dark"), -1);
}

}  // namespace
