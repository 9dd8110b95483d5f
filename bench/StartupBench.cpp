// Start-up: from process start to the first complete paint of the main window, for Quorvane
// (its fully skinned look) and for a minimal Win32 window program started the same way,
// taken in turns in the same run. The ratio of the two medians is the figure that matters
// (Wine's own process start dominates both); the benchmark reports it as "Ratio".
//
// "Complete" is the window's settled look: before the timed runs each program is started
// once and left to settle, and the colours of a grid of points over its window are kept
// (points that change, such as a blinking caret, are left out). A timed run ends when every
// kept point shows its colour.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Probe.h"

namespace {

using namespace probe;

struct TLookPoint {
  POINT Offset;  // from the window's top left
  COLORREF Color;
};
using TLook = std::vector<TLookPoint>;

struct TProgram {
  const wchar_t* Exe;
  const wchar_t* Caption;
};
constexpr TProgram Minimal{L"qv_minimal_window.exe", L"Minimal window"};
constexpr TProgram Quorvane{L"quorvane.exe", L"Quorvane v1.1"};

constexpr int GridColumns = 6;
constexpr int GridRows = 5;

COLORREF ScreenColor(HDC Screen, POINT At) { return GetPixel(Screen, At.x, At.y); }

// The grid's points in Window, inside its edges.
std::vector<POINT> GridOffsets(HWND Window) {
  RECT R{};
  GetWindowRect(Window, &R);
  std::vector<POINT> Offsets;
  for (int Row = 0; Row < GridRows; ++Row)
    for (int Column = 0; Column < GridColumns; ++Column)
      Offsets.push_back({static_cast<LONG>((R.right - R.left) * (2 * Column + 1) / (2 * GridColumns)),
                         static_cast<LONG>((R.bottom - R.top) * (2 * Row + 1) / (2 * GridRows))});
  // The title bar too.
  Offsets.push_back({(R.right - R.left) / 2, 8});
  return Offsets;
}

std::vector<COLORREF> ColorsAt(HWND Window, const std::vector<POINT>& Offsets) {
  RECT R{};
  GetWindowRect(Window, &R);
  const HDC Screen = GetDC(nullptr);
  std::vector<COLORREF> Colors;
  for (const POINT& Offset : Offsets) Colors.push_back(ScreenColor(Screen, {R.left + Offset.x, R.top + Offset.y}));
  ReleaseDC(nullptr, Screen);
  return Colors;
}

bool ShowsLook(HWND Window, const TLook& Look) {
  RECT R{};
  if (!GetWindowRect(Window, &R)) return false;
  const HDC Screen = GetDC(nullptr);
  const bool All = std::all_of(Look.begin(), Look.end(), [&](const TLookPoint& P) {
    return ScreenColor(Screen, {R.left + P.Offset.x, R.top + P.Offset.y}) == P.Color;
  });
  ReleaseDC(nullptr, Screen);
  return All;
}

void Close(TLaunchedProgram& Launched, HWND Window) {
  PostMessageW(Window, WM_CLOSE, 0, 0);
  Launched.WaitForExit(10s);
}

// Starts Program once and keeps the points of its settled window that stay as they are.
std::optional<TLook> SettledLook(const TProgram& Program) {
  TLaunchedProgram Launched(L"\"" + ExeDirectory() + Program.Exe + L"\"");
  HWND Window = nullptr;
  if (!WaitUntil([&] { return (Window = FindTopWindow(Launched.ProcessId(), Program.Caption)) != nullptr; }, 60s))
    return std::nullopt;
  std::this_thread::sleep_for(1500ms);
  const std::vector<POINT> Offsets = GridOffsets(Window);
  const std::vector<COLORREF> First = ColorsAt(Window, Offsets);
  std::this_thread::sleep_for(700ms);
  const std::vector<COLORREF> Second = ColorsAt(Window, Offsets);
  Close(Launched, Window);
  TLook Look;
  for (std::size_t I = 0; I < Offsets.size(); ++I)
    if (First[I] == Second[I]) Look.push_back({Offsets[I], First[I]});
  return Look;
}

// Seconds from the start of Program to its window showing Look; nothing when it never did.
std::optional<double> SecondsToLook(const TProgram& Program, const TLook& Look) {
  const auto Start = std::chrono::steady_clock::now();
  TLaunchedProgram Launched(L"\"" + ExeDirectory() + Program.Exe + L"\"");
  HWND Window = nullptr;
  const bool Shown = WaitUntil(
      [&] {
        if (!Window) Window = FindTopWindow(Launched.ProcessId(), Program.Caption);
        return Window && ShowsLook(Window, Look);
      },
      60s, 1ms);
  const auto Elapsed = std::chrono::steady_clock::now() - Start;
  if (Window) Close(Launched, Window);
  if (!Shown) return std::nullopt;
  return std::chrono::duration<double>(Elapsed).count();
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  const std::size_t Half = Values.size() / 2;
  return Values.size() % 2 ? Values[Half] : (Values[Half - 1] + Values[Half]) / 2;
}

// The iteration time is Quorvane's; the counters give both medians and their ratio.
void BM_FirstCompletePaint(benchmark::State& State) {
  // No hover look anywhere.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  const std::optional<TLook> MinimalLook = SettledLook(Minimal);
  const std::optional<TLook> QuorvaneLook = SettledLook(Quorvane);
  if (!MinimalLook || !QuorvaneLook || MinimalLook->empty() || QuorvaneLook->empty()) {
    State.SkipWithError("a window did not appear or never settled");
    return;
  }
  std::vector<double> MinimalTimes;
  std::vector<double> QuorvaneTimes;
  for (auto _ : State) {
    const std::optional<double> M = SecondsToLook(Minimal, *MinimalLook);
    const std::optional<double> Q = SecondsToLook(Quorvane, *QuorvaneLook);
    if (!M || !Q) {
      State.SkipWithError("a window never showed its settled look");
      return;
    }
    MinimalTimes.push_back(*M);
    QuorvaneTimes.push_back(*Q);
    State.SetIterationTime(*Q);
  }
  State.counters["Minimal_ms"] = Median(MinimalTimes) * 1000;
  State.counters["Quorvane_ms"] = Median(QuorvaneTimes) * 1000;
  State.counters["Ratio"] = Median(QuorvaneTimes) / Median(MinimalTimes);
  State.counters["Points"] = static_cast<double>(QuorvaneLook->size());
}

BENCHMARK(BM_FirstCompletePaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

}  // namespace

BENCHMARK_MAIN();
