/*
 * Turns a system error code into the system's own message text, or an empty string when there is
 * none.
 */
#include "app/SystemErrorText.h"

#include <memory>

std::wstring SystemErrorText(DWORD Error) {
  wchar_t* Text = nullptr;
  const DWORD Length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      Error, 0, reinterpret_cast<wchar_t*>(&Text), 0, nullptr);
  // Owns the buffer the system allocated, so LocalFree releases it on either return.
  const std::unique_ptr<wchar_t, decltype(&LocalFree)> Owner(Text, &LocalFree);
  return Length == 0 ? std::wstring() : std::wstring(Text, Length);
}
