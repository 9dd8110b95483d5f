#include "skin/frame/win32/CaptionButtons.h"

#include "framework/Application.h"
#include "skin/frame/FrameHitCode.h"
#include "skin/render/win32/sCommonData.h"
#include "skin/store/win32/sSkinManager.h"

TCaptionButtons::TCaptionButtons(TCaptionButtonsHost& Host) : FHost(Host) {
  for (int Kind = cbClose; Kind < CaptionButtonKindCount; ++Kind)
    Button(static_cast<TCaptionButtonKind>(Kind)).cpHitCode =
        static_cast<int>(CaptionButtonCode(static_cast<TCaptionButtonKind>(Kind), true));
}

bool TCaptionButtons::Overlays() const {
  const TsSkinManager* Manager = FHost.FrameSkinData().SkinManager();
  return Manager && Manager->Effects.AllowGlowing &&
         (GetWindowLongPtrW(FHost.FormHandle(), GWL_STYLE) & WS_CHILD) == 0;
}

void TCaptionButtons::Place(const TFrameItems& Items, const TCaptionButtonLooks& Looks) {
  std::array<bool, CaptionButtonKindCount> Shown{};
  for (std::size_t Kind = 0; Kind < CaptionButtonKindCount; ++Kind) {
    TsCaptionButton& Placed = FButtons[Kind];
    Placed.cpRect = Items.ButtonRects[Kind];
    Placed.cpGlyphType = Looks[Kind].Glyph;
    Shown[Kind] = !Placed.cpRect.IsEmpty();
  }
  FStates.SetShown(Shown);
}

void TCaptionButtons::Hover(int Code) { Show(FStates.Hover(Code)); }

void TCaptionButtons::Press(int Code, const TCaptionButtonLooks& Looks) {
  const int Kind = CaptionButtonOfCode(Code);
  Show(FStates.Press(Code, Kind >= 0 && Looks[static_cast<std::size_t>(Kind)].Enabled));
}

int TCaptionButtons::Release(int Code) {
  const TCaptionButtonStates::TRelease Release = FStates.Release(Code);
  Show(Release.Changes);
  return Release.Released;
}

void TCaptionButtons::Cancel() { Show(FStates.Cancel()); }

void TCaptionButtons::Leave() { Show(FStates.Leave()); }

void TCaptionButtons::Reset() {
  KillAnimations();
  FStates.Reset();
  for (TsCaptionButton& Button : FButtons) Button.cpState = 0;
}

void TCaptionButtons::KillAnimations() {
  for (TsCaptionButton& Button : FButtons) Button.cpTimer.reset();
}

void TCaptionButtons::Show(TCaptionButtonChanges Changes) {
  for (int I = cbClose; I < CaptionButtonKindCount; ++I) {
    const auto Kind = static_cast<TCaptionButtonKind>(I);
    if (!Changes.Contains(Kind)) continue;
    Button(Kind).cpState = FStates.State(Kind);
    Repaint(Button(Kind));
  }
}

void TCaptionButtons::Repaint(TsCaptionButton& Button) {
  if (!Overlays()) return FHost.RepaintButtonsInFrame();
  // The picture is left as it is: the overlay carries the hot and pressed looks.
  const int State = Button.cpState;
  StartAnimation(Button, State,
                 CaptionButtonIterations(State, FHost.FrameSkinData().SkinManager()->Effects.AllowAnimation),
                 State != 0);
}

void TCaptionButtons::StartAnimation(TsCaptionButton& Button, int State, int Iterations, bool Up) {
  if (Application && Application->Terminated()) return;
  if (Button.cpTimer) {
    Button.cpTimer->Restart(Iterations, Up);
    return;
  }
  // With a border window the button lies in its picture, and the overlay above it.
  Button.cpTimer =
      std::make_unique<TacSBAnimation>(FHost.FrameSkinData(), FHost.ButtonWindow(), Button, Iterations);
  Button.cpTimer->StartAnimation(State, true);
}
