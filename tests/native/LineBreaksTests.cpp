/*
 * Tests TLoneLfToCrLf, which rewrites wide-string chunks in place so that an LF not preceded by a
 * CR gets one, while CR-LF pairs and lone CRs stay as they are. The parameterised suite passes
 * each case's chunks in order through one converter, so state carried between chunks shows: an LF
 * opening a chunk right after one ending in CR stays bare, even across an empty chunk. A separate
 * test checks that one long chunk keeps every character in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/LineBreaks.h"

namespace {

struct TLineBreakCase {
  const char* Name;
  std::vector<std::wstring> Chunks;    // as the runner reads them, in order
  std::vector<std::wstring> Expected;  // as the pane receives them
};

class LoneLfToCrLf : public testing::TestWithParam<TLineBreakCase> {};

TEST_P(LoneLfToCrLf, GivesEveryLoneLfItsCrAndLeavesTheRestAsItCame) {
  TLoneLfToCrLf Converter;
  std::vector<std::wstring> Received;
  // The chunk is taken by value, so Convert edits a copy and the case's own data stays unchanged
  // for the comparison.
  for (std::wstring Chunk : GetParam().Chunks) {
    Converter.Convert(Chunk);
    Received.push_back(Chunk);
  }
  EXPECT_EQ(Received, GetParam().Expected);
}

// The name generator turns each case's Name into its test name, so the names must be unique and
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoneLfToCrLf,
    testing::Values(
        TLineBreakCase{"LoneLfs", {L"a\nb\n"}, {L"a\r\nb\r\n"}},
        TLineBreakCase{"LfFirst", {L"\nab"}, {L"\r\nab"}},
        TLineBreakCase{"OnlyLfs", {L"\n\n\n"}, {L"\r\n\r\n\r\n"}},
        TLineBreakCase{"CrLfPairsStay", {L"a\r\nb\r\n"}, {L"a\r\nb\r\n"}},
        TLineBreakCase{"CrAloneStays", {L"a\rb\r"}, {L"a\rb\r"}},
        TLineBreakCase{"CrCrLf", {L"a\r\r\nb"}, {L"a\r\r\nb"}},
        TLineBreakCase{"LfCr", {L"a\n\rb"}, {L"a\r\n\rb"}},
        TLineBreakCase{"Mixed", {L"x\ny\r\nz\rw\n"}, {L"x\r\ny\r\nz\rw\r\n"}},
        TLineBreakCase{"PairSplitAcrossChunks", {L"a\r", L"\nb"}, {L"a\r", L"\nb"}},
        TLineBreakCase{"PairSplitWithAnEmptyChunkBetween", {L"a\r", L"", L"\nb"}, {L"a\r", L"", L"\nb"}},
        TLineBreakCase{"CrEndsAChunkTheNextHasNoLf", {L"a\r", L"b\n"}, {L"a\r", L"b\r\n"}},
        TLineBreakCase{"LfEndsAChunkTheNextStartsWithLf", {L"a\n", L"\nb"}, {L"a\r\n", L"\r\nb"}},
        TLineBreakCase{"CrLfEndsAChunkTheNextStartsWithLf", {L"a\r\n", L"\nb"}, {L"a\r\n", L"\r\nb"}},
        TLineBreakCase{"NoBreaks", {L"abc", L"def"}, {L"abc", L"def"}},
        TLineBreakCase{"Empty", {L""}, {L""}}),
    [](const testing::TestParamInfo<TLineBreakCase>& Info) { return std::string(Info.param.Name); });

// A chunk of 2000 lone LFs, the most a read brings: every one gets its CR, none is lost.
TEST(LoneLfToCrLfLong, AFullChunkOfLfsDoublesAndKeepsItsOrder) {
  std::wstring Chunk;
  std::wstring Expected;
  // 1000 LF-letter pairs make a 2000-character chunk; only the LFs grow, so Expected is 3000
  // characters, letters cycling a to z.
  for (int I = 0; I < 1000; ++I) {
    Chunk += L"\n";
    Chunk += static_cast<wchar_t>(L'a' + I % 26);
    Expected += L"\r\n";
    Expected += static_cast<wchar_t>(L'a' + I % 26);
  }
  TLoneLfToCrLf Converter;
  Converter.Convert(Chunk);
  EXPECT_EQ(Chunk, Expected);
}

}  // namespace
