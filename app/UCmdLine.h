// TCmdThread: runs one command line as a hidden console child process and hands the child's
// standard output, chunk by chunk (at most 2000 bytes each, as one read returned them, with
// every lone LF made CR LF), to the main thread through FOnCmdLine. A command that cannot be
// started (tried twice) gives one chunk instead: a line that says so and why.
//
// Once the child has ended, the runner takes what the pipe holds and ends: it never waits for
// output that only something the child started could still write.
//
// A runner owns itself: the constructor starts it and it deletes itself when its work has
// ended. How the creator (the main window) keeps a reference safely: it constructs the runner
// and sets FOnCmdLine and OnTerminate in the same main-thread handler; OnTerminate runs on the
// main thread after the runner's work has ended and just before it deletes itself, and the
// window clears its reference there. A reference that is still set therefore names a live
// runner, and Stop through it is safe.
//
// Chunks reach the main thread through a small queue: the runner's thread goes on reading
// while the main thread takes what was read, many chunks per cross-thread call, one
// FOnCmdLine call per chunk, in order. When the queue is full the runner waits, so the child
// is held back by the pipe as before and memory stays bounded. The main thread spends a
// bounded share of its time on deliveries and goes back to its own messages in between.
//
// Every runner keeps its child in a job object that ends the child, and anything the child
// started, when Stop is called or when the job's handle closes (the runner's end, or the
// program's).
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "app/ChildProcess.h"
#include "framework/Handles.h"
#include "framework/Thread.h"

class TCmdThread : public TThread {
 public:
  TNotifyEvent FOnCmdLine;         // main thread; called once per chunk with the runner as sender
  std::wstring FCmdLine;           // the command line, the runner's own copy
  std::wstring FOutCmdLine;        // the chunk being delivered; valid during FOnCmdLine only
  std::atomic<bool> FStoped{false};

  // On the main thread. The runner is at work when this returns. CreateChild makes the child
  // process (tests give one that fails).
  explicit TCmdThread(const std::wstring& CmdLine, TChildCreator CreateChild = CreateChildProcess);
  ~TCmdThread() override;

  // On the main thread, during a delivery: calls FOnCmdLine if it is set.
  virtual void DoOnCmdLine();
  // On the main thread. Ends the child and what it started; the read under way returns and
  // at most one chunk (the oldest not yet delivered) is still delivered. Returns at once.
  virtual void Stop();

 protected:
  void Execute() override;

 private:
  class TChunkQueue;

  TChildCreator FCreateChild;
  TUniqueHandle FJob;  // kill-on-close
  std::unique_ptr<TChunkQueue> FQueue;
};
