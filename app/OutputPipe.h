// The pipe a command's child writes its output into. Our end is read with overlapped I/O, so
// that a read can wait for output and for the child's end at once: something the child started
// may hold the pipe's write end and stay silent long after the child has ended, and a plain
// read would wait for it. The child's end is an ordinary synchronous handle, as console
// programs expect. Both ends are created non-inheritable.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/Handles.h"

// What one read brought.
struct TPipeRead {
  DWORD Count = 0;          // bytes read
  bool ChildEnded = false;  // the child ended while the read waited for output
  bool Closed = false;      // every write end is closed: no more output can come
};

class TOutputPipe {
 public:
  // Error() is 0 when the system made both ends, or its error code.
  TOutputPipe();
  TOutputPipe(const TOutputPipe&) = delete;
  TOutputPipe& operator=(const TOutputPipe&) = delete;

  DWORD Error() const { return FError; }
  HANDLE ReadEnd() const { return FReadEnd.Get(); }
  HANDLE WriteEnd() const { return FWriteEnd.Get(); }
  // Once the child holds its copy: a read then reports the end of the data when the child and
  // everything it started have closed theirs.
  void CloseWriteEnd() { FWriteEnd.Reset(); }

  // Bytes waiting in the pipe; a read of at most these does not wait.
  DWORD Available() const;

  // Reads up to Size bytes into Buffer. With the pipe empty it calls BeforeWait and waits until
  // output comes, the pipe closes or Child (when given) ends; a read the child's end cut short
  // brings what had come by then, often nothing.
  TPipeRead Read(void* Buffer, DWORD Size, HANDLE Child, const std::function<void()>& BeforeWait);

 private:
  TUniqueHandle FReadEnd;
  TUniqueHandle FWriteEnd;
  TUniqueHandle FReadDone;  // the overlapped read's event
  DWORD FError = 0;
};
