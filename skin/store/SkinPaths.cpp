/*
 * Turns the user's skin folder and skin name into paths with plain string rules and lists the
 * available skins, internal ones first. It also reads a whole file into one buffer sized by its
 * reported size. The budgeted read takes that size from the load's budget before the buffer is
 * allocated. Filesystem errors give none or a shorter list rather than throwing.
 */
#include "skin/store/SkinPaths.h"

#include <algorithm>
#include <cwctype>
#include <fstream>

std::wstring WithTrailingSlash(const std::wstring& Path) {
  if (Path.empty() || Path.back() == L'\\') return Path;
  // Example: "C:\Skins/" becomes "C:\Skins\".
  if (Path.back() == L'/') return Path.substr(0, Path.size() - 1) + L'\\';
  // A single character is taken as a drive letter: "D" becomes "D:\".
  if (Path.size() == 1) return Path + L":\\";
  return Path + L'\\';
}

std::wstring GetFullSkinDirectory(const std::wstring& SkinDirectory, const std::wstring& AppDirectory) {
  if (SkinDirectory.starts_with(L"..")) {
    std::wstring Parent = AppDirectory;
    // The final separator goes first so that the cut below lands on the parent's separator.
    // Example: "C:\App\" with "..\Skins" gives "C:\" + "Skins".
    if (!Parent.empty() && Parent.back() == L'\\') Parent.pop_back();
    const std::size_t Cut = Parent.find_last_of(L"\\/");
    // An AppDirectory without any separator leaves no parent, so the result is relative.
    Parent = Cut == std::wstring::npos ? std::wstring() : Parent.substr(0, Cut + 1);
    // The first three characters are dropped as ".." and a separator; ".." alone gives just the
    // parent.
    return Parent + (SkinDirectory.size() > 3 ? SkinDirectory.substr(3) : std::wstring());
  }
  if (SkinDirectory.starts_with(L".\\") || SkinDirectory.starts_with(L"./"))
    return AppDirectory + SkinDirectory.substr(2);
  if (SkinDirectory == L".") return AppDirectory;
  // Neither a drive colon nor a "\\" anywhere means relative: "Skins" gives "C:\App\Skins".
  if (SkinDirectory.find(L':') == std::wstring::npos && SkinDirectory.find(L"\\\\") == std::wstring::npos)
    return AppDirectory + SkinDirectory;
  return SkinDirectory;
}

std::wstring StripAszSuffix(const std::wstring& SkinName) {
  if (SkinName.size() <= 4) return SkinName;
  std::wstring Suffix = SkinName.substr(SkinName.size() - 4);
  // Only the suffix is upper-cased, so "Blue.AsZ" becomes "Blue" with the name's own case kept.
  std::transform(Suffix.begin(), Suffix.end(), Suffix.begin(), [](wchar_t C) { return std::towupper(C); });
  return Suffix == L".ASZ" ? SkinName.substr(0, SkinName.size() - 4) : SkinName;
}

std::wstring PackedSkinPath(const std::wstring& SkinDirectory, const std::wstring& SkinName) {
  // The name is used as given; a name still ending in ".asz" would get a second suffix.
  return WithTrailingSlash(SkinDirectory) + SkinName + L".asz";
}

std::vector<std::wstring> ListSkins(const TsStoredSkins& Internal, const std::filesystem::path& Directory) {
  std::vector<std::wstring> Names;
  for (const TsStoredSkin& Skin : Internal) Names.push_back(Skin.Name);
  std::error_code Error;
  std::vector<std::wstring> Files;
  // Any error ends the listing, and the names gathered so far are kept.
  for (std::filesystem::directory_iterator It(Directory, Error), End; !Error && It != End; It.increment(Error)) {
    if (It->is_directory(Error)) continue;
    const std::filesystem::path& Path = It->path();
    // The extension test is case-sensitive: "Blue.ASZ" is not listed.
    if (Path.extension() == ".asz") Files.push_back(Path.stem().wstring());
  }
  // Only the file names are sorted; internal names keep their order, and a name in both lists
  // appears twice.
  std::sort(Files.begin(), Files.end());
  Names.insert(Names.end(), Files.begin(), Files.end());
  return Names;
}

namespace {

// The size of a regular file; none when it is missing or cannot be asked.
std::optional<std::uintmax_t> RegularFileSize(const std::filesystem::path& Path) {
  std::error_code Error;
  // A missing path, a folder or a failed query gives none.
  if (!std::filesystem::is_regular_file(Path, Error)) return std::nullopt;
  const std::uintmax_t Size = std::filesystem::file_size(Path, Error);
  if (Error) return std::nullopt;
  return Size;
}

// The file's first Size bytes, in one block of that size; none when fewer can be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& Path,
                                                       std::uintmax_t Size) {
  std::vector<std::uint8_t> Bytes(static_cast<std::size_t>(Size));
  std::ifstream File(Path, std::ios::binary);
  // A short read, such as a file that shrank after its size was asked, gives none.
  if (!File.read(reinterpret_cast<char*>(Bytes.data()), static_cast<std::streamsize>(Size)))
    return std::nullopt;
  return Bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& Path) {
  const std::optional<std::uintmax_t> Size = RegularFileSize(Path);
  if (!Size) return std::nullopt;
  return ReadFileBytes(Path, *Size);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& Path,
                                                       TSkinLoadBudget& Budget) {
  const std::optional<std::uintmax_t> Size = RegularFileSize(Path);
  if (!Size) return std::nullopt;
  // The size counted is the size read, even should the file grow meanwhile.
  Budget.Take(*Size);
  // When the read fails, the bytes taken above stay taken.
  return ReadFileBytes(Path, *Size);
}
