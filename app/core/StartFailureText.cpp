#include "app/core/StartFailureText.h"

std::wstring CouldNotStartLine(std::wstring_view CommandLine, std::wstring_view SystemText,
                               unsigned long Error) {
  const std::size_t End = SystemText.find_last_not_of(L" \t\r\n");
  const std::wstring_view Reason =
      End == std::wstring_view::npos ? std::wstring_view() : SystemText.substr(0, End + 1);
  std::wstring Line = L"Could not start \"";
  Line += CommandLine;
  Line += L"\": ";
  if (Reason.empty()) {
    Line += L"error " + std::to_wstring(Error);
  } else {
    Line += Reason;
  }
  Line += L"\r\n";
  return Line;
}
