#include "app/core/LineBreaks.h"

#include <cstddef>

void TLoneLfToCrLf::Convert(std::wstring& Chunk) {
  if (Chunk.empty()) return;
  const bool StartsAfterCr = FAfterCr;
  FAfterCr = Chunk.back() == L'\r';
  std::size_t Lone = 0;
  for (std::size_t At = Chunk.find(L'\n'); At != std::wstring::npos; At = Chunk.find(L'\n', At + 1))
    if (At > 0 ? Chunk[At - 1] != L'\r' : !StartsAfterCr) ++Lone;
  if (Lone == 0) return;  // the usual case: output that already breaks with CR LF
  // Widened from the back, so that every character moves once and the characters still to
  // be looked at are not yet overwritten.
  std::size_t From = Chunk.size();
  std::size_t To = From + Lone;
  Chunk.resize(To);
  while (To > From) {
    const wchar_t Character = Chunk[--From];
    Chunk[--To] = Character;
    if (Character == L'\n' && (From > 0 ? Chunk[From - 1] != L'\r' : !StartsAfterCr)) Chunk[--To] = L'\r';
  }
}
