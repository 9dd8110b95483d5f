// TCaptionButtonStates: what a frame's system caption buttons show as the mouse moves over
// them, presses and releases. The mouse over a button makes it hot; a press makes it pressed
// and keeps every other button from turning hot until the release; only a release over the
// pressed button runs its command. A button the form does not show takes no part. Each step
// says which buttons changed their look; the Win32 side shows those (a repaint or a fade).
// Portable.
#pragma once

#include <array>
#include <cstdint>

#include "skin/frame/FrameItems.h"

// The buttons whose look a step changed, one bit per TCaptionButtonKind.
struct TCaptionButtonChanges {
  std::uint8_t Kinds = 0;
  bool Contains(TCaptionButtonKind Kind) const { return (Kinds >> Kind) & 1u; }
  bool operator==(const TCaptionButtonChanges&) const = default;
};

class TCaptionButtonStates {
 public:
  // The buttons the form shows now.
  void SetShown(const std::array<bool, CaptionButtonKindCount>& Shown) { FShown = Shown; }
  // The button that answers with the hit code Code and is shown; -1 for none.
  int ShownButtonOfCode(int Code) const;

  // 0 normal, 1 hot, 2 pressed.
  int State(TCaptionButtonKind Kind) const { return FStates[static_cast<std::size_t>(Kind)]; }
  // The hit code the mouse was last seen over (0 nowhere, -1 once it has left the frame).
  int Current() const { return FCurrent; }
  // A button is pressed and waits for the release.
  bool Pressed() const { return FPressed >= 0; }

  // The mouse over the frame element Code.
  TCaptionButtonChanges Hover(int Code);
  // A left press on Code; a button that cannot be pressed (Enabled false) stays as it is.
  TCaptionButtonChanges Press(int Code, bool Enabled);
  // A left release over Code. Released is the button whose command now runs, or -1.
  struct TRelease {
    TCaptionButtonChanges Changes;
    int Released = -1;
  };
  TRelease Release(int Code);
  // A press ends without a command, and nothing stays hot.
  TCaptionButtonChanges Cancel();
  // The mouse has left the frame: no button stays hot or pressed.
  TCaptionButtonChanges Leave();
  // Every button back to normal, nothing pressed (the frame goes).
  void Reset();

 private:
  std::array<bool, CaptionButtonKindCount> FShown{};
  std::array<int, CaptionButtonKindCount> FStates{};
  int FCurrent = 0;
  int FPressed = -1;  // the pressed button's kind

  // The button the mouse was over goes back to normal.
  void LeaveCurrent(TCaptionButtonChanges& Changes);
  void Set(int Kind, int State, TCaptionButtonChanges& Changes);
};
