// TCaptionButtons: a skinned frame's system caption buttons on the screen — where each one
// stands with which glyph, what they show under the mouse (TCaptionButtonStates), and how a
// changed look reaches the screen: on an overlay that fades it in and out (TacSBAnimation)
// when the skin's buttons glow, else by painting the frame again. Win32, main thread only.
#pragma once

#include <windows.h>

#include <array>

#include "skin/frame/CaptionButtonStates.h"
#include "skin/frame/FrameItems.h"
#include "skin/frame/win32/sCaptionButton.h"

class TsCommonData;

// What the buttons need of the frame they lie on.
class TCaptionButtonsHost {
 public:
  virtual HWND FormHandle() const = 0;
  // The frame's skin state: the overlays take their pictures from its skin.
  virtual const TsCommonData& FrameSkinData() const = 0;
  // The window the buttons lie on: the border window while one carries the frame.
  virtual HWND ButtonWindow() const = 0;
  // The frame's picture is painted again and shown, buttons and all.
  virtual void RepaintButtonsInFrame() = 0;

 protected:
  ~TCaptionButtonsHost() = default;
};

class TCaptionButtons {
 public:
  explicit TCaptionButtons(TCaptionButtonsHost& Host);
  TCaptionButtons(const TCaptionButtons&) = delete;
  TCaptionButtons& operator=(const TCaptionButtons&) = delete;

  TsCaptionButton& Button(TCaptionButtonKind Kind) { return FButtons[static_cast<std::size_t>(Kind)]; }
  const TCaptionButtonStates& States() const { return FStates; }
  // Overlays carry the hot and pressed looks: glowing is on, and the form is top-level
  // (the overlays are top-level windows).
  bool Overlays() const;

  // The buttons take their places and glyphs from Items and Looks.
  void Place(const TFrameItems& Items, const TCaptionButtonLooks& Looks);
  // The mouse over the frame element Code; a left press there (Looks says which buttons can
  // be pressed); a left release there, answering the button whose command now runs, or -1.
  void Hover(int Code);
  void Press(int Code, const TCaptionButtonLooks& Looks);
  int Release(int Code);
  // A press ends without a command; the mouse has left the frame.
  void Cancel();
  void Leave();
  // Every button normal, nothing pressed, no overlay (the skin goes).
  void Reset();
  // Every overlay goes at once (the form moves, sizes or changes its frame).
  void KillAnimations();

 private:
  TCaptionButtonsHost& FHost;
  std::array<TsCaptionButton, CaptionButtonKindCount> FButtons;
  TCaptionButtonStates FStates;

  void Show(TCaptionButtonChanges Changes);
  void Repaint(TsCaptionButton& Button);
  void StartAnimation(TsCaptionButton& Button, int State, int Iterations, bool Up);
};
