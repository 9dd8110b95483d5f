#include "app/ChildProcess.h"

#include <mutex>

#include "framework/Synchronizer.h"

namespace {

// Pipe ends are created non-inheritable and made inheritable only while their child is
// created, under one lock for the whole process: otherwise a child started by another runner
// at that moment would inherit this pipe's write end too, and this runner would see the end of
// its output only when that other child ends.
TSlimLock& ProcessCreationLock() {
  static TSlimLock Lock;
  return Lock;
}

}  // namespace

DWORD CreateChildProcess(std::wstring& CommandLine, HANDLE ReadEnd, HANDLE WriteEnd,
                         PROCESS_INFORMATION& Child) {
  STARTUPINFOW Startup{};
  Startup.cb = sizeof(Startup);
  Startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
  Startup.wShowWindow = SW_HIDE;
  Startup.hStdInput = ReadEnd;
  Startup.hStdOutput = WriteEnd;
  // Standard error stays null: the child's error output is not shown.
  std::lock_guard Guard(ProcessCreationLock());
  SetHandleInformation(ReadEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  SetHandleInformation(WriteEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  // Its own process and thread handles are not inheritable: a child started later has no use
  // for them.
  const BOOL Created =
      CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, TRUE,
                     NORMAL_PRIORITY_CLASS | CREATE_SUSPENDED, nullptr, nullptr, &Startup, &Child);
  const DWORD Error = Created ? 0 : GetLastError();
  SetHandleInformation(ReadEnd, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(WriteEnd, HANDLE_FLAG_INHERIT, 0);
  // A failure without a code still failed.
  return Created || Error != 0 ? Error : ERROR_GEN_FAILURE;
}

DWORD CreateChildWithRetry(const TChildCreator& Create, const std::wstring& CommandLine, HANDLE ReadEnd,
                           HANDLE WriteEnd, PROCESS_INFORMATION& Child) {
  DWORD Error = 0;
  for (int Attempt = 0; Attempt < 2; ++Attempt) {
    std::wstring Line = CommandLine;  // a fresh copy each time: CreateProcessW may write into it
    Error = Create(Line, ReadEnd, WriteEnd, Child);
    if (Error == 0) break;
  }
  return Error;
}
