// Per-control skin data with real windows: the window property, the skin commands every
// skinned control answers, the colour seen through transparent containers, sections and
// the hot state.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Application.h"
#include "framework/DibSection.h"
#include "framework/Form.h"
#include "framework/GraphicControl.h"
#include "framework/PrivateMessages.h"
#include "skin/controls/acImage.h"
#include "skin/controls/sButton.h"
#include "skin/controls/sEdit.h"
#include "skin/controls/sMemo.h"
#include "skin/controls/sPanel.h"
#include "skin/frame/win32/StateFading.h"
#include "skin/frame/win32/acGlow.h"
#include "skin/render/CacheInfo.h"
#include "skin/render/win32/BackgroundExchange.h"
#include "skin/store/win32/SkinCommands.h"
#include "skin/store/win32/sSkinManager.h"
#include "tests/win/SkinTestSupport.h"
#include "tests/win/WinTestSupport.h"

namespace {

// A non-windowed child that fills itself with one colour.
class TSwatch : public TGraphicControl {
 public:
  // The fill colour is a public field that Paint reads on every paint, so the swatch always draws
  // whatever Fill holds at that moment.
  TSwatch(TComponent* AOwner, TColor AFill) : TGraphicControl(AOwner), Fill(AFill) {}
  TColor Fill;

 protected:
  // Fills the whole client rectangle with one solid colour and draws nothing else, so every pixel
  // inside the swatch reads back as exactly Fill; the WM_PRINT test depends on that.
  void Paint() override {
    Canvas().Brush().SetColor(Fill);
    Canvas().FillRect({0, 0, Width(), Height()});
  }
};

// Sections of the test skin: white panels; GLASS fully transparent; HALF 50 % over black;
// edits dark grey with red text, green with blue text when hot; REDEDIT pure red; SHADED a
// gradient.
constexpr char TestSkin[] =
    "[GLOBALINFO]\nVERSION=8.10\n"
    "[BUTTON]\nCOLOR=255\nSTATES=3\n"
    "[EDIT]\nCOLOR=3355443\nFONTCOLOR=255\nHOTCOLOR=43520\nHOTFONTCOLOR=16711680\nSTATES=2\n"
    "[PANEL]\nCOLOR=16777215\n"
    "[GLASS]\nTRANSPARENCY=100\nCOLOR=65280\n"
    "[HALF]\nTRANSPARENCY=50\nCOLOR=0\n"
    "[REDEDIT]\nCOLOR=255\n"
    "[SHADED]\nCOLOR=255\nGRADIENTPERCENT=100\nGRADIENTDATA=3618615;5263440;97;0;0;5263440;5263440;0;0;0\n";

// Each test gets a fresh application, a form owned by it and a skin manager owned by the form.
// Members are initialised in declaration order, so App exists before the form and the form before
// the manager that takes it as owner.
class CommonData : public testing::Test {
 protected:
  TApplication App;
  TForm* Form = new TForm(&App);
  TsSkinManager* Manager = new TsSkinManager(Form);

  // Reading the skin here, before any test body runs, means every control made by Make already
  // finds the TestSkin sections when it is loaded.
  void SetUp() override {
    ReadManagerWithSkin(*Manager, TestSkin);
  }

  template <class T>
  T* Make(TWinControl& Parent) {
    // Builds the control with the form as owner but Parent as its parent, in the order a loading
    // form uses: BeginLoading, SetParent, Loaded. HandleNeeded comes last so the window exists
    // before the test sends it skin commands or reads its window property.
    auto* Control = new T(Form);
    Control->BeginLoading();
    Control->SetParent(&Parent);
    Control->Loaded();
    Control->HandleNeeded();
    return Control;
  }
};

// The window property and SkinData() must be the same object, the section must resolve to BUTTON,
// and a query made on the control's own thread is answered.
TEST_F(CommonData, ASkinnedWindowCarriesItsStateAndAnswersOnlyOurOwnQuestions) {
  auto* Button = Make<TsButton>(*Form);
  const HWND Window = Button->Handle();
  EXPECT_EQ(GetPropW(Window, SkinStateProperty), static_cast<TSkinState*>(&Button->SkinData()));
  EXPECT_EQ(Button->SkinData().SkinIndex, Manager->Store().GetSkinIndex("BUTTON"));
  EXPECT_TRUE(AskSkinCommand(Window, SKC_QUERY_SKINNED));
  // The same question through the window system from another thread: refused.
  LRESULT Foreign = -1;
  // SendMessageW from another thread blocks until this thread handles the message, so the loop
  // below has to keep dispatching or the worker would wait for ever; -1 means no answer has
  // arrived yet.
  std::thread Asker([&] { Foreign = SendMessageW(Window, WM_SKINCOMMAND, SkinCommandWParam(SKC_QUERY_SKINNED), 0); });
  while (Foreign == -1) {
    MSG Msg;
    while (PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&Msg);
  }
  Asker.join();
  // Zero is how the refusal shows: the cross-thread query is not answered as skinned.
  EXPECT_EQ(Foreign, 0);
  // Gone with the window.
  delete Button;
  // Deleting the control destroys its window, so the handle read earlier no longer names a window.
  EXPECT_FALSE(IsWindow(Window));
}

// Each class picks its default section: the panel takes PANEL and the edit takes EDIT. The edit
// also gets the window property, even though it is parented to the panel rather than to the form.
TEST_F(CommonData, ThePanelsSectionFollowsItsBevelAndAnEditTakesEdit) {
  auto* Panel = Make<TsPanel>(*Form);
  auto* Edit = Make<TsEdit>(*Panel);
  EXPECT_EQ(Panel->SkinData().SkinIndex, Manager->Store().GetSkinIndex("PANEL"));
  EXPECT_EQ(Edit->SkinData().SkinIndex, Manager->Store().GetSkinIndex("EDIT"));
  EXPECT_NE(GetPropW(Edit->Handle(), SkinStateProperty), nullptr);
}

// Middle and Inner use GLASS (TRANSPARENCY=100), so the query passes through both and is answered
// by Outer, whose PANEL colour 16777215 is 0xFFFFFF.
TEST_F(CommonData, TheColourSeenThroughTransparentContainersIsTheFirstOpaqueOnes) {
  auto* Outer = Make<TsPanel>(*Form);
  auto* Middle = Make<TsPanel>(*Outer);
  auto* Inner = Make<TsPanel>(*Middle);
  Middle->SkinData().SetSkinSection("GLASS");
  Inner->SkinData().SetSkinSection("GLASS");
  EXPECT_EQ(SendSkinCommand(Inner->Handle(), SKC_QUERY_BG_COLOR, 0), 0xFFFFFF);
}

// HALF is black at TRANSPARENCY=50 over Outer's white panel. The answer is 0x31 (49) per channel,
// well below the 0x7F or 0x80 that a straight average of 0 and 255 would give.
TEST_F(CommonData, HalfTransparentBlackOverWhiteIsDarkNotMidGrey) {
  auto* Outer = Make<TsPanel>(*Form);
  auto* Half = Make<TsPanel>(*Outer);
  Half->SkinData().SetSkinSection("HALF");
  EXPECT_EQ(SendSkinCommand(Half->Handle(), SKC_QUERY_BG_COLOR, 0), 0x313131);
}

// With an lParam of 0, SKC_SET_SECTION returns 0 and leaves the section empty. A packed "glass"
// returns 1, is stored as "GLASS", and resolves to the GLASS index.
TEST_F(CommonData, SetSectionTakesAStringAndRefusesNone) {
  auto* Panel = Make<TsPanel>(*Form);
  EXPECT_EQ(SendSkinCommand(Panel->Handle(), SKC_SET_SECTION, 0), 0);
  EXPECT_EQ(Panel->SkinData().SkinSection(), "");
  const std::string Glass = "glass";
  EXPECT_EQ(SendSkinCommand(Panel->Handle(), SKC_SET_SECTION, PackSectionToSet(Glass)), 1);
  EXPECT_EQ(Panel->SkinData().SkinSection(), "GLASS");
  EXPECT_EQ(Panel->SkinData().SkinIndex, Manager->Store().GetSkinIndex("GLASS"));
}

// The list is tried in order. NOWHERE is unknown, so HALF wins even though GLASS follows it. When
// no name is known, the index becomes -1.
TEST_F(CommonData, TheFirstSectionOfAListThatTheSkinKnowsIsTaken) {
  auto* Panel = Make<TsPanel>(*Form);
  Panel->SkinData().SetSectionFromList({"NOWHERE", "HALF", "GLASS"});
  EXPECT_EQ(Panel->SkinData().SkinIndex, Manager->Store().GetSkinIndex("HALF"));
  Panel->SkinData().SetSectionFromList({"NOWHERE", "ELSEWHERE"});
  EXPECT_EQ(Panel->SkinData().SkinIndex, -1);
}

// CachePainted marks the cache as current, so CacheStale afterwards shows whether a call counted
// as a change. Setting "EDIT" again changes nothing, while "edit" differs as given, even though
// the stored name is still upper case.
TEST_F(CommonData, ASectionNameInOtherCaseIsAChangeStoredUpperCase) {
  auto* Edit = Make<TsEdit>(*Form);
  Edit->SkinData().SetSkinSection("EDIT");
  Edit->SkinData().CachePainted();
  Edit->SkinData().SetSkinSection("EDIT");
  EXPECT_FALSE(Edit->SkinData().CacheStale());  // equal: nothing happens
  Edit->SkinData().SetSkinSection("edit");
  EXPECT_TRUE(Edit->SkinData().CacheStale());  // compared as given: a change
  EXPECT_EQ(Edit->SkinData().SkinSection(), "EDIT");
}

// A panel entered by the mouse becomes the manager's active control but never hot. A button goes
// to hot state 1 and back to 0 on leave.
TEST_F(CommonData, AButtonUnderTheMouseIsHotAPanelIsNot) {
  auto* Button = Make<TsButton>(*Form);
  auto* Panel = Make<TsPanel>(*Form);
  SendSkinCommand(Panel->Handle(), SKC_MOUSE_ENTER, PackManager(Manager));
  EXPECT_EQ(Panel->SkinData().HotState(), 0);
  EXPECT_EQ(Manager->ActiveControl(), Panel->Handle());
  SendSkinCommand(Button->Handle(), SKC_MOUSE_ENTER, PackManager(Manager));
  EXPECT_EQ(Button->SkinData().HotState(), 1);
  EXPECT_EQ(Manager->ActiveControl(), Button->Handle());
  SendSkinCommand(Button->Handle(), SKC_MOUSE_LEAVE, PackManager(Manager));
  EXPECT_EQ(Button->SkinData().HotState(), 0);
  // With the manager's NoMouseHover nothing gets hot by the mouse.
  Manager->Options.NoMouseHover = true;
  SendSkinCommand(Button->Handle(), SKC_MOUSE_ENTER, PackManager(Manager));
  EXPECT_EQ(Button->SkinData().HotState(), 0);
  EXPECT_FALSE(Button->SkinData().FMouseAbove);
}

// SetActive(false) drops the resolved index to -1, and SetActive(true) resolves the same section
// again to the same index.
TEST_F(CommonData, RemovingTheSkinClearsTheIndexesAndLoadingItAgainRestoresThem) {
  auto* Button = Make<TsButton>(*Form);
  const int Index = Button->SkinData().SkinIndex;
  ASSERT_NE(Index, -1);
  Manager->SetActive(false);
  EXPECT_EQ(Button->SkinData().SkinIndex, -1);
  // Because of the &&, this check passes when either the skin command or Skinned() reports the
  // control as unskinned.
  EXPECT_FALSE(AskSkinCommand(Button->Handle(), SKC_QUERY_SKINNED) && Button->SkinData().Skinned());
  Manager->SetActive(true);
  EXPECT_EQ(Button->SkinData().SkinIndex, Index);
}

// The button stays under the main manager while its parent panel is moved to Foreign. Switching
// the main manager to Plain, which has no BUTTON section, must still reach the button through the
// panel.
TEST_F(CommonData, APanelPassesTheSkinOnToItsChildrenEvenUnderAnotherManager) {
  auto* Panel = Make<TsPanel>(*Form);
  auto* Button = Make<TsButton>(*Panel);
  ASSERT_NE(Button->SkinData().SkinIndex, -1);
  // Foreign has no owner and lives on the stack until the test body ends.
  TsSkinManager Foreign(nullptr);
  Panel->SkinData().SetSkinManager(&Foreign);
  const int PanelIndex = Panel->SkinData().SkinIndex;
  // A skin without BUTTON: the button learns of it only through the panel.
  Manager->InternalSkins.push_back(StoredSkin(L"Plain", "[GLOBALINFO]\nVERSION=8.10\n[PANEL]\nCOLOR=1\n"));
  Manager->SetSkinName(L"Plain");
  EXPECT_EQ(Button->SkinData().SkinIndex, -1);
  EXPECT_EQ(Panel->SkinData().SkinIndex, PanelIndex);  // not its manager's news
}

// The form is shown so that SetFocus can move the focus. Focused, the edit takes HOTCOLOR 43520
// (0x00AA00) and HOTFONTCOLOR 16711680 (0xFF0000); unfocused, it takes COLOR 3355443 (0x333333)
// and FONTCOLOR 255 (0x0000FF).
TEST_F(CommonData, AnEditTakesTheHotColoursWithTheFocusAndTheNormalOnesWithoutIt) {
  auto* Edit = Make<TsEdit>(*Form);
  auto* Other = Make<TsEdit>(*Form);
  Form->Show();
  Edit->SetFocus();
  EXPECT_EQ(Edit->SkinData().HotState(), 1);
  EXPECT_EQ(Edit->Color(), 0x00AA00);
  EXPECT_EQ(Edit->Font().Color(), 0xFF0000);
  Other->SetFocus();
  EXPECT_EQ(Edit->SkinData().HotState(), 0);
  EXPECT_EQ(Edit->Color(), 0x333333);
  EXPECT_EQ(Edit->Font().Color(), 0x0000FF);
}

// Unlike focus, a mouse enter leaves the edit's hot state at 0, and a colour the application set
// stays in place.
TEST_F(CommonData, HoverLeavesAnEditsColoursAlone) {
  auto* Edit = Make<TsEdit>(*Form);
  Edit->SetColor(clYellow);
  SendSkinCommand(Edit->Handle(), SKC_MOUSE_ENTER, PackManager(Manager));
  EXPECT_EQ(Edit->SkinData().HotState(), 0);
  EXPECT_EQ(Edit->Color(), clYellow);
}

// SKC_REPAINT makes Plain take the skin's colours. Deactivating the skin then gives Plain the
// system window colours, while Custom, with both custom flags set, keeps the yellow and green the
// application chose.
TEST_F(CommonData, CustomColoursKeepTheApplicationsOwnAndRemovingTheSkinGivesTheOthersTheSystemOnes) {
  auto* Plain = Make<TsEdit>(*Form);
  auto* Custom = Make<TsEdit>(*Form);
  Custom->SkinData().SetCustomColor(true);
  Custom->SkinData().SetCustomFont(true);
  Custom->SetColor(clYellow);
  Custom->Font().SetColor(clGreen);
  SendSkinCommand(Plain->Handle(), SKC_REPAINT, PackManager(Manager));
  EXPECT_EQ(Plain->Color(), 0x333333);
  EXPECT_EQ(Plain->Font().Color(), 0x0000FF);
  Manager->SetActive(false);
  EXPECT_EQ(Plain->Color(), clWindow);
  EXPECT_EQ(Plain->Font().Color(), clWindowText);
  EXPECT_EQ(Custom->Color(), clYellow);
  EXPECT_EQ(Custom->Font().Color(), clGreen);
}

// Switching a custom flag on records the current colour: SavedFontColor holds green and SavedColor
// holds yellow. Switching the flags off brings back the skin's 0x333333 and 0x0000FF, and
// switching them on again restores the saved values.
TEST_F(CommonData, TurningCustomColoursOffAndOnAgainGivesBackTheSavedOnes) {
  auto* Edit = Make<TsEdit>(*Form);
  Edit->Font().SetColor(clGreen);
  Edit->SkinData().SetCustomFont(true);  // the colour is the skin's meanwhile
  EXPECT_EQ(Edit->Color(), 0x333333);
  Edit->SetColor(clYellow);
  Edit->SkinData().SetCustomColor(true);
  EXPECT_EQ(Edit->SkinData().SavedColor, clYellow);
  EXPECT_EQ(Edit->SkinData().SavedFontColor, clGreen);
  Edit->SkinData().SetCustomColor(false);
  Edit->SkinData().SetCustomFont(false);
  EXPECT_EQ(Edit->Color(), 0x333333);  // the skin's again
  EXPECT_EQ(Edit->Font().Color(), 0x0000FF);
  Edit->SkinData().SetCustomColor(true);
  Edit->SkinData().SetCustomFont(true);
  EXPECT_EQ(Edit->Color(), clYellow);
  EXPECT_EQ(Edit->Font().Color(), clGreen);
}

// No cache bitmap exists until PrepareCacheBitmap. The bitmap is a DIB with its own DC at the
// control's size, 30 x 20 here. The same size keeps the same HBITMAP, a width of 40 makes a new
// one, and a width of 0 leaves no bitmap at all.
TEST_F(CommonData, ThePictureIsADibOfTheControlsSizeMadeAgainOnlyWhenTheSizeChanges) {
  auto* Panel = Make<TsPanel>(*Form);
  Panel->SetBounds(0, 0, 30, 20);
  TsCommonData& Data = Panel->SkinData();
  EXPECT_FALSE(Data.FCacheBmp.has_value());
  Data.PrepareCacheBitmap();
  ASSERT_TRUE(Data.FCacheBmp.has_value());
  EXPECT_EQ(Data.FCacheBmp->Width(), 30);
  EXPECT_EQ(Data.FCacheBmp->Height(), 20);
  EXPECT_NE(Data.FCacheBmp->DC(), nullptr);
  const HBITMAP First = Data.FCacheBmp->Bitmap();
  Data.PrepareCacheBitmap();
  EXPECT_EQ(Data.FCacheBmp->Bitmap(), First);
  Panel->SetBounds(0, 0, 40, 20);
  Data.PrepareCacheBitmap();
  ASSERT_TRUE(Data.FCacheBmp.has_value());
  EXPECT_EQ(Data.FCacheBmp->Width(), 40);
  Panel->SetBounds(0, 0, 0, 20);
  Data.PrepareCacheBitmap();
  EXPECT_FALSE(Data.FCacheBmp.has_value());
}

// RepaintIfMoved is true for a GLASS panel on a skinned panel and for a disabled panel even with
// the opaque PANEL section. It is false for an opaque panel and for a GLASS panel placed straight
// on the form.
TEST_F(CommonData, OnlyAControlSeenThroughOnASkinnedContainerRepaintsWhenMoved) {
  auto* Outer = Make<TsPanel>(*Form);
  auto* Opaque = Make<TsPanel>(*Outer);
  auto* Glass = Make<TsPanel>(*Outer);
  auto* GlassOnForm = Make<TsPanel>(*Form);
  auto* Disabled = Make<TsPanel>(*Outer);
  Glass->SkinData().SetSkinSection("GLASS");
  GlassOnForm->SkinData().SetSkinSection("GLASS");
  Disabled->SetEnabled(false);
  EXPECT_FALSE(Opaque->SkinData().RepaintIfMoved());
  EXPECT_TRUE(Glass->SkinData().RepaintIfMoved());
  EXPECT_FALSE(GlassOnForm->SkinData().RepaintIfMoved());  // the bare form is no container
  EXPECT_TRUE(Disabled->SkinData().RepaintIfMoved());
}

// UnderOpaque is GLASS but sits under the opaque panel. After the command is sent to both Glass
// and Opaque, only Glass and its child are stale: the command reaches children only through
// controls that are seen through.
TEST_F(CommonData, RepaintIfMovedGoesDownOnlyThroughControlsSeenThrough) {
  auto* Outer = Make<TsPanel>(*Form);
  auto* Glass = Make<TsPanel>(*Outer);
  auto* UnderGlass = Make<TsPanel>(*Glass);
  auto* Opaque = Make<TsPanel>(*Outer);
  auto* UnderOpaque = Make<TsPanel>(*Opaque);
  for (TsPanel* Panel : {Glass, UnderGlass, UnderOpaque}) Panel->SkinData().SetSkinSection("GLASS");
  // Every cache is marked current first, so any stale flag afterwards can only come from the
  // command.
  for (TsPanel* Panel : {Glass, UnderGlass, Opaque, UnderOpaque}) Panel->SkinData().CachePainted();
  SendSkinMessage(Glass->Handle(), SkinCommandMessage(SKC_REPAINT_IF_MOVED, 0, 1));
  SendSkinMessage(Opaque->Handle(), SkinCommandMessage(SKC_REPAINT_IF_MOVED, 0, 1));
  EXPECT_TRUE(Glass->SkinData().CacheStale());
  EXPECT_TRUE(UnderGlass->SkinData().CacheStale());
  EXPECT_FALSE(Opaque->SkinData().CacheStale());
  EXPECT_FALSE(UnderOpaque->SkinData().CacheStale());
}

// SKC_QUERY_UPDATING answers 1 while the container has no bitmap of its current size to draw from,
// and 0 once it has one.
TEST_F(CommonData, AContainerIsUpdatingInItsOwnUpdateAndWithoutAPictureOfItsSize) {
  auto* Outer = Make<TsPanel>(*Form);
  Outer->SetBounds(0, 0, 50, 40);
  EXPECT_EQ(SendSkinCommand(Outer->Handle(), SKC_QUERY_UPDATING, 0), 1);  // no picture yet
  Outer->SkinData().PrepareCacheBitmap();
  EXPECT_EQ(SendSkinCommand(Outer->Handle(), SKC_QUERY_UPDATING, 0), 0);
  Outer->SetBounds(0, 0, 60, 40);
  // Asked, the panel prepares a picture of its new size.
  EXPECT_EQ(SendSkinCommand(Outer->Handle(), SKC_QUERY_UPDATING, 0), 0);
  EXPECT_EQ(Outer->SkinData().FCacheBmp->Width(), 60);
  Outer->SetBounds(0, 0, 70, 40);
  Outer->SkinData().CachePainted();
  // Marking the cache painted does not help here, because the bitmap is still 60 wide while the
  // panel is now 70.
  EXPECT_EQ(SendSkinCommand(Outer->Handle(), SKC_QUERY_UPDATING, 0), 1);  // marked current, of another size
  Outer->SkinData().PrepareCacheBitmap();
  // The container's own BeginUpdate also makes it report 1, even with a bitmap of the right size;
  // EndUpdate(false) brings the answer back to 0.
  Outer->SkinData().BeginUpdate();
  EXPECT_EQ(SendSkinCommand(Outer->Handle(), SKC_QUERY_UPDATING, 0), 1);
  Outer->SkinData().EndUpdate(false);
  EXPECT_EQ(SendSkinCommand(Outer->Handle(), SKC_QUERY_UPDATING, 0), 0);
  Outer->SkinData().FCacheBmp.reset();
  Outer->SkinData().SetCustomColor(true);
  EXPECT_EQ(SendSkinCommand(Outer->Handle(), SKC_QUERY_UPDATING, 0), 0);  // its own colour is ready
}

// Every panel gets a 20 x 20 bitmap so that only the update state decides readiness. Middle must
// keep waiting while Outer is inside its update. Once Outer ends it, the same command clears
// Middle and is passed down to Inner.
TEST_F(CommonData, AWaitingChildStopsWaitingWhenItsParentIsReadyAndTellsItsOwnChildren) {
  auto* Outer = Make<TsPanel>(*Form);
  auto* Middle = Make<TsPanel>(*Outer);
  auto* Inner = Make<TsPanel>(*Middle);
  for (TsPanel* Panel : {Outer, Middle, Inner}) {
    Panel->SetBounds(0, 0, 20, 20);
    Panel->SkinData().PrepareCacheBitmap();
  }
  Outer->SkinData().BeginUpdate();
  // The waiting flags are set directly, so that the test does not depend on how a child comes to
  // wait.
  Middle->SkinData().FUpdating = Inner->SkinData().FUpdating = true;
  SendSkinCommand(Middle->Handle(), SKC_PARENT_UPDATED, 0);
  EXPECT_TRUE(Middle->SkinData().FUpdating);  // its parent is still in its update
  Outer->SkinData().EndUpdate(false);
  SendSkinCommand(Middle->Handle(), SKC_PARENT_UPDATED, 0);
  EXPECT_FALSE(Middle->SkinData().FUpdating);
  EXPECT_FALSE(Inner->SkinData().FUpdating);
}

// The hook counts WM_NCCALCSIZE and then calls Next, so the window's own handling still runs.
// SKC_FRAME_CHANGED sent to Outer must make Inner recalculate its frame exactly once.
TEST_F(CommonData, AFrameChangeReachesTheChildWindows) {
  auto* Outer = Make<TsPanel>(*Form);
  auto* Inner = Make<TsPanel>(*Outer);
  int FrameQuestions = 0;
  // Counting holds the hook registration, and it has to stay alive until the count is checked.
  const TMessageHook Counting = Inner->AddMessageHook([&](TMessage& Message, const TMessageHookChain::TNext& Next) {
    if (Message.Msg == WM_NCCALCSIZE) ++FrameQuestions;
    Next(Message);
  });
  SendSkinCommand(Outer->Handle(), SKC_FRAME_CHANGED, 0);
  EXPECT_EQ(FrameQuestions, 1);
}

// Glass at (10, 5) is fully transparent, so Outer's PANEL answers and the rectangle is moved by
// Glass's offset: {1, 2, 3, 4} becomes {11, 7, 13, 9}. HALF answers for itself. BUTTON accepts
// state 2 of its three states but rejects state 3 with -1 and a SkinIndex of -1.
TEST_F(CommonData, TheSectionUnderAPartIsTheFirstOneNotSeenThrough) {
  auto* Outer = Make<TsPanel>(*Form);
  auto* Glass = Make<TsPanel>(*Outer);
  auto* Half = Make<TsPanel>(*Outer);
  auto* Button = Make<TsButton>(*Outer);
  Glass->SetBounds(10, 5, 20, 20);
  Glass->SkinData().SetSkinSection("GLASS");
  Half->SkinData().SetSkinSection("HALF");
  const int PanelIndex = Manager->Store().GetSkinIndex("PANEL");
  // The query struct is filled and answered in place, so the lambda sets State before sending it
  // and returns the command's result.
  const auto Ask = [](TControl* Control, int State, TacStateSectionQuery& Query) {
    Query.State = State;
    return SendSkinCommandTo(Control, SKC_QUERY_STATE_SECTION, PackStateSectionQuery(Query));
  };
  TacStateSectionQuery Query;
  Query.R = {1, 2, 3, 4};
  EXPECT_EQ(Ask(Glass, 0, Query), 1);
  EXPECT_EQ(Query.SkinIndex, PanelIndex);
  EXPECT_EQ(Query.R.left, 11);
  EXPECT_EQ(Query.R.top, 7);
  EXPECT_EQ(Query.R.right, 13);
  EXPECT_EQ(Query.R.bottom, 9);
  // The query is reset between cases so that a rectangle or index left from the previous answer
  // cannot carry over.
  Query = {};
  EXPECT_EQ(Ask(Half, 0, Query), 1);  // half transparent is not seen through
  EXPECT_EQ(Query.SkinIndex, Manager->Store().GetSkinIndex("HALF"));
  Query = {};
  EXPECT_EQ(Ask(Button, 2, Query), 1);
  EXPECT_EQ(Query.SkinIndex, Manager->Store().GetSkinIndex("BUTTON"));
  EXPECT_EQ(Ask(Button, 3, Query), -1);  // BUTTON has three states
  EXPECT_EQ(Query.SkinIndex, -1);
}

// REDEDIT's COLOR 255 is 0x0000FF, red in TColor's byte order. Turning the hue by 120 degrees
// gives 0x00FF00. Setting the same offset a second time leaves the cache current.
TEST_F(CommonData, AHueOffsetTurnsTheSectionsColoursOnTheControlAndTheSameOneDoesNothing) {
  auto* Edit = Make<TsEdit>(*Form);
  Edit->SkinData().SetSkinSection("REDEDIT");
  EXPECT_EQ(Edit->Color(), 0x0000FF);
  Edit->SkinData().SetHUEOffset(120);  // red turned by a third of the circle: green
  EXPECT_EQ(Edit->Color(), 0x00FF00);
  Edit->SkinData().CachePainted();
  Edit->SkinData().SetHUEOffset(120);
  EXPECT_FALSE(Edit->SkinData().CacheStale());
}

// A value of -1 means the memo's scroll bars use the system sizes. Each real change of width or
// button size makes the memo measure its frame once more (one WM_NCCALCSIZE), while setting the
// same width of 20 twice adds nothing.
TEST_F(CommonData, AMemosScrollBarsStartAtTheSystemSizesAndANewSizeMeasuresTheFrameAgain) {
  auto* Memo = Make<TsMemo>(*Form);
  TacScrollData& Vert = Memo->SkinData().VertScrollData();
  EXPECT_EQ(Vert.ScrollWidth(), -1);
  EXPECT_EQ(Vert.ButtonsSize(), -1);
  EXPECT_EQ(Memo->SkinData().HorzScrollData().ScrollWidth(), -1);
  EXPECT_EQ(Memo->SkinData().OuterEffects().Visibility(), TacOuterVisibility::ovNone);
  int FrameQuestions = 0;
  const TMessageHook Counting = Memo->AddMessageHook([&](TMessage& Message, const TMessageHookChain::TNext& Next) {
    if (Message.Msg == WM_NCCALCSIZE) ++FrameQuestions;
    Next(Message);
  });
  Vert.SetScrollWidth(20);
  EXPECT_EQ(FrameQuestions, 1);
  Vert.SetScrollWidth(20);
  EXPECT_EQ(FrameQuestions, 1);
  Vert.SetButtonsSize(12);
  EXPECT_EQ(FrameQuestions, 2);
}

// The form's window is made before the hook is added, so SKC_ADD_CONTROL commands sent to the form
// pass through it. Times counts how often a control appears among the announcements.
TEST_F(CommonData, AWindowedControlIsAnnouncedToItsFormOnceWhenLoadedAndWhenAChildWindowComes) {
  Form->HandleNeeded();
  std::vector<const TControl*> Announced;
  const TMessageHook Listening = Form->AddMessageHook([&](TMessage& Message, const TMessageHookChain::TNext& Next) {
    if (Message.Msg == WM_SKINCOMMAND && SkinCommandCode(Message.WParam) == SKC_ADD_CONTROL)
      Announced.push_back(ControlOf(Message));
    Next(Message);
  });
  auto* Outer = Make<TsPanel>(*Form);
  auto* Button = Make<TsButton>(*Outer);
  const auto Times = [&](TControl* Control) {
    return std::count(Announced.begin(), Announced.end(), Control);
  };
  EXPECT_EQ(Times(Button), 1);
  // The panel once loaded, and again when the button's window was made in it, so that the
  // form's adapter sees its new child.
  EXPECT_EQ(Times(Outer), 2);
  // A child window made in the button: the button is announced again.
  Announced.clear();
  // A plain STATIC child, not visible, created in the button's window; making it is enough for the
  // button to be announced once more.
  const HWND Child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, Button->Handle(), nullptr, nullptr, nullptr);
  ASSERT_NE(Child, nullptr);
  EXPECT_EQ(Announced, (std::vector<const TControl*>{Button}));
  DestroyWindow(Child);
  // Not skinned: nothing.
  Announced.clear();
  // With the skin inactive, a freshly loaded panel sends no announcement at all.
  Manager->SetActive(false);
  Make<TsPanel>(*Form);
  EXPECT_TRUE(Announced.empty());
}

// A container set to the unknown section NOWHERE, printed with PRF_CLIENT, draws its 8 x 8 blue
// swatch at (10, 5). That covers pixels 10 to 17 and 5 to 12, moved 2 pixels in by the edit's
// client edge. Everything else, such as (40, 20), keeps the 0x123456 fill.
TEST_F(CommonData, PrintingAnUnskinnedControlPaintsItsGraphicChildrenInsideItsClientEdge) {
  // The 60 x 40 target is larger than the 50 x 30 container, so pixels outside the container can
  // be checked as well.
  auto Target = TDibSection::Make(60, 40);
  ASSERT_TRUE(Target);
  struct {
    bool Edit;
    int Shift;  // a client edge moves the children 2 pixels in
  } const Cases[] = {{false, 0}, {true, 2}};
  for (const auto& C : Cases) {
    TWinControl* Container = nullptr;
    if (C.Edit) {
      auto* Edit = Make<TsEdit>(*Form);
      Edit->SkinData().SetSkinSection("NOWHERE");
      Container = Edit;
    } else {
      auto* Panel = Make<TsPanel>(*Form);
      Panel->SkinData().SetSkinSection("NOWHERE");
      Container = Panel;
    }
    Container->SetBounds(0, 0, 50, 30);
    // A new container and swatch are made in each pass; those from the first pass stay on the
    // form.
    auto* Swatch = new TSwatch(Form, clBlue);
    Swatch->SetParent(Container);
    Swatch->SetBounds(10, 5, 8, 8);
    Target->Pixels().Fill(0x123456);
    // Masking drops the top byte of the read pixel, so only the colour is compared.
    const auto ColourAt = [&](int X, int Y) { return ReadPixel(Target->Pixels(), X, Y) & 0xFFFFFF; };
    SendMessageW(Container->Handle(), WM_PRINT, reinterpret_cast<WPARAM>(Target->DC()), PRF_CLIENT);
    EXPECT_EQ(ColourAt(10 + C.Shift, 5 + C.Shift), 0x0000FFu) << C.Edit;
    EXPECT_EQ(ColourAt(17 + C.Shift, 12 + C.Shift), 0x0000FFu) << C.Edit;
    EXPECT_EQ(ColourAt(9 + C.Shift, 5 + C.Shift), 0x123456u) << C.Edit;  // the print itself was consumed
    EXPECT_EQ(ColourAt(40, 20), 0x123456u) << C.Edit;
  }
}

// Under the default priority, hiding keeps the bitmap. Under opMemory, hiding drops the bitmaps of
// Outer and Inner and marks both stale. Showing Outer again also clears its updating flag.
TEST_F(CommonData, ForTheSakeOfMemoryAHiddenControlAndItsChildrenKeepNoPicture) {
  auto* Outer = Make<TsPanel>(*Form);
  auto* Inner = Make<TsPanel>(*Outer);
  for (TsPanel* Panel : {Outer, Inner}) {
    Panel->SetBounds(0, 0, 20, 20);
    Panel->SkinData().PrepareCacheBitmap();
    Panel->SkinData().CachePainted();
  }
  Outer->SetVisible(false);  // with the manager's opSpeed the pictures stay
  EXPECT_TRUE(Outer->SkinData().FCacheBmp.has_value());
  Outer->SetVisible(true);
  Manager->Options.OptimizingPriority = TacOptimizingPriority::opMemory;
  Outer->SetVisible(false);
  EXPECT_FALSE(Outer->SkinData().FCacheBmp.has_value());
  EXPECT_TRUE(Outer->SkinData().CacheStale());
  EXPECT_FALSE(Inner->SkinData().FCacheBmp.has_value());
  EXPECT_TRUE(Inner->SkinData().CacheStale());
  Outer->SkinData().FUpdating = true;
  Outer->SetVisible(true);
  EXPECT_FALSE(Outer->SkinData().FUpdating);
}

// Only the gradient panel's resize marks its GLASS child stale. The plain panel's resize leaves
// its GLASS child current, so the gradient is what decides.
TEST_F(CommonData, ResizingAGradientTellsTheChildrenSeenThroughToRepaint) {
  auto* Shaded = Make<TsPanel>(*Form);
  auto* Plain = Make<TsPanel>(*Form);
  Shaded->SkinData().SetSkinSection("SHADED");
  auto* UnderShaded = Make<TsPanel>(*Shaded);
  auto* UnderPlain = Make<TsPanel>(*Plain);
  for (TsPanel* Panel : {UnderShaded, UnderPlain}) {
    Panel->SkinData().SetSkinSection("GLASS");
    Panel->SkinData().CachePainted();
  }
  Shaded->SetBounds(0, 0, 40, 30);
  Plain->SetBounds(0, 0, 40, 30);
  EXPECT_TRUE(Shaded->SkinData().CacheStale());
  EXPECT_TRUE(UnderShaded->SkinData().CacheStale());
  EXPECT_FALSE(UnderPlain->SkinData().CacheStale());
}

TEST_F(CommonData, ASkinnedControlKeepsUiStateChangesFromItsWindowProcedure) {
  // A panel that counts the changes reaching its own handling.
  class TCountingPanel : public TsPanel {
   public:
    using TsPanel::TsPanel;
    int Changes = 0;

   protected:
    void WndProc(TMessage& Message) override {
      if (Message.Msg == WM_UPDATEUISTATE) ++Changes;
      TsPanel::WndProc(Message);
    }
  };
  // The skinned panel's WndProc never sees the UI-state change, while the panel set to NOWHERE
  // sees it once.
  auto* Skinned = Make<TCountingPanel>(*Form);
  auto* Plain = Make<TCountingPanel>(*Form);
  Plain->SkinData().SetSkinSection("NOWHERE");
  for (TCountingPanel* Panel : {Skinned, Plain})
    SendMessageW(Panel->Handle(), WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
  EXPECT_EQ(Skinned->Changes, 0);
  EXPECT_EQ(Plain->Changes, 1);
}

TEST_F(CommonData, AChildAskingAHoveredEditForItsBackgroundGetsTheHotState) {
  auto* Edit = Make<TsEdit>(*Form);
  // The lambda asks the edit the way a child would, checks that the answer is a plain colour, and
  // returns that colour.
  const auto Asked = [&] {
    BackgroundInfo Info;
    SendSkinCommand(Edit->Handle(), SKC_QUERY_BG_INFO, PackBackgroundQuery(Info));
    EXPECT_EQ(Info.Kind, bkColor);
    return Info.Color;
  };
  // Before hover the answer is COLOR 0x333333. After SKC_MOUSE_ENTER it is HOTCOLOR 0x00AA00, even
  // though the edit's own hot state stays 0.
  EXPECT_EQ(Asked(), 0x333333u);
  // Hover leaves an edit's own state normal, but not what its children see.
  SendSkinCommand(Edit->Handle(), SKC_MOUSE_ENTER, PackManager(Manager));
  EXPECT_EQ(Edit->SkinData().HotState(), 0);
  EXPECT_EQ(Asked(), 0x00AA00u);
}

// The image is a graphic child of the button with the BUTTON section and is entered first.
// CM_MOUSEENTER naming the image leaves it marked. A leave and enter on the button that name no
// child take FMouseAbove from the image and give it to the button.
TEST_F(CommonData, EnteringAContainerTakesTheMouseFromItsGraphicChildrenButTheOneNamed) {
  auto* Button = Make<TsButton>(*Form);
  auto* Image = new TsImage(Form);
  Image->BeginLoading();
  Image->SetParent(Button);
  Image->Loaded();
  Image->SkinData().SetSkinSection("BUTTON");
  SendSkinCommandTo(Image, SKC_MOUSE_ENTER, PackManager(Manager));
  ASSERT_TRUE(Image->SkinData().FMouseAbove);
  Button->Perform(CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(static_cast<TControl*>(Image)));
  EXPECT_TRUE(Image->SkinData().FMouseAbove);
  SendSkinCommand(Button->Handle(), SKC_MOUSE_LEAVE, PackManager(Manager));
  SendSkinCommand(Button->Handle(), SKC_MOUSE_ENTER, PackManager(Manager));
  EXPECT_FALSE(Image->SkinData().FMouseAbove);
  EXPECT_TRUE(Button->SkinData().FMouseAbove);
}

TEST_F(CommonData, ALeaveWhileTheCursorIsStillOverTheControlIsIgnored) {
  auto* Button = Make<TsButton>(*Form);
  Form->SetBounds(100, 100, 300, 200);
  Button->SetBounds(20, 20, 80, 30);
  Form->Show();
  // (60, 35) in the form's client area is the centre of the 80 x 30 button at (20, 20). A leave
  // that arrives while the cursor is there is ignored.
  POINT Centre{60, 35};
  ClientToScreen(Form->Handle(), &Centre);
  ASSERT_TRUE(SetCursorPos(Centre.x, Centre.y));
  SendSkinCommand(Button->Handle(), SKC_MOUSE_ENTER, PackManager(Manager));
  SendSkinCommand(Button->Handle(), SKC_MOUSE_LEAVE, PackManager(Manager));
  EXPECT_TRUE(Button->SkinData().FMouseAbove);
  // (200, 150) lies outside the button's span of 20 to 100 by 20 to 50, so this leave is accepted.
  POINT Outside{200, 150};
  ClientToScreen(Form->Handle(), &Outside);
  ASSERT_TRUE(SetCursorPos(Outside.x, Outside.y));
  SendSkinCommand(Button->Handle(), SKC_MOUSE_LEAVE, PackManager(Manager));
  EXPECT_FALSE(Button->SkinData().FMouseAbove);
}

// ---- The glow of a control under the mouse ----

// EDIT and PANEL glow from the whole 6 x 6 master bitmap, cut with 2-pixel borders that reach
// 1 pixel into the control.
constexpr char GlowSkin[] =
    "[GLOBALINFO]\nVERSION=8.10\nMASTERBITMAP=MASTER.BMP\n"
    "[EDIT]\nSTATES=2\nCOLOR=3355443\nHOTCOLOR=3355443\n"
    "GLOW=1\nGLOWMARGIN=1\nGLOW0=^0000^0000^0006^0006^0002^0002^0002^0002^1^0^0^0\n"
    "[PANEL]\nCOLOR=16777215\n"
    "GLOW=1\nGLOWMARGIN=1\nGLOW0=^0000^0000^0006^0006^0002^0002^0002^0002^1^0^0^0\n";

// Each test gets a skin whose 6 x 6 master bitmap is opaque white. The cursor is moved to (2, 2)
// before the form appears, and messages are pumped for 100 ms after showing so the windows settle.
class CommonDataGlow : public testing::Test {
 protected:
  TApplication App;
  TForm* Form = new TForm(&App);
  TsSkinManager* Manager = new TsSkinManager(Form);
  // Edit and Panel are set in SetUp and stay null until then.
  TsEdit* Edit = nullptr;
  TsPanel* Panel = nullptr;

  void SetUp() override {
    TBitmap32 Master(6, 6);
    Master.Fill(0xFFFFFFFFu);
    ReadManagerWithSkin(*Manager, GlowSkin, Master);
    MouseTo({2, 2});
    Form->SetBounds(60, 60, 300, 200);
    Edit = Placed<TsEdit>(20, 20, 100, 24);
    Panel = Placed<TsPanel>(20, 80, 100, 40);
    Form->Show();
    // The predicate is never true, so this simply pumps messages for the full 100 ms.
    PumpUntil([] { return false; }, 100ms);
  }
  // Moving the cursor back means the next test starts with no control under the mouse.
  void TearDown() override { MouseTo({2, 2}); }

  template <class T>
  T* Placed(int Left, int Top, int Width, int Height) {
    // The bounds are set between BeginLoading and Loaded, and no handle is forced; the windows
    // come when SetUp shows the form.
    auto* Control = new T(Form);
    Control->BeginLoading();
    Control->SetParent(Form);
    Control->SetBounds(Left, Top, Width, Height);
    Control->Loaded();
    return Control;
  }
  // The mouse onto the middle of Control, until the manager takes it as the hot control.
  bool Over(TWinControl& Control) {
    // The centre of the control's window rectangle, in screen coordinates.
    const RECT R = RectOf(Control.Handle());
    MouseTo({(R.left + R.right) / 2, (R.top + R.bottom) / 2});
    return PumpUntil([&] { return Manager->ActiveControl() == Control.Handle(); }, 1s);
  }
  // The mouse off the form, until the edit has let it go and its glow is gone.
  bool Away() {
    MouseTo({2, 2});
    // Returns true only when the manager has released the hot control and the edit's GlowID has
    // dropped below 0, within 2 s.
    return PumpUntil([&] { return Manager->ActiveControl() == nullptr && Edit->SkinData().GlowID < 0; }, 2s);
  }
  // The edit under the mouse, its glow faded in whole; the glow's window.
  HWND EditGlowing() {
    TsCommonData& Data = Edit->SkinData();
    // Returns nullptr when the hover or the complete fade-in does not happen in time; callers
    // assert the window is not null.
    if (!Over(*Edit) || !PumpUntil([&] { return Data.GlowID >= 0 && !FadeRunning(Data); }, 2s))
      return nullptr;
    return GlowWindow(Data.GlowID);
  }
};

// Right after hover the glow is still fading in, below 255. It reaches 255, sits 1 pixel outside
// the edit on every side (a 100 x 24 edit gives 102 x 26), and fades out when the mouse leaves
// before its window and entry are removed.
TEST_F(CommonDataGlow, AnEditUnderTheMouseGlowsAroundItFadingInAndOut) {
  TsCommonData& Data = Edit->SkinData();
  ASSERT_TRUE(Over(*Edit));
  ASSERT_GE(Data.GlowID, 0);
  EXPECT_LT(GlowAlpha(Data.GlowID), 255);  // on its way up
  ASSERT_TRUE(PumpUntil([&] { return !FadeRunning(Data); }, 2s));
  EXPECT_EQ(GlowAlpha(Data.GlowID), 255);
  const HWND Glow = GlowWindow(Data.GlowID);
  ASSERT_NE(Glow, nullptr);
  // Borders of 2 reaching 1 pixel in: 1 pixel beyond the edit on every side.
  const RECT E = RectOf(Edit->Handle());
  const RECT G = RectOf(Glow);
  EXPECT_EQ(G.left, E.left - 1);
  EXPECT_EQ(G.top, E.top - 1);
  EXPECT_EQ(G.right, E.right + 1);
  EXPECT_EQ(G.bottom, E.bottom + 1);
  EXPECT_TRUE(IsWindowVisible(Glow));

  MouseTo({2, 2});
  ASSERT_TRUE(PumpUntil([&] { return !Data.FMouseAbove; }, 1s));
  // It fades out before it goes.
  if (Data.GlowID >= 0) {
    EXPECT_TRUE(FadeRunning(Data));
    EXPECT_LT(GlowAlpha(Data.GlowID), 255);
  }
  ASSERT_TRUE(PumpUntil([&] { return Data.GlowID < 0 && !FadeRunning(Data); }, 2s));
  EXPECT_FALSE(IsWindow(Glow));
  EXPECT_TRUE(GlowEffects.empty());
}

// PANEL has a glow in the skin, yet after the panel becomes hot and 150 ms of pumping, no glow ID
// and no floating window appear.
TEST_F(CommonDataGlow, APanelShowsNoHoverGlowEvenWhenItsSectionHasOne) {
  ASSERT_TRUE(Over(*Panel));
  PumpUntil([] { return false; }, 150ms);
  EXPECT_EQ(Panel->SkinData().GlowID, -1);
  EXPECT_TRUE(OurFloatingWindows().empty());
}

// Each case brings the edit's glow in fully, makes one change, and expects the glow gone at once,
// with no fade running. It then undoes the change and waits for Away so the next case starts
// clean.
TEST_F(CommonDataGlow, TheGlowGoesAtOnceWhenItsControlIsDisabledHiddenMovedSizedOrGivenAnotherSection) {
  const struct {
    const char* Name;
    std::function<void()> Change;
    std::function<void()> Undo;
  } Cases[] = {
      {"disabled", [&] { Edit->SetEnabled(false); }, [&] { Edit->SetEnabled(true); }},
      {"hidden", [&] { Edit->SetVisible(false); }, [&] { Edit->SetVisible(true); }},
      {"moved", [&] { Edit->SetBounds(24, 20, 100, 24); }, [&] { Edit->SetBounds(20, 20, 100, 24); }},
      {"sized", [&] { Edit->SetBounds(20, 20, 110, 24); }, [&] { Edit->SetBounds(20, 20, 100, 24); }},
      {"another section", [&] { Edit->SkinData().SetSkinSection("PANEL"); },
       [&] { Edit->SkinData().SetSkinSection(""); }},
  };
  for (const auto& Case : Cases) {
    // SCOPED_TRACE adds the case's name to any failure reported inside this pass.
    SCOPED_TRACE(Case.Name);
    const HWND Glow = EditGlowing();
    ASSERT_NE(Glow, nullptr);
    Case.Change();
    EXPECT_EQ(Edit->SkinData().GlowID, -1);
    EXPECT_FALSE(IsWindow(Glow));
    EXPECT_FALSE(FadeRunning(Edit->SkinData()));
    Case.Undo();
    ASSERT_TRUE(Away());
  }
}

// Deleting the glowing edit must destroy its glow window and leave no entry in GlowEffects.
TEST_F(CommonDataGlow, TheGlowGoesWithItsControl) {
  const HWND Glow = EditGlowing();
  ASSERT_NE(Glow, nullptr);
  delete Edit;
  EXPECT_FALSE(IsWindow(Glow));
  EXPECT_TRUE(GlowEffects.empty());
}

}  // namespace
