// libFuzzer target for the output's line breaks: the input, read as 16-bit characters, is cut
// into chunks where its first bytes say. Fed chunk by chunk it must come out as it does in one
// piece, without a lone LF, and be the input again once the added CRs are taken out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/core/LineBreaks.h"

namespace {

void Check(bool Condition) {
  if (!Condition) std::abort();
}

bool HasLoneLf(const std::wstring& Text) {
  for (std::size_t I = 0; I < Text.size(); ++I)
    if (Text[I] == L'\n' && (I == 0 || Text[I - 1] != L'\r')) return true;
  return false;
}

// Text with the CR before every LF taken out where the input had no CR there.
std::wstring WithoutAddedCrs(const std::wstring& Converted, const std::wstring& Input) {
  std::wstring Back;
  std::size_t In = 0;
  for (std::size_t I = 0; I < Converted.size(); ++I) {
    const bool Added = Converted[I] == L'\r' && I + 1 < Converted.size() && Converted[I + 1] == L'\n' &&
                       (In >= Input.size() || Input[In] != L'\r');
    if (Added) continue;
    Back += Converted[I];
    ++In;
  }
  return Back;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 4) return 0;
  // Two bytes of cut points, then the text: the chunks end where the cut bytes' bits say.
  const unsigned Cuts = Data[0] | (Data[1] << 8);
  std::wstring Input;
  for (std::size_t I = 2; I + 1 < Size; I += 2) {
    // Most of the alphabet as CR, LF and one letter, so that breaks meet chunk ends often.
    const unsigned Unit = Data[I] | (Data[I + 1] << 8);
    const wchar_t Pick[] = {L'\r', L'\n', L'a', static_cast<wchar_t>(Unit)};
    Input += Pick[Unit % 4];
  }
  std::vector<std::wstring> Chunks(1);
  for (std::size_t I = 0; I < Input.size(); ++I) {
    Chunks.back() += Input[I];
    if ((Cuts >> (I % 16)) & 1) Chunks.emplace_back();
  }
  TLoneLfToCrLf ByChunks;
  std::wstring Joined;
  for (std::wstring& Chunk : Chunks) {
    ByChunks.Convert(Chunk);
    Joined += Chunk;
  }
  TLoneLfToCrLf Whole;
  std::wstring AtOnce = Input;
  Whole.Convert(AtOnce);
  Check(Joined == AtOnce);
  Check(!HasLoneLf(Joined));
  Check(WithoutAddedCrs(Joined, Input) == Input);
  return 0;
}
