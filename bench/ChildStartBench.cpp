// How often a command's child fails to start, and how often it still fails after the runner's
// one retry: the runner's own start (its output pipe, then CreateChildWithRetry over
// CreateChildProcess) hammered from 10 threads, 1000 starts each, of qv_emit writing nothing.
// Every try is counted, so one run gives both figures over the same 10,000 starts:
//   failed_first_tries   starts whose first try failed (what a runner without the retry shows)
//   failed_after_retry   starts whose second try failed too (what the runner shows now)
// and starts per failure for each (0 where nothing failed). A stress run, not a timing: run it
// once under Wine from the build's bin folder (qv_emit.exe lies beside this exe).
#include <benchmark/benchmark.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/ChildProcess.h"
#include "app/OutputPipe.h"
#include "framework/Handles.h"

namespace {

constexpr int Threads = 10;
constexpr int StartsPerThread = 1000;

std::wstring EmitCommand() {
  wchar_t Path[MAX_PATH];
  const DWORD Length = GetModuleFileNameW(nullptr, Path, MAX_PATH);
  std::wstring Folder(Path, Length);
  Folder.erase(Folder.find_last_of(L'\\') + 1);
  return L"\"" + Folder + L"qv_emit.exe\"";
}

struct TCounts {
  std::atomic<int> Starts{0};
  std::atomic<int> FailedFirstTries{0};
  std::atomic<int> FailedAfterRetry{0};
  std::atomic<DWORD> LastError{0};
};

// One start as the runner makes it; the child runs to its end.
void StartOnce(const std::wstring& CommandLine, TCounts& Counts) {
  TOutputPipe Pipe;
  if (Pipe.Error() != 0) return;
  int Tries = 0;
  const TChildCreator Counted = [&](std::wstring& Line, HANDLE ReadEnd, HANDLE WriteEnd,
                                    PROCESS_INFORMATION& Child) {
    const DWORD Error = CreateChildProcess(Line, ReadEnd, WriteEnd, Child);
    if (Error != 0) {
      Counts.LastError = Error;
      if (Tries == 0) ++Counts.FailedFirstTries;
    }
    ++Tries;
    return Error;
  };
  PROCESS_INFORMATION Child{};
  ++Counts.Starts;
  if (CreateChildWithRetry(Counted, CommandLine, Pipe.ReadEnd(), Pipe.WriteEnd(), Child) != 0) {
    ++Counts.FailedAfterRetry;
    return;
  }
  const TUniqueHandle Process(Child.hProcess);
  const TUniqueHandle Thread(Child.hThread);
  Pipe.CloseWriteEnd();
  ResumeThread(Thread.Get());
  WaitForSingleObject(Process.Get(), INFINITE);
}

void BM_ChildStarts(benchmark::State& State) {
  const std::wstring CommandLine = EmitCommand();
  TCounts Counts;
  for (auto _ : State) {
    std::vector<std::thread> Workers;
    for (int T = 0; T < Threads; ++T)
      Workers.emplace_back([&] {
        for (int I = 0; I < StartsPerThread; ++I) StartOnce(CommandLine, Counts);
      });
    for (std::thread& Worker : Workers) Worker.join();
  }
  const double Starts = Counts.Starts;
  State.counters["starts"] = Starts;
  State.counters["failed_first_tries"] = Counts.FailedFirstTries.load();
  State.counters["failed_after_retry"] = Counts.FailedAfterRetry.load();
  State.counters["starts_per_failure_single"] =
      Counts.FailedFirstTries ? Starts / Counts.FailedFirstTries : 0;
  State.counters["starts_per_failure_retry"] = Counts.FailedAfterRetry ? Starts / Counts.FailedAfterRetry : 0;
  State.counters["last_error"] = Counts.LastError.load();
}
BENCHMARK(BM_ChildStarts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
