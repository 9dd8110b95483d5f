#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/Synchronizer.h"
#include "framework/Thread.h"
#include "tests/win/WinTestSupport.h"

namespace {

using namespace std::chrono_literals;


// A thread whose body is a function, and that tells when its object goes.
class TTestThread : public TThread {
 public:
  TTestThread(std::function<void(TTestThread&)> Body, std::atomic<bool>* Destroyed = nullptr)
      : TThread(true), FBody(std::move(Body)), FDestroyed(Destroyed) {}
  ~TTestThread() override {
    if (FDestroyed) *FDestroyed = true;
  }
  using TThread::Synchronize;

 protected:
  void Execute() override { FBody(*this); }

 private:
  std::function<void(TTestThread&)> FBody;
  std::atomic<bool>* FDestroyed;
};

TEST(Synchronizer, RunsTheCallOnTheMainThreadAndReturnsAfterIt) {
  TSynchronizer Synchronizer;
  const DWORD MainThread = GetCurrentThreadId();
  DWORD CalledOn = 0;
  std::atomic<bool> Returned{false};
  bool CallHadFinishedWhenWorkerContinued = false;
  bool CallFinished = false;
  std::thread Worker([&] {
    Synchronizer.Synchronize([&] {
      CalledOn = GetCurrentThreadId();
      Sleep(50);  // the worker must still be waiting afterwards
      CallFinished = true;
    });
    CallHadFinishedWhenWorkerContinued = CallFinished;
    Returned = true;
  });
  EXPECT_TRUE(PumpUntil([&] { return Returned.load(); }));
  Worker.join();
  EXPECT_EQ(CalledOn, MainThread);
  EXPECT_TRUE(CallHadFinishedWhenWorkerContinued);
}

TEST(Synchronizer, OnTheMainThreadCallsDirectly) {
  TSynchronizer Synchronizer;
  int Calls = 0;
  Synchronizer.Synchronize([&] { ++Calls; });
  EXPECT_EQ(Calls, 1);
}

TEST(Synchronizer, HandsTheCallsExceptionToTheWorker) {
  TSynchronizer Synchronizer;
  std::atomic<bool> Done{false};
  std::string Caught;
  std::thread Worker([&] {
    try {
      Synchronizer.Synchronize([] { throw std::runtime_error("from the call"); });
    } catch (const std::runtime_error& Error) {
      Caught = Error.what();
    }
    Done = true;
  });
  EXPECT_TRUE(PumpUntil([&] { return Done.load(); }));
  Worker.join();
  EXPECT_EQ(Caught, "from the call");
}

// A modal dialog of the system's own loop, which a worker's call must be able to end. Its own
// 20 s timer ends it otherwise, so that a call that is never served fails the test rather than
// hanging it.
struct TModalDialog {
  HWND Window = nullptr;
  bool EndedByTimer = false;

  void Run() {
    struct {
      DLGTEMPLATE Template;
      WORD Menu, Class, Title;
    } Empty{};
    Empty.Template.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME;
    Empty.Template.cx = 100;
    Empty.Template.cy = 40;
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &Empty.Template, nullptr, Proc,
                            reinterpret_cast<LPARAM>(this));
  }

  static INT_PTR CALLBACK Proc(HWND Window, UINT Msg, WPARAM, LPARAM LParam) {
    auto* Self = reinterpret_cast<TModalDialog*>(GetWindowLongPtrW(Window, DWLP_USER));
    if (Msg == WM_INITDIALOG) {
      SetWindowLongPtrW(Window, DWLP_USER, LParam);
      reinterpret_cast<TModalDialog*>(LParam)->Window = Window;
      SetTimer(Window, 1, 20000, nullptr);
      return TRUE;
    }
    if (Msg == WM_TIMER) {
      Self->EndedByTimer = true;
      EndDialog(Window, 0);
      return TRUE;
    }
    return FALSE;
  }
};

// A modal loop (a dialog's or a message box's) is the system's own; the worker's call must be
// served there. (A message box itself is not used: under Wine 8 on Xvfb, once one has been
// shown, the first user32 call of any thread started later ends the process with an X error.)
TEST(Synchronizer, IsServedInsideAModalLoop) {
  TSynchronizer Synchronizer;
  TModalDialog Dialog;
  bool Called = false;
  std::atomic<bool> WorkerDone{false};
  std::thread Worker([&] {
    Synchronizer.Synchronize([&] {
      Called = true;
      EndDialog(Dialog.Window, 1);
    });
    WorkerDone = true;
  });
  Dialog.Run();
  EXPECT_TRUE(Called);
  EXPECT_FALSE(Dialog.EndedByTimer);
  EXPECT_TRUE(PumpUntil([&] { return WorkerDone.load(); }));
  Worker.join();
}

TEST(Synchronizer, AfterItHasGoneWorkersReturnWithoutTheCall) {
  auto Synchronizer = std::make_unique<TSynchronizer>();
  std::atomic<bool> Ran{false};
  std::atomic<bool> Calling{false};
  std::atomic<bool> Returned{false};
  std::thread Worker([&] {
    Calling = true;
    TSynchronizer::SynchronizeMain([&] { Ran = true; });
    Returned = true;
  });
  while (!Calling) Sleep(1);
  Sleep(50);  // most likely the worker now waits inside its call
  Synchronizer.reset();
  Worker.join();
  EXPECT_TRUE(Returned);
  EXPECT_FALSE(Ran);

  std::thread Late([&] { TSynchronizer::SynchronizeMain([&] { Ran = true; }); });
  Late.join();
  EXPECT_FALSE(Ran);
}

// A posted call that records where and how often it ran, and asks to run again AgainTimes.
struct TRecordingCall final : TPostedCall {
  int AgainTimes = 0;
  int Runs = 0;
  int Drops = 0;
  bool AllOnMainThread = true;
  DWORD MainThread = GetCurrentThreadId();

  bool Run() override {
    AllOnMainThread = AllOnMainThread && GetCurrentThreadId() == MainThread;
    return ++Runs <= AgainTimes;
  }
  void Dropped() override {
    AllOnMainThread = AllOnMainThread && GetCurrentThreadId() == MainThread;
    ++Drops;
  }
};

// The worker does not wait for its post; the main thread runs it, again as often as asked.
TEST(Synchronizer, APostedCallRunsOnTheMainThreadWithoutTheWorkerWaiting) {
  TSynchronizer Synchronizer;
  for (const int AgainTimes : {0, 1, 3}) {
    TRecordingCall Call;
    Call.AgainTimes = AgainTimes;
    bool Accepted = false;
    std::thread Worker([&] { Accepted = TSynchronizer::PostMain(Call); });
    Worker.join();  // nothing served the main thread's messages meanwhile
    EXPECT_TRUE(Accepted);
    EXPECT_EQ(Call.Runs, 0);
    EXPECT_TRUE(PumpUntil([&] { return Call.Runs == AgainTimes + 1; }));
    PumpUntil([] { return false; }, 50ms);
    EXPECT_EQ(Call.Runs, AgainTimes + 1) << AgainTimes;
    EXPECT_EQ(Call.Drops, 0);
    EXPECT_TRUE(Call.AllOnMainThread);
  }
}

// A call that always asks to run again does not keep the main loop from its own work: between
// two runs the loop finds its queue empty (and does what it does then), and a message posted
// meanwhile is served before the next run.
TEST(Synchronizer, ACallThatRunsAgainLeavesTheLoopItsTurnBetweenRuns) {
  struct TCountingCall final : TPostedCall {
    const int* Checks = nullptr;
    const int* Served = nullptr;
    std::vector<int> ChecksAtRun;
    std::vector<int> ServedAtRun;
    int Drops = 0;
    bool Run() override {
      ChecksAtRun.push_back(*Checks);
      ServedAtRun.push_back(*Served);
      PostThreadMessageW(GetCurrentThreadId(), WM_APP + 7, 0, 0);
      return true;
    }
    void Dropped() override { ++Drops; }
  };
  int Checks = 0;
  int Served = 0;
  TCountingCall Call;
  Call.Checks = &Checks;
  Call.Served = &Served;
  {
    TSynchronizer Synchronizer;
    std::thread Worker([&] { TSynchronizer::PostMain(Call); });
    Worker.join();
    const auto End = std::chrono::steady_clock::now() + 5s;
    while (Call.ChecksAtRun.size() < 6 && std::chrono::steady_clock::now() < End) {
      ++Checks;  // the loop's own work, done when nothing is queued
      MSG Msg;
      // The deadline here too: a loop that never finds its queue empty must fail, not hang.
      while (std::chrono::steady_clock::now() < End && PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE)) {
        if (Msg.hwnd == nullptr && Msg.message == WM_APP + 7) ++Served;
        DispatchMessageW(&Msg);
      }
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
  }
  ASSERT_GE(Call.ChecksAtRun.size(), 6u);
  for (std::size_t I = 1; I < Call.ChecksAtRun.size(); ++I) {
    ASSERT_GT(Call.ChecksAtRun[I], Call.ChecksAtRun[I - 1]) << I;
    ASSERT_EQ(Call.ServedAtRun[I], static_cast<int>(I)) << I;
  }
  EXPECT_EQ(Call.Drops, 1);
}

// A synchronizer that goes ends every post it accepted: not yet run, or run once and waiting
// to run again. Without a synchronizer a post is refused and nothing of it is called.
TEST(Synchronizer, AGoingSynchronizerDropsThePostsItHolds) {
  for (const int RunsBeforeGoing : {0, 1}) {
    auto Synchronizer = std::make_unique<TSynchronizer>();
    TRecordingCall Call;
    Call.AgainTimes = 100;
    std::thread Worker([&] { TSynchronizer::PostMain(Call); });
    Worker.join();
    if (RunsBeforeGoing > 0) {
      // One run, then the call waits for its timer to run again.
      MSG Msg;
      PeekMessageW(&Msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    EXPECT_EQ(Call.Runs, RunsBeforeGoing);
    Synchronizer.reset();
    EXPECT_EQ(Call.Runs, RunsBeforeGoing);
    EXPECT_EQ(Call.Drops, 1) << RunsBeforeGoing;
    EXPECT_TRUE(Call.AllOnMainThread);
  }
  TRecordingCall Late;
  bool Accepted = true;
  std::thread Worker([&] { Accepted = TSynchronizer::PostMain(Late); });
  Worker.join();
  EXPECT_FALSE(Accepted);
  PumpUntil([] { return false; }, 50ms);
  EXPECT_EQ(Late.Runs + Late.Drops, 0);
}

TEST(Thread, CallsOnTerminateOnTheMainThreadAfterTheBodyThenDeletesItself) {
  TSynchronizer Synchronizer;
  const DWORD MainThread = GetCurrentThreadId();
  std::vector<std::string> Events;  // main thread only, or the body before its hand-off
  std::atomic<bool> Destroyed{false};
  bool DestroyedBeforeOnTerminate = true;
  DWORD OnTerminateThread = 0;
  auto* Thread = new TTestThread(
      [&](TTestThread& Self) { Self.Synchronize([&] { Events.push_back("body"); }); }, &Destroyed);
  Thread->FreeOnTerminate = true;
  Thread->OnTerminate = [&](TObject*) {
    Events.push_back("terminate");
    OnTerminateThread = GetCurrentThreadId();
    DestroyedBeforeOnTerminate = Destroyed;
  };
  Thread->Start();
  EXPECT_TRUE(PumpUntil([&] { return Destroyed.load(); }));
  EXPECT_EQ(Events, (std::vector<std::string>{"body", "terminate"}));
  EXPECT_EQ(OnTerminateThread, MainThread);
  EXPECT_FALSE(DestroyedBeforeOnTerminate);
}

// WaitFor serves the body's calls: a main thread waiting for a worker that synchronizes
// does not deadlock. The body runs until asked to terminate.
TEST(Thread, TerminateEndsTheBodyAndWaitForServesItsCalls) {
  TSynchronizer Synchronizer;
  int CallsServed = 0;
  std::atomic<bool> Looping{false};
  TTestThread Thread([&](TTestThread& Self) {
    while (!Self.Terminated()) {
      Looping = true;
      Self.Synchronize([&] { ++CallsServed; });
      Sleep(1);
    }
  });
  EXPECT_FALSE(Thread.Terminated());
  Thread.Start();
  while (!Looping) Sleep(1);
  Thread.Terminate();
  EXPECT_TRUE(Thread.Terminated());
  Thread.WaitFor();
  EXPECT_GE(CallsServed, 1);
}

}  // namespace
