/*
 * Checks the one line reported when a command cannot be started, built from the command line, the
 * system's message text and an error number. Each table case goes through CouldNotStartLine and is
 * compared with the whole expected string. The command is quoted as given, even when it holds
 * quotes of its own. The message's trailing spaces and breaks become one CRLF, while inner breaks
 * stay. An empty or all-white-space message gives way to "error" and the number in unsigned
 * decimal.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/core/StartFailureText.h"

namespace {

// Name becomes the test's suffix through the generator given to the instantiation, so gtest needs
// it unique and made only of letters, digits and underscores.
struct TStartFailureCase {
  const char* Name;
  std::wstring CommandLine;
  std::wstring SystemText;
  unsigned long Error;
  std::wstring Expected;
};

class CouldNotStart : public testing::TestWithParam<TStartFailureCase> {};

TEST_P(CouldNotStart, NamesTheCommandAndTheSystemsReasonOnOneLine) {
  const TStartFailureCase& Case = GetParam();
  EXPECT_EQ(CouldNotStartLine(Case.CommandLine, Case.SystemText, Case.Error), Case.Expected);
}

// Each case runs as its own test named after its Name, so a failure points to the exact input.
INSTANTIATE_TEST_SUITE_P(
    Cases, CouldNotStart,
    testing::Values(TStartFailureCase{"SystemTextEndsWithCrLf", L"systeminfo", L"File not found.\r\n", 2,
                                      L"Could not start \"systeminfo\": File not found.\r\n"},
                    TStartFailureCase{"TrailingSpacesAndBreaksGo", L"ping  -t -l 64",
                                      L"Internal error. \r\n \r\n", 1359,
                                      L"Could not start \"ping  -t -l 64\": Internal error.\r\n"},
                    TStartFailureCase{"NoTrailingBreak", L"ipconfig", L"Access denied.", 5,
                                      L"Could not start \"ipconfig\": Access denied.\r\n"},
                    TStartFailureCase{"InnerBreaksStay", L"x", L"First line.\r\nSecond line.\r\n", 1,
                                      L"Could not start \"x\": First line.\r\nSecond line.\r\n"},
                    TStartFailureCase{"QuotesInTheCommandLineStay", L"\"C:\\a b\\qv.exe\" hex:41",
                                      L"Bad format.\r\n", 193,
                                      L"Could not start \"\"C:\\a b\\qv.exe\" hex:41\": Bad format.\r\n"},
                    TStartFailureCase{"NoSystemText", L"systeminfo", L"", 1359,
                                      L"Could not start \"systeminfo\": error 1359\r\n"},
                    TStartFailureCase{"OnlyWhiteSpace", L"systeminfo", L" \r\n", 4294967295UL,
                                      L"Could not start \"systeminfo\": error 4294967295\r\n"}),
    [](const testing::TestParamInfo<TStartFailureCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
