// The popup shadow with real windows: a 200 x 100 borderless popup and the layered shadow
// window 9 pixels around it, drawn from the built-in inactive template.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "framework/Application.h"
#include "framework/Form.h"
#include "skin/frame/win32/acPopupController.h"
#include "skin/store/win32/SkinManagerStartup.h"
#include "tests/win/WinTestSupport.h"

namespace {

class PopupShadow : public testing::Test {
 protected:
  TApplication App;
  TForm* Popup = nullptr;
  std::unique_ptr<TacShadowForm> Shadow;

  void SetUp() override {
    const TsManagerUnit& Unit = StartSkinManagerUnit({});
    ASSERT_FALSE(Unit.ShdiTemplate.Empty());
    Popup = new TForm(&App);
    Popup->SetBorderStyle(TFormBorderStyle::bsNone);
    Popup->SetBounds(300, 200, 200, 100);
    Popup->Show();
    Shadow = std::make_unique<TacShadowForm>(*Popup, Unit.ShdiTemplate);
  }

  void ExpectAroundThePopup() {
    const RECT P = RectOf(Popup->Handle());
    const RECT S = RectOf(Shadow->Handle());
    EXPECT_EQ(S.left, P.left - 9);
    EXPECT_EQ(S.top, P.top - 9);
    EXPECT_EQ(S.right, P.right + 9);
    EXPECT_EQ(S.bottom, P.bottom + 9);
  }
};

TEST_F(PopupShadow, TheShadowIsALayeredWindowDirectlyBelowThePopupAndNineLarger) {
  const HWND S = Shadow->Handle();
  ASSERT_NE(S, nullptr);
  EXPECT_TRUE(IsWindowVisible(S));
  EXPECT_NE(GetWindowLongPtrW(S, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  EXPECT_EQ(GetWindow(S, GW_HWNDPREV), Popup->Handle());
  ExpectAroundThePopup();
  // Clicks on the shadow reach whatever lies beneath.
  const RECT R = RectOf(S);
  EXPECT_EQ(SendMessageW(S, WM_NCHITTEST, 0, MAKELPARAM(R.left + 2, R.top + 2)), HTTRANSPARENT);
}

TEST_F(PopupShadow, TheShadowFollowsMovesAndSizesAndHidesWithThePopup) {
  Popup->SetBounds(120, 80, 320, 150);
  ExpectAroundThePopup();
  Popup->Hide();
  EXPECT_FALSE(IsWindowVisible(Shadow->Handle()));
  Popup->Show();
  EXPECT_TRUE(IsWindowVisible(Shadow->Handle()));
  ExpectAroundThePopup();
  SendMessageW(Popup->Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(Shadow->Handle()));
}

TEST_F(PopupShadow, KillingTheShadowLetsItsWindowGoAndUnhooksThePopup) {
  Shadow->KillShadow();
  EXPECT_EQ(Shadow->Handle(), nullptr);
  EXPECT_TRUE(OurFloatingWindows().empty());
  Popup->SetBounds(10, 10, 100, 100);
  EXPECT_EQ(Shadow->Handle(), nullptr);
}

}  // namespace
