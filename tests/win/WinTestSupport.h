// What the Windows tests share: serving the main thread's messages while waiting, reading
// back what a window paints, and a form that only notes the system commands it gets.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "framework/Form.h"
#include "gfx/Bitmap32.h"

class TCustomLabel;
class TsSkinProvider;
class TDibSection;

using namespace std::chrono_literals;

// A form that notes the system commands it gets and carries none of them out.
class TCommandForm : public TForm {
 public:
  using TForm::TForm;
  std::vector<WPARAM> Commands;

 protected:
  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_SYSCOMMAND) {
      Commands.push_back(Message.WParam & 0xFFF0);
      return;
    }
    TForm::WndProc(Message);
  }
};

// Serves the main thread's messages until Done holds; false if the deadline passed first.
bool PumpUntil(const std::function<bool()>& Done, std::chrono::milliseconds Deadline = 20s);

// Real input, as a user gives it: the cursor moved to a screen point; the left button
// pressed or released where the cursor is.
void MouseTo(POINT Screen);
void LeftButton(bool Down);
// The engine's floating windows (class "TacGlowForm": glows, caption-button looks, covers,
// border windows) of this thread, shown or not.
std::vector<HWND> OurFloatingWindows();
// Window's rectangle on the screen.
RECT RectOf(HWND Window);
// Every window of this thread, top-level and child.
int WindowsOfThisThread();
// The skinned frame attached to the form of Window; null when it has none.
TsSkinProvider* ProviderOf(HWND Window);
// Makes Target the foreground, active window and serves messages until it is, and a moment
// more for what the activation sets off.
void ActivateAndSettle(HWND Target);
// What the screen shows at a point.
COLORREF ScreenPixel(POINT Screen);
// What a composing desktop shows where a layered window's premultiplied pixel, at the window's
// constant alpha, lies over the colour Below (UpdateLayeredWindow's source-over).
COLORREF ShownOver(TPixel32 Premultiplied, BYTE ConstantAlpha, COLORREF Below);
// Sum of a colour's three channels: which of two greys is the lighter.
int Lightness(COLORREF Color);

// A window's client area as WM_PRINTCLIENT paints it, one COLORREF per pixel.
struct TCapture {
  int Width = 0;
  int Height = 0;
  std::vector<COLORREF> Pixels;

  COLORREF At(int X, int Y) const { return Pixels[static_cast<std::size_t>(Y * Width + X)]; }
  int Count(COLORREF Color) const;
  int Count(COLORREF Color, const RECT& Area) const;
};

// Paints Window's client area over a fill of Under with the given WM_PRINTCLIENT flags.
TCapture PrintClient(HWND Window, int Width, int Height, UINT Flags = PRF_CLIENT,
                     COLORREF Under = RGB(1, 2, 3));

// A DIB section of W x H pixels filled with Fill (throws when none can be made).
TDibSection NewDib(int W, int H, TPixel32 Fill);

// The size of Label's caption in its font, on one line, as GDI measures it.
SIZE TextSize(TCustomLabel& Label);

// What a message box showed, read from another thread while it is up, then closed.
struct TSeenBox {
  std::wstring Caption;
  std::wstring Text;
  HWND Owner = nullptr;
  HICON Icon = nullptr;  // the icon shown, if any
};

// Waits (on another thread) for a message box of UiThread, reads it and presses OK; an
// empty result when none came within about 20 s.
TSeenBox WatchForBox(DWORD UiThread);
