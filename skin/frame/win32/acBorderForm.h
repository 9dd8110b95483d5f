// TacBorderForm: with extended borders a form's skinned frame is carried by a layered window
// of its own, larger than the form, owned by it (so it stays above it) and with a hole where
// the form's client area is. The picture is the frame at the border geometry's size with the
// shadow template around it; the window follows the form's moves and sizes, goes while the
// form is hidden or minimised, and hands its mouse input to the form as the non-client
// messages of the frame element under the cursor. Win32, main thread only.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "framework/DibSection.h"
#include "gfx/Geometry.h"
#include "skin/frame/BorderGeometry.h"
#include "skin/frame/win32/BorderHost.h"
#include "skin/frame/win32/acGlowForm.h"

class TacBorderForm {
 public:
  explicit TacBorderForm(TBorderHost& Host) : FHost(Host) {}
  ~TacBorderForm();
  TacBorderForm(const TacBorderForm&) = delete;
  TacBorderForm& operator=(const TacBorderForm&) = delete;

  // The border window; null while there is none.
  HWND Handle() const { return AForm ? AForm->Handle() : nullptr; }
  // The geometry the window was last placed with.
  const TBorderGeometry& Geometry() const { return FGeometry; }
  // The last picture shown (premultiplied); null before the first.
  const TDibSection* Picture() const { return FPicture ? &*FPicture : nullptr; }

  // Makes the window when missing, frees it when the form is hidden or minimised, paints the
  // picture again when Redraw (or its size changed), and places it around the form at
  // constant alpha Blend.
  void UpdateExBordersPos(bool Redraw = true, BYTE Blend = 255);
  // The window goes; the object stays for the next show.
  void FreeWindow();
  // A press at Pressed (screen) on the caption of the maximised form: the form stays
  // maximised until the cursor has moved more than DragRestoreThreshold, then comes back
  // restored under the cursor and the system's move of the caption goes on from there. A
  // release before that ends it. Returns when the drag is over.
  void DragMaximized(POINT Pressed);
  // A drag of the maximised form's caption is waiting for the cursor to move.
  bool MaxMoving() const { return FMaxMoving; }
  // The system moves or sizes the form: the window's rows above the work area are cut
  // away meanwhile (MinTopCoord), and given back when it ends.
  void SetMoving(bool Value);

 private:
  TBorderHost& FHost;
  std::unique_ptr<TacGlowForm> AForm;
  WNDPROC OldBorderProc = nullptr;
  std::optional<TDibSection> FPicture;
  TBorderGeometry FGeometry;
  bool ExBorderShowing = false;
  bool FMaxMoving = false;
  bool FMoving = false;
  // Gone with the object: a nested message loop tells by it whether the object outlived it.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);

  // Restores the form so that its title lies under Cursor, then starts the system's move.
  void RestoreUnderCursor(POINT Cursor);

  bool CreateNewForm();
  // The window's region: its rectangle less the form's client area.
  void MakeRgn();

  static LRESULT CALLBACK BorderProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);
  LRESULT HandleMessage(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);
};
