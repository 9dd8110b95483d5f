// One step of a command button's fade (the two looks blended, the result put on the
// window) and one update of its glow window's alpha, on the main window under Wine (µs).
// The button is hovered with the real mouse first, so its fade pictures and glow exist.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <chrono>

#include "app/Unit1.h"
#include "framework/Application.h"
#include "skin/frame/win32/StateFading.h"
#include "skin/frame/win32/acProvider.h"
#include "skin/frame/win32/acGlow.h"
#include "skin/store/win32/SkinManagerStartup.h"

namespace {

struct THoveredButton {
  TApplication App;
  const TsManagerUnit& Unit = StartSkinManagerUnit({});
  TForm1* Form = App.CreateForm<TForm1>();
  TsButton* Button = Form->sButton1;
  THoveredButton() {
    Form->sSkinManager1->OnWindowActivated = SkinFormOnActivate;
    Form->Show();
    SetForegroundWindow(Form->Handle());
    RECT R{};
    GetWindowRect(Button->Handle(), &R);
    SetCursorPos((R.left + R.right) / 2, (R.top + R.bottom) / 2);
    const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < End) {
      App.ProcessMessages();
      Sleep(5);
    }
  }
  TacThreadedTimer* Timer() { return Button->SkinData().AnimTimer.get(); }
};

void BM_ButtonFadeStep(benchmark::State& State) {
  THoveredButton Hovered;
  TsCommonData& Data = Hovered.Button->SkinData();
  TacThreadedTimer* Timer = Hovered.Timer();
  if (!Timer || !Timer->BmpFrom || !Timer->BmpTo) return State.SkipWithError("the hover made no fade");
  // The blend and the blit alone: the glow is measured below.
  int GlowID = Data.GlowID;
  Data.GlowID = -1;
  for (auto _ : State) {
    // The middle of a hover: a picture that is neither look.
    Timer->Fade.State = 1;
    Timer->Fade.Glow = 85;
    Timer->Fade.GlowStep = 42.5;
    Timer->Fade.Iteration = 2;
    Timer->Fade.Iterations = 6;
    benchmark::DoNotOptimize(StateFadeStep(Data, 2));
    GdiFlush();
  }
  Data.GlowID = GlowID;
}
BENCHMARK(BM_ButtonFadeStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_GlowAlphaUpdate(benchmark::State& State) {
  THoveredButton Hovered;
  const int GlowID = Hovered.Button->SkinData().GlowID;
  if (GlowWindow(GlowID) == nullptr) return State.SkipWithError("the hover raised no glow");
  BYTE Alpha = 0;
  for (auto _ : State) {
    SetGlowAlpha(GlowID, Alpha);
    Alpha = static_cast<BYTE>(Alpha + 21);
    GdiFlush();
  }
}
BENCHMARK(BM_GlowAlphaUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
