#include "app/OutputPipe.h"

#include <string>

namespace {

// The system's default size for an anonymous pipe (CreatePipe with size 0).
constexpr DWORD PipeBufferBytes = 4096;

TUniqueHandle Owned(HANDLE Handle) {
  return TUniqueHandle(Handle == INVALID_HANDLE_VALUE ? nullptr : Handle);
}

// Unique for as long as the pipe can exist: this process, this thread, and a moment no earlier
// call on this thread can have had (making a pipe takes far longer than the counter's tick).
// FILE_FLAG_FIRST_PIPE_INSTANCE makes a clash a failure rather than someone else's pipe.
std::wstring NewPipeName() {
  LARGE_INTEGER Now{};
  QueryPerformanceCounter(&Now);
  return L"\\\\.\\pipe\\Quorvane.Output." + std::to_wstring(GetCurrentProcessId()) + L"." +
         std::to_wstring(GetCurrentThreadId()) + L"." + std::to_wstring(Now.QuadPart);
}

}  // namespace

TOutputPipe::TOutputPipe() {
  const std::wstring Name = NewPipeName();
  FReadEnd = Owned(CreateNamedPipeW(
      Name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
      PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0, PipeBufferBytes, 0,
      nullptr));
  if (FReadEnd)
    FWriteEnd = Owned(CreateFileW(Name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  if (FWriteEnd) FReadDone = Owned(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!FReadDone) FError = GetLastError();
}

DWORD TOutputPipe::Available() const {
  DWORD Count = 0;
  return PeekNamedPipe(FReadEnd.Get(), nullptr, 0, nullptr, &Count, nullptr) ? Count : 0;
}

TPipeRead TOutputPipe::Read(void* Buffer, DWORD Size, HANDLE Child, const std::function<void()>& BeforeWait) {
  OVERLAPPED Overlapped{};
  Overlapped.hEvent = FReadDone.Get();
  TPipeRead Result;
  // Output that is there already completes the read at once.
  if (!ReadFile(FReadEnd.Get(), Buffer, Size, nullptr, &Overlapped) && GetLastError() != ERROR_IO_PENDING) {
    Result.Closed = true;
    return Result;
  }
  if (!HasOverlappedIoCompleted(&Overlapped)) {
    BeforeWait();
    // The read first: output the child wrote just before it ended is taken as output.
    const HANDLE Events[] = {FReadDone.Get(), Child};
    const DWORD Woken = WaitForMultipleObjects(Child ? 2 : 1, Events, FALSE, INFINITE);
    if (Woken != WAIT_OBJECT_0) {
      // The child ended (or the wait failed, which is taken alike): the read must not wait on.
      Result.ChildEnded = true;
      CancelIoEx(FReadEnd.Get(), &Overlapped);
    }
  }
  // The read is over here (done, failed or cancelled), so this does not wait.
  if (!GetOverlappedResult(FReadEnd.Get(), &Overlapped, &Result.Count, TRUE)) {
    Result.Count = 0;
    Result.Closed = GetLastError() != ERROR_OPERATION_ABORTED;
  }
  return Result;
}
