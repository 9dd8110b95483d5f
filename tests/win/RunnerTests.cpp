// The command runner, through real child processes: qv_emit (beside this exe) writes exactly
// the bytes a test asks for. The main-thread side is served by pumping messages.
#include <windows.h>

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/ChildProcess.h"
#include "app/UCmdLine.h"
#include "framework/Handles.h"
#include "framework/Synchronizer.h"
#include "tests/win/WinTestSupport.h"

namespace {

using namespace std::chrono_literals;

std::wstring EmitCommand(const std::wstring& Steps) {
  wchar_t Path[MAX_PATH];
  const DWORD Length = GetModuleFileNameW(nullptr, Path, MAX_PATH);
  std::wstring Folder(Path, Length);
  Folder.erase(Folder.find_last_of(L'\\') + 1);
  return L"\"" + Folder + L"qv_emit.exe\" " + Steps;
}

// Hex for qv_emit's hex step.
std::wstring Hex(const std::string& Bytes) {
  static constexpr wchar_t Digits[] = L"0123456789ABCDEF";
  std::wstring Text;
  for (const unsigned char Byte : Bytes) {
    Text += Digits[Byte >> 4];
    Text += Digits[Byte & 15];
  }
  return Text;
}

// Receives one runner's chunks the way the main window does, and clears its reference when
// the runner ends.
struct TReceiver {
  TCmdThread* Runner = nullptr;
  std::vector<std::wstring> Chunks;
  bool Ended = false;
  std::function<void(TReceiver&)> OnChunk;
  std::function<void(TCmdThread&)> OnEnded;

  void Start(const std::wstring& CommandLine, TChildCreator CreateChild = CreateChildProcess) {
    Runner = new TCmdThread(CommandLine, std::move(CreateChild));
    Runner->FOnCmdLine = [this](TObject* Sender) {
      Chunks.push_back(static_cast<TCmdThread*>(Sender)->FOutCmdLine);
      if (OnChunk) OnChunk(*this);
    };
    Runner->OnTerminate = [this](TObject* Sender) {
      if (OnEnded) OnEnded(*static_cast<TCmdThread*>(Sender));
      Runner = nullptr;
      Ended = true;
    };
  }
  std::wstring Text() const {
    std::wstring All;
    for (const auto& Chunk : Chunks) All += Chunk;
    return All;
  }
  // The number after Label in the text ("pid 123"), or 0.
  DWORD NumberAfter(const std::wstring& Label) const {
    const std::wstring All = Text();
    const auto At = All.find(Label + L" ");
    return At == std::wstring::npos ? 0 : std::wcstoul(All.c_str() + At + Label.size() + 1, nullptr, 10);
  }
};

class Runner : public testing::Test {
 protected:
  TSynchronizer Synchronizer;
};

struct TOutputCase {
  const char* Name;
  std::wstring Steps;
  std::wstring Expected;
};

class RunnerOutput : public Runner, public testing::WithParamInterface<TOutputCase> {};

TEST_P(RunnerOutput, DeliversTheTextInChunksOfAtMost2000) {
  TReceiver Receiver;
  Receiver.Start(EmitCommand(GetParam().Steps));
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }));
  EXPECT_EQ(Receiver.Text(), GetParam().Expected);
  for (const auto& Chunk : Receiver.Chunks) {
    EXPECT_LE(Chunk.size(), 2000u);
    EXPECT_FALSE(Chunk.empty());
  }
  EXPECT_GE(Receiver.Chunks.size(), (GetParam().Expected.size() + 1999) / 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerOutput,
    testing::Values(
        TOutputCase{"Lines", L"hex:" + Hex("a\r\nb\r\n"), L"a\r\nb\r\n"},
        TOutputCase{"MoreThan2000AtOnceInOrder", L"fill:2500:41 fill:2500:42",
                    std::wstring(2500, L'A') + std::wstring(2500, L'B')},
        // Wine's OEM code page is 437: alpha, Gamma and e-acute there; the ANSI page (1252)
        // has no alpha or Gamma.
        TOutputCase{"OemLettersOutsideTheAnsiPage", L"hex:E0E2820D0A", L"\u03B1\u0393\u00E9\r\n"},
        TOutputCase{"ZeroByteDropsTheRestOfTheRead", L"hex:41420043440D0A", L"AB"},
        TOutputCase{"NothingWritten", L"sleep:10", L""},
        // Every lone LF gets its CR; a CR alone stays as it is.
        TOutputCase{"LoneLfsBreakWithCrLf", L"hex:" + Hex("a\nb\r\nc\rd\n"), L"a\r\nb\r\nc\rd\r\n"},
        // The pause makes the break fall between two reads.
        TOutputCase{"CrLfSplitBetweenReadsStaysOneBreak", L"hex:" + Hex("a\r") + L" sleep:300 hex:" + Hex("\nb"),
                    L"a\r\nb"},
        TOutputCase{"LfAfterALfEndingTheReadBefore", L"hex:" + Hex("a\n") + L" sleep:300 hex:" + Hex("\nb"),
                    L"a\r\n\r\nb"}),
    [](const testing::TestParamInfo<TOutputCase>& Info) { return std::string(Info.param.Name); });

// The main thread serves nothing for a while, so the child writes everything and ends while
// most of it still waits in the pipe: it must all come, in order.
TEST_F(Runner, DeliversWhatIsLeftInThePipeAfterTheChildEnded) {
  TReceiver Receiver;
  Receiver.Start(EmitCommand(L"fill:1500:43 fill:1500:44"));
  Sleep(500);
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }));
  EXPECT_EQ(Receiver.Text(), std::wstring(1500, L'C') + std::wstring(1500, L'D'));
}

// A long output of runs of letters whose lengths straddle the chunk size in every way, so a
// chunk lost, doubled or out of order anywhere shows. The main thread is slow at times
// (chunks pile up and travel together) and quick at others.
TEST_F(Runner, ALongOutputArrivesByteExactInOrderWhateverTheMainThreadsPace) {
  std::wstring Steps;
  std::wstring Expected;
  for (int I = 0; I < 60; ++I) {
    const int Length = 997 * I % 5000 + 1;
    const wchar_t Letter = static_cast<wchar_t>(L'A' + I % 26);
    Steps += L"fill:" + std::to_wstring(Length) + L":" + Hex(std::string(1, static_cast<char>(Letter))) + L" ";
    Expected += std::wstring(static_cast<std::size_t>(Length), Letter);
  }
  TReceiver Receiver;
  int Delivered = 0;
  Receiver.OnChunk = [&](TReceiver&) {
    if (++Delivered % 7 == 0) Sleep(20);
  };
  Receiver.Start(EmitCommand(Steps));
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }, 60s));
  EXPECT_EQ(Receiver.Text(), Expected);
  for (const auto& Chunk : Receiver.Chunks) EXPECT_LE(Chunk.size(), 2000u);
}

// A main thread that serves nothing does not make the runner read the whole output into
// memory: the runner waits, the pipe fills and the child waits in its write. Served again,
// everything arrives.
TEST_F(Runner, AMainThreadThatServesNothingHoldsTheChildBack) {
  TReceiver Receiver;
  Receiver.Start(EmitCommand(L"pid fill:4000000:41"));
  ASSERT_TRUE(PumpUntil([&] { return Receiver.NumberAfter(L"pid") != 0; }));
  const TUniqueHandle Child(OpenProcess(SYNCHRONIZE, FALSE, Receiver.NumberAfter(L"pid")));
  ASSERT_TRUE(Child);
  EXPECT_EQ(WaitForSingleObject(Child.Get(), 1000), static_cast<DWORD>(WAIT_TIMEOUT))
      << "the child wrote 4 MB with nobody taking it";
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }, 60s));
  const std::wstring Text = Receiver.Text();
  ASSERT_GE(Text.size(), 4000000u);
  EXPECT_EQ(Text.substr(Text.size() - 4000000), std::wstring(4000000, L'A'));
}

// Stop in the middle of a long, fast output (chunks waiting for the main thread): at most one
// more chunk arrives, what arrived is the output's start, and the runner ends.
struct TStopCase {
  const char* Name;
  int StopAfterChunks;
  bool FromTheReceiver;  // Stop called inside a delivery, with more chunks of its batch waiting
};

class RunnerStopLongOutput : public Runner, public testing::WithParamInterface<TStopCase> {};

TEST_P(RunnerStopLongOutput, AtMostOneMoreChunkArrives) {
  TReceiver Receiver;
  std::size_t ChunksAtStop = 0;
  bool Stopped = false;
  auto StopNow = [&](TReceiver& R) {
    if (Stopped || static_cast<int>(R.Chunks.size()) < GetParam().StopAfterChunks) return;
    Stopped = true;
    R.Runner->Stop();
    ChunksAtStop = R.Chunks.size();
  };
  if (GetParam().FromTheReceiver) {
    Receiver.OnChunk = StopNow;
  } else {
    // The main thread sleeps after each chunk it is given, so chunks pile up before the Stop.
    Receiver.OnChunk = [](TReceiver&) { Sleep(5); };
  }
  Receiver.Start(EmitCommand(L"fill:8000000:41"));
  if (!GetParam().FromTheReceiver) {
    ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(Receiver.Chunks.size()) >= GetParam().StopAfterChunks; }));
    Sleep(200);  // the runner fills the queue meanwhile
    StopNow(Receiver);
  }
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }));
  ASSERT_TRUE(Stopped);
  EXPECT_LE(Receiver.Chunks.size(), ChunksAtStop + 1);
  const std::wstring Text = Receiver.Text();
  EXPECT_LT(Text.size(), 8000000u);
  EXPECT_EQ(Text, std::wstring(Text.size(), L'A'));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunnerStopLongOutput,
                         testing::Values(TStopCase{"FromTheMainLoop", 3, false},
                                         TStopCase{"InsideADelivery", 3, true},
                                         TStopCase{"InsideTheFirstDelivery", 1, true}),
                         [](const testing::TestParamInfo<TStopCase>& Info) { return std::string(Info.param.Name); });

// A visible window that records when it last served a posted WM_APP and a paint.
struct TProbeWindow {
  HWND Handle = nullptr;
  std::atomic<bool> Answered{false};
  std::atomic<bool> Painted{false};

  TProbeWindow() {
    static const ATOM Class = [] {
      WNDCLASSW Info{};
      Info.lpfnWndProc = Proc;
      Info.hInstance = GetModuleHandleW(nullptr);
      Info.lpszClassName = L"QvRunnerProbe";
      return RegisterClassW(&Info);
    }();
    Handle = CreateWindowExW(0, MAKEINTATOM(Class), L"probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                             100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(Handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~TProbeWindow() { DestroyWindow(Handle); }

  static LRESULT CALLBACK Proc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    auto* Self = reinterpret_cast<TProbeWindow*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    if (Self != nullptr && Msg == WM_APP) {
      Self->Answered = true;
      return 0;
    }
    if (Self != nullptr && Msg == WM_PAINT) {
      PAINTSTRUCT Paint;
      BeginPaint(Window, &Paint);
      EndPaint(Window, &Paint);
      Self->Painted = true;
      return 0;
    }
    return DefWindowProcW(Window, Msg, WParam, LParam);
  }
};

// A child far faster than the main thread takes its output: while it streams, the main loop
// still serves a posted message and a paint, and gets back to its own work, each within
// 100 ms.
TEST_F(Runner, TheMainLoopStaysResponsiveWhileAFastLongOutputStreams) {
  using TClock = std::chrono::steady_clock;
  TProbeWindow Window;
  ASSERT_NE(Window.Handle, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return Window.Painted.load(); }));

  TReceiver Receiver;
  Receiver.OnChunk = [](TReceiver&) { Sleep(3); };  // a pane far slower than the child
  Receiver.Start(EmitCommand(L"fill:8000000:41"));
  ASSERT_TRUE(PumpUntil([&] { return !Receiver.Chunks.empty(); }));

  // Another thread asks, one at a time, and times each answer.
  std::atomic<bool> Done{false};
  std::atomic<int> Answers{0};
  double MaxAnswerMs = 0;
  double MaxPaintMs = 0;
  std::thread Prober([&] {
    auto TimeUntil = [&](std::atomic<bool>& Flag) {
      const auto Asked = TClock::now();
      while (!Flag && !Done && TClock::now() - Asked < 5s) Sleep(1);
      return std::chrono::duration<double, std::milli>(TClock::now() - Asked).count();
    };
    while (!Done) {
      Window.Answered = false;
      PostMessageW(Window.Handle, WM_APP, 0, 0);
      MaxAnswerMs = std::max(MaxAnswerMs, TimeUntil(Window.Answered));
      Window.Painted = false;
      InvalidateRect(Window.Handle, nullptr, FALSE);
      MaxPaintMs = std::max(MaxPaintMs, TimeUntil(Window.Painted));
      ++Answers;
      Sleep(10);
    }
  });
  // The loop's own work: the longest stretch between two of its checks.
  auto Last = TClock::now();
  double MaxGapMs = 0;
  const auto Start = Last;
  const bool Streamed = PumpUntil([&] {
    const auto Now = TClock::now();
    MaxGapMs = std::max(MaxGapMs, std::chrono::duration<double, std::milli>(Now - Last).count());
    Last = Now;
    return Now - Start > 1500ms || Receiver.Ended;
  });
  Done = true;
  Prober.join();
  const std::size_t ChunksMeanwhile = Receiver.Chunks.size();
  const bool EndedMeanwhile = Receiver.Ended;
  if (Receiver.Runner != nullptr) Receiver.Runner->Stop();
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }));

  EXPECT_TRUE(Streamed);
  EXPECT_FALSE(EndedMeanwhile) << "the output had ended before the measuring did";
  EXPECT_GE(ChunksMeanwhile, 100u) << "the output hardly moved";
  EXPECT_GE(Answers.load(), 10);
  EXPECT_LT(MaxGapMs, 100.0);
  EXPECT_LT(MaxAnswerMs, 100.0);
  EXPECT_LT(MaxPaintMs, 100.0);
}

// The system's text for Error as the pane's line carries it: without its closing line break.
std::wstring SystemReason(DWORD Error) {
  wchar_t Text[512] = {};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, Error, 0, Text, 512, nullptr);
  std::wstring Reason = Text;
  while (!Reason.empty() && (Reason.back() == L'\n' || Reason.back() == L'\r' || Reason.back() == L' '))
    Reason.pop_back();
  return Reason;
}

TEST_F(Runner, AnUnknownProgramSaysSoInOneLineAndEnds) {
  TReceiver Receiver;
  Receiver.Start(L"qv_no_such_program_4711.exe /all");
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }));
  ASSERT_FALSE(SystemReason(ERROR_FILE_NOT_FOUND).empty());
  EXPECT_EQ(Receiver.Chunks, std::vector<std::wstring>{L"Could not start \"qv_no_such_program_4711.exe /all\": " +
                                                       SystemReason(ERROR_FILE_NOT_FOUND) + L"\r\n"});
}

// A start that fails once, as Wine's CreateProcessW does now and then: the second try starts the
// command, and its output arrives as if nothing had happened.
TEST_F(Runner, AStartThatFailsOnceIsTriedAgain) {
  std::atomic<int> Tries{0};
  TReceiver Receiver;
  Receiver.Start(EmitCommand(L"hex:410D0A"),
                 [&](std::wstring& Line, HANDLE ReadEnd, HANDLE WriteEnd, PROCESS_INFORMATION& Child) -> DWORD {
                   if (Tries++ == 0) return ERROR_INTERNAL_ERROR;
                   return CreateChildProcess(Line, ReadEnd, WriteEnd, Child);
                 });
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }));
  EXPECT_EQ(Tries, 2);
  EXPECT_EQ(Receiver.Chunks, std::vector<std::wstring>{L"A\r\n"});
}

// A start that fails twice is not tried a third time: one line says which command could not
// start and why.
TEST_F(Runner, AStartThatFailsTwiceSaysSoInOneLine) {
  std::atomic<int> Tries{0};
  TReceiver Receiver;
  Receiver.Start(L"ping 127.0.0.1 -t -l 64", [&](std::wstring&, HANDLE, HANDLE, PROCESS_INFORMATION&) -> DWORD {
    ++Tries;
    return ERROR_INTERNAL_ERROR;
  });
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }));
  EXPECT_EQ(Tries, 2);
  ASSERT_FALSE(SystemReason(ERROR_INTERNAL_ERROR).empty());
  EXPECT_EQ(Receiver.Chunks, std::vector<std::wstring>{L"Could not start \"ping 127.0.0.1 -t -l 64\": " +
                                                       SystemReason(ERROR_INTERNAL_ERROR) + L"\r\n"});
}

// The child ends while what it started holds the pipe's write end and stays silent: the runner
// ends with the child rather than wait for output that may never come, and what the child
// started ends with the runner.
TEST_F(Runner, EndsWithTheChildWhileWhatItStartedHoldsThePipeSilently) {
  TReceiver Receiver;
  TUniqueHandle GrandChild;
  Receiver.OnChunk = [&](TReceiver& R) {
    if (!GrandChild && R.NumberAfter(L"child") != 0)
      GrandChild.Reset(OpenProcess(SYNCHRONIZE, FALSE, R.NumberAfter(L"child")));
  };
  // The child waits a moment after its line, so that the runner is surely waiting for more.
  Receiver.Start(EmitCommand(L"spawn:sleep:300000 sleep:500"));
  const bool Ended = PumpUntil([&] { return Receiver.Ended; });
  if (!Ended) {
    Receiver.Runner->Stop();
    PumpUntil([&] { return Receiver.Ended; });
  }
  EXPECT_TRUE(Ended) << "the runner still waited for output after its child had ended";
  EXPECT_EQ(Receiver.Text().rfind(L"child ", 0), 0u) << testing::PrintToString(Receiver.Text());
  ASSERT_TRUE(GrandChild);
  EXPECT_EQ(WaitForSingleObject(GrandChild.Get(), 10000), WAIT_OBJECT_0);
}

// Stop ends the child and what the child started, whether they keep writing or wait
// silently; at most the chunk of the read under way still arrives.
class RunnerStop : public Runner, public testing::WithParamInterface<const wchar_t*> {};

TEST_P(RunnerStop, EndsTheChildAndWhatItStarted) {
  TReceiver Receiver;
  Receiver.Start(EmitCommand(GetParam()));
  ASSERT_TRUE(PumpUntil([&] { return Receiver.NumberAfter(L"pid") != 0 && Receiver.NumberAfter(L"child") != 0; }));
  const TUniqueHandle Child(OpenProcess(SYNCHRONIZE, FALSE, Receiver.NumberAfter(L"pid")));
  const TUniqueHandle GrandChild(OpenProcess(SYNCHRONIZE, FALSE, Receiver.NumberAfter(L"child")));
  ASSERT_TRUE(Child);
  ASSERT_TRUE(GrandChild);

  Receiver.Runner->Stop();
  const std::size_t ChunksAtStop = Receiver.Chunks.size();
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }));
  EXPECT_LE(Receiver.Chunks.size(), ChunksAtStop + 1);
  EXPECT_EQ(WaitForSingleObject(Child.Get(), 10000), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(GrandChild.Get(), 10000), WAIT_OBJECT_0);
}

INSTANTIATE_TEST_SUITE_P(Children, RunnerStop,
                         testing::Values(L"pid spawn:forever forever", L"pid spawn:sleep:300000 sleep:300000"));

// A process the child started and left behind (without the pipe) ends with the runner.
TEST_F(Runner, WhatTheChildLeftBehindEndsWithTheRunner) {
  TReceiver Receiver;
  TUniqueHandle Leftover;
  Receiver.OnChunk = [&](TReceiver& R) {
    if (!Leftover && R.NumberAfter(L"child") != 0)
      Leftover.Reset(OpenProcess(SYNCHRONIZE, FALSE, R.NumberAfter(L"child")));
  };
  Receiver.Start(EmitCommand(L"detach:forever"));
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }));
  ASSERT_TRUE(Leftover);
  EXPECT_EQ(WaitForSingleObject(Leftover.Get(), 10000), WAIT_OBJECT_0);
}

// Runners started together, some with children that run on silently: the others still end
// with their children (no child holds a copy of another runner's pipe), and Stop ends the
// silent ones.
TEST_F(Runner, EndWhileOtherRunnersChildrenRunOn) {
  std::vector<std::unique_ptr<TReceiver>> Short;
  std::vector<std::unique_ptr<TReceiver>> Silent;
  for (int I = 0; I < 10; ++I) {
    Silent.push_back(std::make_unique<TReceiver>());
    Silent.back()->Start(EmitCommand(L"sleep:300000"));
    Short.push_back(std::make_unique<TReceiver>());
    Short.back()->Start(EmitCommand(L"hex:" + Hex(std::to_string(I))));
  }
  auto AllEnded = [](const std::vector<std::unique_ptr<TReceiver>>& Receivers) {
    for (const auto& R : Receivers)
      if (!R->Ended) return false;
    return true;
  };
  EXPECT_TRUE(PumpUntil([&] { return AllEnded(Short); }));
  for (int I = 0; I < 10; ++I) EXPECT_EQ(Short[I]->Text(), std::to_wstring(I));
  for (const auto& R : Silent) {
    EXPECT_FALSE(R->Ended);
    if (R->Runner) R->Runner->Stop();
  }
  EXPECT_TRUE(PumpUntil([&] { return AllEnded(Silent); }));
  for (const auto& R : Silent) EXPECT_TRUE(R->Chunks.empty());
}

// Asking an ended runner to stop (here from its OnTerminate, the last moment it exists)
// delivers nothing more.
TEST_F(Runner, StopOnAnEndedRunnerDoesNothing) {
  TReceiver Receiver;
  Receiver.OnEnded = [](TCmdThread& Ended) { Ended.Stop(); };
  Receiver.Start(EmitCommand(L"hex:410D0A"));
  ASSERT_TRUE(PumpUntil([&] { return Receiver.Ended; }));
  PumpUntil([] { return false; }, 200ms);
  EXPECT_EQ(Receiver.Text(), L"A\r\n");
}

std::size_t ThreadsOfThisProcess() {
  const TUniqueHandle Snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 Entry{};
  Entry.dwSize = sizeof(Entry);
  std::size_t Count = 0;
  for (BOOL More = Thread32First(Snapshot.Get(), &Entry); More; More = Thread32Next(Snapshot.Get(), &Entry))
    if (Entry.th32OwnerProcessID == GetCurrentProcessId()) ++Count;
  return Count;
}

// Wine's GetProcessHandleCount answers 0; the system's handle table (which Windows has too)
// lists every handle with its owner.
std::size_t HandlesOfThisProcess() {
  struct THandleEntry {
    ULONG OwnerProcessId;
    BYTE ObjectType;
    BYTE Flags;
    USHORT Value;
    PVOID Object;
    ULONG Access;
  };
  struct THandleTable {
    ULONG Count;
    THandleEntry Entries[1];
  };
  using TQuery = LONG(WINAPI*)(ULONG InformationClass, PVOID Buffer, ULONG Size, PULONG Needed);
  constexpr ULONG SystemHandleInformation = 16;
  constexpr LONG InfoLengthMismatch = static_cast<LONG>(0xC0000004);
  // Through void(*)(), the one function type a cast to any other does not warn about.
  const auto Query = reinterpret_cast<TQuery>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  std::vector<std::uint8_t> Buffer(1 << 20);
  LONG Status;
  while ((Status = Query(SystemHandleInformation, Buffer.data(), static_cast<ULONG>(Buffer.size()), nullptr)) ==
         InfoLengthMismatch)
    Buffer.resize(Buffer.size() * 2);
  if (Status != 0) return 0;
  const auto* Table = reinterpret_cast<const THandleTable*>(Buffer.data());
  std::size_t Count = 0;
  for (ULONG I = 0; I < Table->Count; ++I)
    if (Table->Entries[I].OwnerProcessId == GetCurrentProcessId()) ++Count;
  return Count;
}

// 200 runners, ten at a time, each with its own short output: every output arrives whole,
// and afterwards no thread and no handle is left.
TEST_F(Runner, ManyRunsLeaveNothingBehind) {
  auto RunBatch = [](int First, int Count) {
    std::vector<std::unique_ptr<TReceiver>> Receivers;
    for (int I = 0; I < Count; ++I) {
      Receivers.push_back(std::make_unique<TReceiver>());
      Receivers.back()->Start(EmitCommand(L"hex:" + Hex("run " + std::to_string(First + I) + "\r\n")));
    }
    EXPECT_TRUE(PumpUntil([&] {
      for (const auto& R : Receivers)
        if (!R->Ended) return false;
      return true;
    }, 60s));
    for (int I = 0; I < Count; ++I)
      EXPECT_EQ(Receivers[I]->Text(), L"run " + std::to_wstring(First + I) + L"\r\n");
  };
  RunBatch(-10, 10);  // the first runs create what the process keeps for good
  const std::size_t ThreadsBefore = ThreadsOfThisProcess();
  const std::size_t HandlesBefore = HandlesOfThisProcess();
  ASSERT_GT(HandlesBefore, 0u);
  for (int First = 0; First < 200; First += 10) RunBatch(First, 10);
  // A runner's thread ends just after its OnTerminate; give the last ones time to go.
  PumpUntil([&] { return ThreadsOfThisProcess() == ThreadsBefore && HandlesOfThisProcess() == HandlesBefore; });
  EXPECT_EQ(ThreadsOfThisProcess(), ThreadsBefore);
  EXPECT_EQ(HandlesOfThisProcess(), HandlesBefore);
}

}  // namespace
