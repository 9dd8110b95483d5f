// The command runner's output path as a whole against the floor Wine's pipes set, measured in
// the same iteration on the same child: qv_emit writes 8 MiB as fast as it can, and
//   - the plain loop reads it in 2000-byte ReadFile calls on one thread, nothing else;
//   - the pipeline is a TCmdThread: it reads, converts from the OEM code page and hands the
//     chunks to a receiver on the main thread that only stores the text.
// Each is timed from the first bytes it sees to the last (the child's start-up and the
// runner's ending are outside), over the bytes after the first read or delivery. The
// benchmark's time and rate are the pipeline's; read_only_MiBps is the plain loop's and
// ratio is the pipeline's rate over the plain loop's.
//
// With argument 1 a probe thread meanwhile posts a message to the main thread every 5 ms and
// waits for its answer, to show that the main thread keeps answering while the output
// streams: round_trips counts the answers per run, max_reply_ms is the longest wait.
//
// Run under Wine from the build's bin folder (qv_emit.exe lies beside this exe).
#include <windows.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/UCmdLine.h"
#include "framework/Handles.h"
#include "framework/Synchronizer.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr std::size_t OutputBytes = 8 << 20;
constexpr double MiB = 1 << 20;
constexpr UINT WM_PROBE = WM_APP + 1;  // a thread message of this program only

std::wstring EmitCommand() {
  wchar_t Path[MAX_PATH];
  const DWORD Length = GetModuleFileNameW(nullptr, Path, MAX_PATH);
  std::wstring Folder(Path, Length);
  Folder.erase(Folder.find_last_of(L'\\') + 1);
  return L"\"" + Folder + L"qv_emit.exe\" fill:" + std::to_wstring(OutputBytes) + L":41";
}

// Bytes seen after the first arrival and the time from that arrival to the last one.
struct TStream {
  std::size_t Bytes = 0;
  double Seconds = 0;
  bool Whole = false;  // every byte of the output arrived
};

class TStreamClock {
 public:
  void Arrived(std::size_t Count) {
    const auto Now = TClock::now();
    Total += Count;
    if (!First) {
      First = Now;
      FirstCount = Count;
    }
    Last = Now;
  }
  TStream Result() const {
    if (!First) return {};
    return {Total - FirstCount, std::chrono::duration<double>(Last - *First).count(), Total == OutputBytes};
  }

 private:
  std::optional<TClock::time_point> First;
  TClock::time_point Last;
  std::size_t FirstCount = 0;
  std::size_t Total = 0;
};

// Posts WM_PROBE to a thread every 5 ms and times the answer (Answered set by that thread).
class TProbe {
 public:
  TProbe(DWORD Target, HANDLE Answered) : FThread([this, Target, Answered] { Run(Target, Answered); }) {}
  ~TProbe() {
    FStop = true;
    FThread.join();
  }
  int RoundTrips() const { return FRoundTrips; }
  double MaxReplyMs() const { return FMaxReplyMs; }

 private:
  std::atomic<bool> FStop{false};
  std::atomic<int> FRoundTrips{0};
  std::atomic<double> FMaxReplyMs{0};
  std::thread FThread;

  void Run(DWORD Target, HANDLE Answered) {
    while (!FStop) {
      const auto Posted = TClock::now();
      PostThreadMessageW(Target, WM_PROBE, 0, 0);
      while (!FStop && WaitForSingleObject(Answered, 10) == WAIT_TIMEOUT) {
      }
      if (FStop) return;
      const double Ms = std::chrono::duration<double, std::milli>(TClock::now() - Posted).count();
      FMaxReplyMs = std::max(FMaxReplyMs.load(), Ms);
      ++FRoundTrips;
      Sleep(5);
    }
  }
};

// The floor: one thread, 2000-byte reads, nothing done with the bytes.
TStream PlainReadLoop(std::wstring CommandLine) {
  HANDLE Read = nullptr;
  HANDLE Write = nullptr;
  if (!CreatePipe(&Read, &Write, nullptr, 0)) return {};
  const TUniqueHandle ReadEnd(Read);
  TUniqueHandle WriteEnd(Write);
  SetHandleInformation(Write, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  STARTUPINFOW Startup{};
  Startup.cb = sizeof(Startup);
  Startup.dwFlags = STARTF_USESTDHANDLES;
  Startup.hStdOutput = Write;
  PROCESS_INFORMATION Child{};
  if (!CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &Startup, &Child))
    return {};
  const TUniqueHandle Process(Child.hProcess);
  const TUniqueHandle Thread(Child.hThread);
  WriteEnd.Reset();
  static char Buffer[2000];
  TStreamClock Clock;
  DWORD Count = 0;
  while (ReadFile(Read, Buffer, sizeof(Buffer), &Count, nullptr) && Count > 0) Clock.Arrived(Count);
  return Clock.Result();
}

// The runner, served by a plain message loop that also answers the probe.
TStream Pipeline(const std::wstring& CommandLine, HANDLE Answered, bool WithProbe, int& RoundTrips,
                 double& MaxReplyMs) {
  std::wstring Received;
  Received.reserve(OutputBytes);
  TStreamClock Clock;
  bool Ended = false;
  auto* Runner = new TCmdThread(CommandLine);
  Runner->FOnCmdLine = [&](TObject* Sender) {
    const std::wstring& Chunk = static_cast<TCmdThread*>(Sender)->FOutCmdLine;
    Received += Chunk;
    Clock.Arrived(Chunk.size());
  };
  Runner->OnTerminate = [&](TObject*) { Ended = true; };
  const std::unique_ptr<TProbe> Probe =
      WithProbe ? std::make_unique<TProbe>(GetCurrentThreadId(), Answered) : nullptr;
  for (;;) {
    MSG Msg;
    while (PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE)) {
      if (Msg.hwnd == nullptr && Msg.message == WM_PROBE) {
        SetEvent(Answered);
        continue;
      }
      TranslateMessage(&Msg);
      DispatchMessageW(&Msg);
    }
    // PeekMessageW runs the runner's sent calls itself (the last one sets Ended) and then
    // answers "nothing queued": check before sleeping, or the loop sleeps for good.
    if (Ended) break;
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  if (Probe) {
    RoundTrips += Probe->RoundTrips();
    MaxReplyMs = std::max(MaxReplyMs, Probe->MaxReplyMs());
  }
  return Clock.Result();
}

void BM_OutputPipeline(benchmark::State& State) {
  TSynchronizer Synchronizer;
  const std::wstring CommandLine = EmitCommand();
  const TUniqueHandle Answered(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  const bool WithProbe = State.range(0) != 0;
  int RoundTrips = 0;
  double MaxReplyMs = 0;
  double PlainBytes = 0;
  double PlainSeconds = 0;
  double PipelineBytes = 0;
  double PipelineSeconds = 0;
  for (auto _ : State) {
    const TStream Plain = PlainReadLoop(CommandLine);
    const TStream Piped = Pipeline(CommandLine, Answered.Get(), WithProbe, RoundTrips, MaxReplyMs);
    if (!Plain.Whole || !Piped.Whole) {
      State.SkipWithError("output lost");
      return;
    }
    State.SetIterationTime(Piped.Seconds);
    PlainBytes += static_cast<double>(Plain.Bytes);
    PlainSeconds += Plain.Seconds;
    PipelineBytes += static_cast<double>(Piped.Bytes);
    PipelineSeconds += Piped.Seconds;
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(PipelineBytes));
  const double PlainRate = PlainBytes / PlainSeconds / MiB;
  const double PipelineRate = PipelineBytes / PipelineSeconds / MiB;
  State.counters["pipeline_MiBps"] = PipelineRate;
  State.counters["read_only_MiBps"] = PlainRate;
  State.counters["ratio"] = PipelineRate / PlainRate;
  if (WithProbe) {
    State.counters["round_trips"] = benchmark::Counter(RoundTrips, benchmark::Counter::kAvgIterations);
    State.counters["max_reply_ms"] = MaxReplyMs;
  }
}
BENCHMARK(BM_OutputPipeline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
