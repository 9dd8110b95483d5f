/*
 * Loads a skin for preview from either a folder of loose files or a packed container file into a
 * TacSkinConvertor package. It then parses the package's Options.dat into a description and has
 * the store load both. Every failure is reported as a runtime_error naming the path.
 */
#include "tools/skinpreview/PreviewSkin.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "skin/store/SkinText.h"

namespace {

TBytes ReadFile(const std::filesystem::path& Path) {
  std::ifstream File(Path, std::ios::binary);
  TBytes Bytes(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>{});
  // A full read sets eof along with failbit, so it passes. An open or read failure that stops
  // short of eof throws.
  if (!File.good() && !File.eof()) throw std::runtime_error("cannot read " + Path.string());
  return Bytes;
}

void ReadFolder(const std::filesystem::path& Folder, TacSkinConvertor& Package) {
  for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(Folder)) {
    if (!Entry.is_regular_file()) continue;
    const std::u8string Name8 = Entry.path().filename().u8string();
    const std::string Name(Name8.begin(), Name8.end());
    // Options.dat is matched case-insensitively and kept apart from the image files.
    if (SameTextAscii(Name, "Options.dat")) {
      Package.Options = ReadFile(Entry.path());
      continue;
    }
    // The flag marks a .BMP extension, compared case-insensitively.
    Package.Files.push_back({Name, UpperCaseAscii(Entry.path().extension().string()) == ".BMP", ReadFile(Entry.path())});
  }
  // Folder order differs between file systems; the first of two names that differ only in
  // case must not.
  std::sort(Package.Files.begin(), Package.Files.end(),
            [](const TacImageItem& A, const TacImageItem& B) { return A.FileName < B.FileName; });
  Package.ImageCount = static_cast<int>(Package.Files.size());
  // Indexing runs after the sort, so the index matches the final order.
  Package.IndexFiles();
}

}  // namespace

void LoadPreviewSkin(const std::filesystem::path& Path, TsSkinStore& Store) {
  TSkinLoadBudget Budget;
  TacSkinConvertor Package;
  if (std::filesystem::is_directory(Path)) {
    ReadFolder(Path, Package);
  } else if (!std::filesystem::is_regular_file(Path)) {
    throw std::runtime_error("no skin file or folder " + Path.string());
  } else if (!LoadPackedSkinFile(Path, Package, Budget)) {
    throw std::runtime_error(Path.string() + " is not a skin container");
  }
  // Both the folder and the container route must supply Options.dat.
  if (!Package.Options) throw std::runtime_error(Path.string() + " holds no Options.dat");
  const TSkinDescription Description = TSkinDescription::FromBytes(*Package.Options, Budget);
  Store.LoadSkin(&Description, &Package, Budget);
}
