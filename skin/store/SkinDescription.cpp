#include "skin/store/SkinDescription.h"

#include <algorithm>
#include <new>

#include "skin/store/SkinError.h"
#include "skin/store/SkinText.h"

namespace {

// Blanks and control characters around a line, a key or a value are not part of it.
std::string_view Trim(std::string_view Text) {
  while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ') Text.remove_prefix(1);
  while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ') Text.remove_suffix(1);
  return Text;
}

// Where the line from Start ends: its CR or LF, or the end of the text. (find_first_of
// costs a search of the set per character.)
std::size_t LineEnd(std::string_view Text, std::size_t Start) {
  while (Start < Text.size() && Text[Start] != '\r' && Text[Start] != '\n') ++Start;
  return Start;
}

// What a text costs held in a std::string beyond the string itself: nothing while it fits
// the string's own room.
std::uint64_t HeapBytes(std::string_view Text) { return Text.size() < 16 ? 0 : Text.size() + 1; }

// What a section costs: its entry (up to three times while the list grows, as for keys), its
// name in the entry and in the index, its index node and its list of key positions.
std::uint64_t SectionBytes(std::string_view Name) {
  return 3 * sizeof(TSkinSection) + 2 * HeapBytes(Name) + 64 + 24;
}
std::uint64_t KeyBytes(std::string_view Name, std::string_view Value) {
  return 3 * sizeof(TSkinKey) + HeapBytes(Name) + HeapBytes(Value) + 3 * sizeof(std::uint32_t);
}

}  // namespace

TSkinDescription::TSkinDescription(std::string_view Text) {
  TSkinLoadBudget Unbounded(UINT64_MAX);
  *this = TSkinDescription(Text, Unbounded);
}

TSkinDescription::TSkinDescription(std::string_view Text, TSkinLoadBudget& Budget) {
  // Lines end with CR LF, LF or a lone CR.
  std::size_t Start = 0;
  while (Start < Text.size()) {
    const std::size_t End = LineEnd(Text, Start);
    AddLine(Text.substr(Start, End - Start), Budget);
    Start = End;
    if (Start < Text.size() && Text[Start] == '\r') ++Start;
    if (Start < Text.size() && Text[Start] == '\n') ++Start;
  }
  IndexKeys();
}

void TSkinDescription::IndexKeys() {
  FKeyIndex.resize(FSections.size());
  for (std::size_t S = 0; S < FSections.size(); ++S) {
    const std::vector<TSkinKey>& Keys = FSections[S].Keys;
    std::vector<std::uint32_t>& Order = FKeyIndex[S];
    Order.resize(Keys.size());
    for (std::size_t K = 0; K < Keys.size(); ++K) Order[K] = static_cast<std::uint32_t>(K);
    std::stable_sort(Order.begin(), Order.end(), [&](std::uint32_t A, std::uint32_t B) { return Keys[A].Name < Keys[B].Name; });
  }
}

TSkinDescription TSkinDescription::FromBytes(std::span<const std::uint8_t> Bytes, TSkinLoadBudget& Budget) {
  const TBudgetScratch Text(Budget, MaxDecodedSkinTextSize(Bytes));
  try {
    return TSkinDescription(DecodeSkinText(Bytes), Budget);
  } catch (const std::bad_alloc&) {
    throw ESkinError(SOutOfMemory);
  }
}

TSkinDescription TSkinDescription::FromBytes(std::span<const std::uint8_t> Bytes) {
  TSkinLoadBudget Budget;
  return FromBytes(Bytes, Budget);
}

void TSkinDescription::AddLine(std::string_view Line, TSkinLoadBudget& Budget) {
  Line = Trim(Line);
  if (Line.empty() || Line.front() == ';') return;
  if (Line.front() == '[' && Line.back() == ']' && Line.size() >= 2) {
    const std::string Name(Trim(Line.substr(1, Line.size() - 2)));
    const auto Found = FSectionIndex.find(Name);
    if (Found != FSectionIndex.end()) {
      FCurrent = Found->second;
      return;
    }
    Budget.Take(SectionBytes(Name));
    FCurrent = static_cast<int>(FSections.size());
    FSectionIndex.emplace(Name, FCurrent);
    FSections.push_back({Name, {}});
    return;
  }
  if (FCurrent < 0) return;
  const std::size_t Equal = Line.find('=');
  const std::string_view Name = Trim(Line.substr(0, Equal));
  const std::string_view Value =
      Equal != std::string_view::npos ? Trim(Line.substr(Equal + 1)) : std::string_view();
  Budget.Take(KeyBytes(Name, Value));
  TSkinKey Key{std::string(Name), std::string(Value)};
  FSections[static_cast<std::size_t>(FCurrent)].Keys.push_back(std::move(Key));
}

int TSkinDescription::SectionIndex(std::string_view Section) const {
  const auto Found = FSectionIndex.find(Section);
  return Found == FSectionIndex.end() ? -1 : Found->second;
}

const std::string* TSkinDescription::Find(int Index, std::string_view Key) const {
  if (Index < 0 || Index >= static_cast<int>(FSections.size())) return nullptr;
  const std::vector<TSkinKey>& Keys = FSections[static_cast<std::size_t>(Index)].Keys;
  const std::vector<std::uint32_t>& Order = FKeyIndex[static_cast<std::size_t>(Index)];
  // The first of the positions whose name is not below Key: the first occurrence of Key.
  const auto Found = std::partition_point(Order.begin(), Order.end(), [&](std::uint32_t K) { return Keys[K].Name < Key; });
  return Found == Order.end() || Keys[*Found].Name != Key ? nullptr : &Keys[*Found].Value;
}

const std::string* TSkinDescription::Find(std::string_view Section, std::string_view Key) const {
  return Find(SectionIndex(Section), Key);
}
