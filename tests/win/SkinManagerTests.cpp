// The skin manager with real windows: loading by name, its broadcasts, errors that keep the
// old skin, switching skinning off and on, hot tracking and the window-creation hook.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <set>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/Application.h"
#include "framework/Form.h"
#include "skin/store/PreviewBlock.h"
#include "skin/store/win32/SkinCommands.h"
#include "skin/store/win32/SkinManagerStartup.h"
#include "skin/store/win32/sSkinManager.h"
#include "tests/win/SkinTestSupport.h"
#include "tests/win/WinTestSupport.h"

namespace {

// A form that counts the skin commands it is sent, by code (but for the question whether
// it is skinned, which every broadcast asks).
class TCountingForm : public TForm {
 public:
  using TForm::TForm;
  // Every skin command code this form accepted, in the order it arrived. Tests clear it right
  // before the step they check, so only that step's broadcasts are compared.
  std::vector<int> Codes;
  // Counts how often Code was recorded. For example, Codes {SKC_REPAINT, SKC_STOP_ANIMATIONS,
  // SKC_REPAINT} gives 2 for SKC_REPAINT.
  int Count(int Code) const { return static_cast<int>(std::count(Codes.begin(), Codes.end(), Code)); }

 protected:
  // A code is recorded only when it passes three checks: the message is a skin command, it is not
  // the skinned query, and IsOwnSkinCommand accepts it for this form's handle (null while no
  // handle exists).
  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_SKINCOMMAND && SkinCommandCode(Message.WParam) != SKC_QUERY_SKINNED &&
        IsOwnSkinCommand(HandleAllocated() ? Handle() : nullptr, Message))
      Codes.push_back(SkinCommandCode(Message.WParam));
    // Every message, recorded or not, still reaches the form, so counting never changes how the
    // form reacts.
    TForm::WndProc(Message);
  }
};

// Each test gets its own application and counting form. Manager stays null until MakeManager runs
// or the test builds one itself.
class SkinManager : public testing::Test {
 protected:
  TApplication App;
  TCountingForm* Form = new TCountingForm(&App);
  TsSkinManager* Manager = nullptr;

  // As the program does before its main window is made.
  void SetUp() override { StartSkinManagerUnit({}); }

  // A manager read as a stored description reads it: skins first, then the name.
  void MakeManager(const std::wstring& Name) {
    // BeginLoading comes first and Loaded last, so the skins, directory and name set in between
    // are taken together as read values. The expectations here show that the skin is loaded and
    // active once Loaded has run.
    Manager = new TsSkinManager(Form);
    Manager->BeginLoading();
    // The two internal skins differ in version and in their only section (BUTTON in Graphite,
    // PANEL in Second). A section's index in the store therefore tells which skin is loaded.
    Manager->InternalSkins.push_back(StoredSkin(L"Graphite", "[GLOBALINFO]\nVERSION=8.10\n[BUTTON]\nCOLOR=255\n"));
    Manager->InternalSkins.push_back(StoredSkin(L"Second", "[GLOBALINFO]\nVERSION=9.00\n[PANEL]\nCOLOR=65280\n"));
    // A directory the tests never create, so names are resolved against the internal skins.
    Manager->SetSkinDirectory(L"c:\\NoSkinsHere");
    Manager->SetSkinName(Name);
    Manager->Loaded();
    // The window is made after Loaded, so the form exists as a window for the broadcasts that
    // later steps send.
    Form->HandleNeeded();
  }
};

// The first manager made becomes the default. One made while it lives is not the default, and once
// the default is deleted there is none.
TEST_F(SkinManager, TheFirstManagerIsTheDefaultOne) {
  MakeManager(L"Graphite");
  EXPECT_EQ(TsSkinManager::DefaultManager(), Manager);
  auto* Second = new TsSkinManager(Form);
  EXPECT_FALSE(Second->IsDefault());
  delete Second;
  EXPECT_EQ(TsSkinManager::DefaultManager(), Manager);
  delete Manager;
  // Checked after Second was already deleted, so no manager is left to become the default.
  EXPECT_EQ(TsSkinManager::DefaultManager(), nullptr);
}

TEST_F(SkinManager, OptionsStartWithTheirDefaults) {
  MakeManager(L"Graphite");
  EXPECT_TRUE(Manager->Active());
  // Three rules are on by default: standard forms, standard dialogs and third-party controls.
  EXPECT_EQ(Manager->SkinningRules, (TacSkinningRules{TacSkinningRule::srStdForms, TacSkinningRule::srStdDialogs,
                                                      TacSkinningRule::srThirdParty}));
  EXPECT_TRUE(Manager->Effects.AllowGlowing && Manager->Effects.AllowOuterEffects && !Manager->Effects.DiscoloredGlyphs);
  EXPECT_EQ(Manager->AnimEffects.SkinChanging.Time, 100);
  EXPECT_EQ(Manager->AnimEffects.SkinChanging.Mode, TacAnimType::atFading);
  EXPECT_EQ(Manager->AnimEffects.Minimizing.Time, 120);
  EXPECT_FALSE(Manager->AnimEffects.BlendOnMoving.Active);
  EXPECT_EQ(Manager->AnimEffects.BlendOnMoving.BlendValue, 170);
  EXPECT_EQ(Manager->AnimEffects.FormShow.Mode, TacAnimType::atAero);
  EXPECT_TRUE(Manager->AnimEffects.Buttons.Events.Contains(TacBtnEvent::beMouseUp));
  // A scroll size of -1 is the default this test expects.
  EXPECT_EQ(Manager->ScrollsOptions.ScrollSize, -1);
  EXPECT_FALSE(Manager->Options.NoMouseHover);
  EXPECT_EQ(Manager->Options.ScaleMode, TacScaleMode::smOldMode);
  // The second third-party list starts with TButton alone.
  EXPECT_EQ(Manager->ThirdLists[1], (std::vector<std::wstring>{L"TButton"}));
}

TEST_F(SkinManager, ReadingLoadsTheSkinAndLoadedBroadcastsItOnce) {
  MakeManager(L"Graphite");
  EXPECT_TRUE(Manager->SkinActive());
  EXPECT_NE(Manager->Store().GetSkinIndex("BUTTON"), -1);
  EXPECT_EQ(Manager->Store().GetSkinIndex("PANEL"), -1);
  // The skin's VERSION=8.10 comes back as "8.1".
  EXPECT_EQ(Manager->SkinInfo(), L"8.1");
  EXPECT_TRUE(Manager->GlobalHookInstalled());
}

// An unknown name falls back to the first internal skin, Graphite, even though Second was loaded.
// OnAfterChange fires exactly once for the change.
TEST_F(SkinManager, AnUnknownNameSelectsTheFirstInternalSkinWithOneAfterChange) {
  MakeManager(L"Second");
  int AfterChange = 0;
  Manager->OnAfterChange = [&AfterChange](TObject*) { ++AfterChange; };
  // Cleared after MakeManager, so the expected list holds only what SetSkinName broadcast.
  Form->Codes.clear();
  Manager->SetSkinName(L"Nowhere");
  EXPECT_EQ(Manager->SkinName(), L"Graphite");
  EXPECT_NE(Manager->Store().GetSkinIndex("BUTTON"), -1);
  EXPECT_EQ(AfterChange, 1);
  // Loaded, then repainted: animations stopped first.
  EXPECT_EQ(Form->Codes, (std::vector<int>{SKC_SKIN_LOADED, SKC_STOP_ANIMATIONS, SKC_REPAINT}));
}

// The suffix is dropped whatever its case, so "Second.AsZ" selects the internal skin "Second".
TEST_F(SkinManager, TheAszSuffixInAnyCaseNamesTheSameSkin) {
  MakeManager(L"Graphite");
  Manager->SetSkinName(L"Second.AsZ");
  EXPECT_EQ(Manager->SkinName(), L"Second");
  EXPECT_NE(Manager->Store().GetSkinIndex("PANEL"), -1);
}

// Between BeginUpdate and EndUpdate, the two name changes broadcast nothing. EndUpdate(true,
// false) then sends one SKC_SKIN_LOADED and one SKC_REPAINT, not one per change.
TEST_F(SkinManager, BeginUpdateWithTwoChangesAndEndUpdateBroadcastsOnce) {
  MakeManager(L"Graphite");
  Form->Codes.clear();
  Manager->BeginUpdate();
  Manager->SetSkinName(L"Second");
  Manager->SetSkinName(L"Graphite");
  EXPECT_EQ(Form->Count(SKC_SKIN_LOADED), 0);
  Manager->EndUpdate(true, false);
  EXPECT_EQ(Form->Count(SKC_SKIN_LOADED), 1);
  EXPECT_EQ(Form->Count(SKC_REPAINT), 1);
}

TEST_F(SkinManager, ABrokenExternalSkinShowsItsErrorAndKeepsThePreviousSkinWhole) {
  const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "qv_manager_test";
  std::filesystem::create_directories(Folder);
  TBytes Broken = SkinContainer("[GLOBALINFO]\nVERSION=8.10\n");
  Broken.resize(Broken.size() - 6);  // the zlib stream ends early
  std::ofstream(Folder / "Broken.asz", std::ios::binary)
      .write(reinterpret_cast<const char*>(Broken.data()), static_cast<std::streamsize>(Broken.size()));
  MakeManager(L"Graphite");
  // The directory is set after Graphite is loaded, so Graphite remains the skin to keep.
  Manager->SetSkinDirectory(Folder.wstring());
  // Remembered so the test can show the store still holds the same BUTTON section after the failed
  // load.
  const int Buttons = Manager->Store().GetSkinIndex("BUTTON");
  TSeenBox Seen;
  // The message box stops the UI thread inside SetSkinName, so a second thread, given the UI
  // thread's id, watches for it. It is joined only after SetSkinName has returned.
  std::thread Watcher([&Seen, Ui = GetCurrentThreadId()] { Seen = WatchForBox(Ui); });
  Manager->SetSkinName(L"Broken");
  Watcher.join();
  EXPECT_EQ(Seen.Caption, L"Error");
  EXPECT_EQ(Seen.Text, L"Stream read error");
  EXPECT_EQ(Manager->SkinName(), L"Graphite");
  EXPECT_EQ(Manager->Store().GetSkinIndex("BUTTON"), Buttons);
  EXPECT_TRUE(Manager->SkinActive());
  std::filesystem::remove_all(Folder);
}

// A skin that fails at start has no earlier skin to keep: its error is shown, then the internal
// skin of that name, or else the first, is used, so no window is left unskinned.
TEST_F(SkinManager, ASkinThatFailsAtStartIsReportedAndTheInternalSkinTakesItsPlace) {
  // One folder serves both cases. Each case writes a subfolder named after itself holding an
  // Options.dat that the reader rejects.
  const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "qv_manager_start_test";
  struct TCase {
    const wchar_t* Name;
    const wchar_t* Expected;
  };
  // "Second" also exists internally and takes the failed skin's place. "Elsewhere" does not, so
  // the first internal skin, Graphite, is used.
  for (const TCase& Case : {TCase{L"Second", L"Second"}, TCase{L"Elsewhere", L"Graphite"}}) {
    std::filesystem::create_directories(Folder / Case.Name);
    std::ofstream(Folder / Case.Name / "Options.dat") << "[GLOBALINFO]\nVERSION=8.10\n[S]\nBAD=@00x0@0000@0030@0020@1@0\n";
    // Built here instead of through MakeManager so that the failing name is the one read during
    // loading. It is deleted at the end of each case so the next case starts without it.
    Manager = new TsSkinManager(Form);
    Manager->BeginLoading();
    Manager->InternalSkins.push_back(StoredSkin(L"Graphite", "[GLOBALINFO]\nVERSION=8.10\n[BUTTON]\nCOLOR=255\n"));
    Manager->InternalSkins.push_back(StoredSkin(L"Second", "[GLOBALINFO]\nVERSION=9.00\n[PANEL]\nCOLOR=65280\n"));
    Manager->SetSkinDirectory(Folder.wstring());
    TSeenBox Seen;
    std::thread Watcher([&Seen, Ui = GetCurrentThreadId()] { Seen = WatchForBox(Ui); });
    Manager->SetSkinName(Case.Name);
    Watcher.join();
    // Loaded runs after the box was seen and closed, because the failure surfaced during
    // SetSkinName while still loading.
    Manager->Loaded();
    EXPECT_EQ(Seen.Text, L"'00X0' is not a valid integer value") << Case.Name;
    EXPECT_EQ(Manager->SkinName(), Case.Expected);
    EXPECT_TRUE(Manager->Active());
    EXPECT_TRUE(Manager->SkinActive()) << Case.Name;
    // The colour check proves the section came from the internal skin. PANEL must read 65280
    // (Second) and BUTTON must read 255 (Graphite).
    const std::string Section = Case.Expected == std::wstring(L"Second") ? "PANEL" : "BUTTON";
    const TsGeneralData* Found = Manager->Store().Section(Manager->Store().GetSkinIndex(Section));
    ASSERT_NE(Found, nullptr) << Case.Name;
    EXPECT_EQ(Found->Props[0].Color, Section == "PANEL" ? 65280 : 255) << Case.Name;
    delete Manager;
    Manager = nullptr;
  }
  std::filesystem::remove_all(Folder);
}

// Version 13.00 is newer than the other skins. A warning box is shown, yet the skin is still
// loaded, which the test proves by its EDIT section.
TEST_F(SkinManager, ANewerSkinIsLoadedAfterAWarning) {
  MakeManager(L"Graphite");
  Manager->InternalSkins.push_back(StoredSkin(L"Future", "[GLOBALINFO]\nVERSION=13.00\n[EDIT]\nCOLOR=1\n"));
  TSeenBox Seen;
  std::thread Watcher([&Seen, Ui = GetCurrentThreadId()] { Seen = WatchForBox(Ui); });
  Manager->SetSkinName(L"Future");
  Watcher.join();
  EXPECT_EQ(Seen.Caption, L"Warning");
  EXPECT_EQ(Seen.Text, std::wstring(SNewerSkinWarning));
  EXPECT_TRUE(Manager->SkinningRules.Contains(TacSkinningRule::srStdDialogs));  // given back
  EXPECT_NE(Manager->Store().GetSkinIndex("EDIT"), -1);
}

// Switching off sends exactly one SKC_SKIN_REMOVED, empties the store, removes the hook and calls
// OnDeactivate once. Switching on reloads the same skin by name and installs the hook again.
TEST_F(SkinManager, SwitchedOffItTellsEveryWindowAndGivesTheSkinBackWhenSwitchedOn) {
  MakeManager(L"Graphite");
  Form->Codes.clear();
  int Deactivated = 0;
  Manager->OnDeactivate = [&Deactivated](TObject*) { ++Deactivated; };
  Manager->SetActive(false);
  // Only the removal notice arrives: no stop-animations or repaint commands go with it.
  EXPECT_EQ(Form->Codes, (std::vector<int>{SKC_SKIN_REMOVED}));
  EXPECT_FALSE(Manager->SkinActive());
  EXPECT_TRUE(Manager->Store().gd().empty());
  EXPECT_FALSE(Manager->GlobalHookInstalled());
  EXPECT_EQ(Deactivated, 1);
  Manager->SetActive(true);
  EXPECT_TRUE(Manager->SkinActive());
  EXPECT_NE(Manager->Store().GetSkinIndex("BUTTON"), -1);
  EXPECT_TRUE(Manager->GlobalHookInstalled());
}

// UpdateSkinSection upper-cases the section name before broadcasting it, so "Button" arrives as
// "BUTTON". A separate form captures the name from SKC_SECTION_CHANGED.
TEST_F(SkinManager, UpdateSkinSectionBroadcastsTheUpperCaseName) {
  MakeManager(L"Graphite");
  std::string Seen;
  class TSectionForm : public TForm {
   public:
    using TForm::TForm;
    // Points at the test's local string. It must be set before the window exists, or the first
    // broadcast would write through null.
    std::string* Seen = nullptr;

   protected:
    void WndProc(TMessage& Message) override {
      if (Message.Msg == WM_SKINCOMMAND && SkinCommandCode(Message.WParam) == SKC_SECTION_CHANGED)
        *Seen = ChangedSectionOf(Message);
      TForm::WndProc(Message);
    }
  };
  auto* Other = new TSectionForm(&App);
  Other->Seen = &Seen;
  // Without a handle the form could not receive the broadcast.
  Other->HandleNeeded();
  Manager->UpdateSkinSection("Button");
  EXPECT_EQ(Seen, "BUTTON");
}

// The hook calls OnWindowActivated with the activated window's handle. The test pumps messages
// until the first call, for up to five seconds.
TEST_F(SkinManager, TheHookReportsEachActivatedWindow) {
  MakeManager(L"Graphite");
  std::vector<HWND> Activated;
  Manager->OnWindowActivated = [&Activated](HWND Window) { Activated.push_back(Window); };
  Form->Show();
  SetActiveWindow(Form->Handle());
  PumpUntil([&] { return !Activated.empty(); }, 5s);
  ASSERT_FALSE(Activated.empty());
  EXPECT_EQ(Activated.front(), Form->Handle());
}

// SetActiveControl sends SKC_MOUSE_ENTER at once. The cursor lies outside the window, so the
// system never sends a mouse-leave; the manager itself must send SKC_MOUSE_LEAVE and clear
// ActiveControl.
TEST_F(SkinManager, TheHotWindowIsLeftWithinAboutATenthOfASecondWithoutAMouseLeave) {
  MakeManager(L"Graphite");
  auto* Hot = new TCountingForm(&App);
  Hot->SetBounds(0, 0, 50, 50);
  Hot->Show();
  SetCursorPos(600, 600);  // far outside the window
  Manager->SetActiveControl(Hot->Handle());
  EXPECT_EQ(Hot->Count(SKC_MOUSE_ENTER), 1);
  const auto Start = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpUntil([&] { return Hot->Count(SKC_MOUSE_LEAVE) == 1; }, 2s));
  // The 400 ms bound leaves room above the tenth of a second the test's name promises.
  EXPECT_LT(std::chrono::steady_clock::now() - Start, 400ms);
  EXPECT_EQ(Manager->ActiveControl(), nullptr);
}

// A preview block as the skin editor writes it.
std::vector<std::uint8_t> PreviewBlock(std::uint32_t Magic, const std::string& Name, const std::string& Data) {
  // The block starts all zero, so each string written into it is followed by zeros. Magic goes
  // into the first four bytes lowest byte first: 0x11223344 would be stored as 44 33 22 11.
  std::vector<std::uint8_t> Block(PreviewBlockSize, 0);
  for (int I = 0; I < 4; ++I) Block[static_cast<std::size_t>(I)] = static_cast<std::uint8_t>(Magic >> (8 * I));
  std::copy(Name.begin(), Name.end(), Block.begin() + PreviewSkinNameOffset);
  const std::string Dir = "c:\\NoSkinsHere";
  std::copy(Dir.begin(), Dir.end(), Block.begin() + PreviewSkinDirOffset);
  std::copy(Data.begin(), Data.end(), Block.begin() + PreviewDataOffset);
  return Block;
}

// Sends the block to the application window from another thread, as another process would,
// and serves messages until the manager has dealt with it.
void SendFromOutside(HWND Target, WPARAM Channel, std::vector<std::uint8_t> Block, DWORD Size) {
  bool Sent = false;
  // SendMessageW from another thread waits until this thread's loop dispatches the message. This
  // thread must therefore pump messages before joining; joining first would wait forever.
  std::thread Sender([&] {
    COPYDATASTRUCT Data{0, Size, Block.data()};
    SendMessageW(Target, WM_COPYDATA, Channel, reinterpret_cast<LPARAM>(&Data));
    Sent = true;
  });
  PumpUntil([&] { return Sent; }, 5s);
  Sender.join();
  PumpUntil([] { return false; }, 100ms);  // the posted SKC_APPLY_PREVIEW, if any
}

// Only a full-size block on channel 7 with PreviewMagic loads. The wrong channel, a different
// magic or a block one byte short leaves both the store and the skin name unchanged.
TEST_F(SkinManager, APreviewBlockFromOutsideLoadsThePreviewAndBadOnesAreIgnored) {
  MakeManager(L"Graphite");
  const std::string Data = "[GLOBALINFO]\nVERSION=8.10\n[PREVIEWED]\nCOLOR=255\n";
  const HWND Target = App.Handle();
  SendFromOutside(Target, 6, PreviewBlock(PreviewMagic, "Previewed", Data), PreviewBlockSize);
  SendFromOutside(Target, 7, PreviewBlock(0xA401, "Previewed", Data), PreviewBlockSize);
  SendFromOutside(Target, 7, PreviewBlock(PreviewMagic, "Previewed", Data), PreviewBlockSize - 1);
  EXPECT_EQ(Manager->Store().GetSkinIndex("PREVIEWED"), -1);
  EXPECT_EQ(Manager->SkinName(), L"Graphite");
  SendFromOutside(Target, 7, PreviewBlock(PreviewMagic, "Previewed", Data), PreviewBlockSize);
  EXPECT_NE(Manager->Store().GetSkinIndex("PREVIEWED"), -1);
  EXPECT_EQ(Manager->SkinName(), L"Previewed");
  EXPECT_TRUE(Manager->SkinActive());
}

// A fresh manager paints the menus' icon line with "ICOLINE". A name set between BeginLoading and
// Loaded survives loading.
TEST_F(SkinManager, MenusPaintTheirIconLineWithIcolineUnlessTold) {
  MakeManager(L"Graphite");
  EXPECT_EQ(Manager->MenuSupport.IcoLineSkin, L"ICOLINE");
  auto* Other = new TsSkinManager(Form);
  Other->BeginLoading();
  Other->MenuSupport.IcoLineSkin = L"MYLINE";
  Other->Loaded();
  EXPECT_EQ(Other->MenuSupport.IcoLineSkin, L"MYLINE");
}

// Extended borders take the shadow templates from the started unit, giving nine pixels on each
// side. Only stop-animations and repaint are sent: no SKC_SKIN_LOADED, and the BUTTON index stays
// the same.
TEST_F(SkinManager, ExtendedBordersGiveTheSkinTheBuiltInShadowAndRepaintTheForms) {
  // The second start returns the unit whose templates the store must later hold, and they must be
  // non-empty to prove anything.
  const TsManagerUnit& Unit = StartSkinManagerUnit({});
  ASSERT_FALSE(Unit.ShdaTemplate.Empty());
  MakeManager(L"Graphite");
  EXPECT_FALSE(Manager->ExtendedBorders());
  EXPECT_EQ(Manager->Store().FormShadowSize(), (TRect{0, 0, 0, 0}));
  const int Buttons = Manager->Store().GetSkinIndex("BUTTON");
  Form->Codes.clear();
  Manager->SetExtendedBorders(true);
  EXPECT_TRUE(Manager->ExtendedBorders());
  // The skin has no frame image of its own: the program's shadows, nine pixels each side.
  EXPECT_EQ(Manager->Store().FormShadowSize(), (TRect{9, 9, 9, 9}));
  EXPECT_EQ(Manager->Store().ShdaTemplate(), Unit.ShdaTemplate);
  EXPECT_EQ(Manager->Store().ShdiTemplate(), Unit.ShdiTemplate);
  EXPECT_TRUE(Manager->SkinActive());
  EXPECT_EQ(Manager->Store().GetSkinIndex("BUTTON"), Buttons);
  EXPECT_EQ(Form->Codes, (std::vector<int>{SKC_STOP_ANIMATIONS, SKC_REPAINT}));
  // Kept by the next skin.
  Manager->SetSkinName(L"Second");
  EXPECT_EQ(Manager->Store().FormShadowSize(), (TRect{9, 9, 9, 9}));
  // Switching off clears both the shadow size and the template, even after a skin change.
  Manager->SetExtendedBorders(false);
  EXPECT_EQ(Manager->Store().FormShadowSize(), (TRect{0, 0, 0, 0}));
  EXPECT_TRUE(Manager->Store().ShdaTemplate().Empty());
}

// Deleting a manager that has extended borders sends SKC_SKIN_REMOVED and nothing more.
TEST_F(SkinManager, DestroyedWithExtendedBordersItRemovesTheSkinAndLoadsNothingMore) {
  StartSkinManagerUnit({});
  MakeManager(L"Graphite");
  Manager->SetExtendedBorders(true);
  Form->Codes.clear();
  delete Manager;
  EXPECT_EQ(Form->Codes, (std::vector<int>{SKC_SKIN_REMOVED}));
}

// Sets the user's applied DPI (none when Dpi is negative) while it lives, then restores it.
class TAppliedDpi {
 public:
  // Creates or opens the key for reading and writing. It then reads the current value into FOld,
  // if there is one, before overwriting it.
  explicit TAppliedDpi(int Dpi) {
    RegCreateKeyExW(HKEY_CURRENT_USER, KeyName, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &FKey, nullptr);
    // Size is in bytes. A value that is missing or too large makes the query fail, so FHadOld
    // stays false and the destructor deletes the value.
    DWORD Size = sizeof(FOld);
    FHadOld = RegQueryValueExW(FKey, L"AppliedDPI", nullptr, nullptr, reinterpret_cast<BYTE*>(&FOld), &Size) ==
              ERROR_SUCCESS;
    Set(Dpi);
  }
  ~TAppliedDpi() {
    // Writes back the old value, or deletes the value when there was none before.
    Set(FHadOld ? static_cast<int>(FOld) : -1);
    RegCloseKey(FKey);
  }

 private:
  static constexpr wchar_t KeyName[] = L"Control Panel\\Desktop\\WindowMetrics";
  // A negative Dpi means that no AppliedDPI value should exist.
  void Set(int Dpi) {
    if (Dpi < 0) {
      RegDeleteValueW(FKey, L"AppliedDPI");
      return;
    }
    const DWORD Value = static_cast<DWORD>(Dpi);
    RegSetValueExW(FKey, L"AppliedDPI", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Value), sizeof(Value));
  }
  HKEY FKey = nullptr;
  DWORD FOld = 0;
  bool FHadOld = false;
};

// The scale is read while the manager is built. The inner block restores the registry before the
// assertion, so only the value at construction can account for the result.
TEST_F(SkinManager, TheSystemFontScaleComesFromTheAppliedDpiAtCreation) {
  struct TCase {
    int Dpi, Scale;
  };
  // 144 gives 2 and 192 gives 3, while 119 and a missing value both give 0.
  for (const TCase& Case : {TCase{144, 2}, {119, 0}, {192, 3}, {-1, 0}}) {
    std::unique_ptr<TsSkinManager> Made;
    {
      TAppliedDpi Dpi(Case.Dpi);
      Made = std::make_unique<TsSkinManager>(nullptr);
    }
    EXPECT_EQ(Made->SysFontScale(), Case.Scale) << Case.Dpi;
  }
}

// In the old mode ScaleInt returns 40 unchanged. In smAuto with 144 DPI it gives 60; asking for
// scale 1 gives 50, and scale 3 gives 80, which is twice the value.
TEST_F(SkinManager, ScaleIntScalesOnlyOutsideTheOldMode) {
  std::unique_ptr<TsSkinManager> Scaled;
  {
    TAppliedDpi Dpi(144);
    Scaled = std::make_unique<TsSkinManager>(nullptr);
  }
  EXPECT_EQ(Scaled->ScaleInt(40), 40);
  Scaled->Options.ScaleMode = TacScaleMode::smAuto;
  EXPECT_EQ(Scaled->ScaleInt(40), 60);     // the system's 150 %
  EXPECT_EQ(Scaled->ScaleInt(40, 1), 50);  // 125 % asked for
  EXPECT_EQ(Scaled->ScaleInt(40, 3), 80);
}

// The folder holds a skin folder, two packed skins and a text file. Neither "Folder skin" nor
// "Notes.txt" is expected under any filter tried here, and an empty filter yields an empty name.
TEST_F(SkinManager, ARandomSkinIsOneOfTheSkinsTheFilterLets) {
  const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "qv_random_skins";
  std::filesystem::remove_all(Folder);
  std::filesystem::create_directories(Folder / "Folder skin");
  std::ofstream(Folder / "Folder skin" / "Options.dat") << "[GLOBALINFO]\nVERSION=8.10\n";
  std::ofstream(Folder / "Packed one.asz") << "x";
  std::ofstream(Folder / "Packed two.asz") << "x";
  std::ofstream(Folder / "Notes.txt") << "x";
  MakeManager(L"Graphite");
  Manager->SetSkinDirectory(Folder.wstring());
  const auto Picked = [this] {
    std::set<std::wstring> Names;
    // With four candidates, 300 draws miss a given one with chance (3/4)^300, so every allowed
    // name is all but sure to appear.
    for (int I = 0; I < 300; ++I) Names.insert(Manager->GetRandomSkin());
    return Names;
  };
  EXPECT_EQ(Picked(), (std::set<std::wstring>{L"Graphite", L"Second", L"Packed one", L"Packed two"}));
  Manager->SkinsFilter = TacSkinsFilter{TacSkinsFilterItem::sfiExternal};
  EXPECT_EQ(Picked(), (std::set<std::wstring>{L"Packed one", L"Packed two"}));
  Manager->SkinsFilter = TacSkinsFilter{TacSkinsFilterItem::sfiInternal};
  EXPECT_EQ(Picked(), (std::set<std::wstring>{L"Graphite", L"Second"}));
  Manager->SkinsFilter = TacSkinsFilter{};
  EXPECT_EQ(Manager->GetRandomSkin(), L"");
  std::filesystem::remove_all(Folder);
}

// A registered list window hears SKC_SKIN_LIST_SKIN_CHANGED once per change, even when registered
// twice. Other forms never hear it, and after unregistering the count stops.
TEST_F(SkinManager, ARegisteredSkinListWindowHearsOfEverySkinChangeOnce) {
  MakeManager(L"Graphite");
  auto* List = new TCountingForm(&App);
  List->HandleNeeded();
  Manager->RegisterSkinListWindow(List->Handle());
  Manager->RegisterSkinListWindow(List->Handle());  // once is enough
  const auto Heard = [](TCountingForm* Window) {
    // Pumping first lets any queued notice be handled before the count is read.
    PumpUntil([] { return false; }, 100ms);
    return Window->Count(SKC_SKIN_LIST_SKIN_CHANGED);
  };
  Manager->SetSkinName(L"Second");
  EXPECT_EQ(Heard(List), 1);
  Manager->SetSkinName(L"Graphite");
  EXPECT_EQ(Heard(List), 2);
  EXPECT_EQ(Heard(Form), 0);
  Manager->UnregisterSkinListWindow(List->Handle());
  Manager->SetSkinName(L"Second");
  EXPECT_EQ(Heard(List), 2);
}

// The show state starts at saIgnore and follows minimise and restore. Maximise leaves it at
// saRestore.
TEST_F(SkinManager, TheApplicationsMinimiseAndRestoreAreRecorded) {
  MakeManager(L"Graphite");
  EXPECT_EQ(Manager->ShowState(), TacShowState::saIgnore);
  SendMessageW(App.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_EQ(Manager->ShowState(), TacShowState::saMinimize);
  SendMessageW(App.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(Manager->ShowState(), TacShowState::saRestore);
  SendMessageW(App.Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_EQ(Manager->ShowState(), TacShowState::saRestore);
}

}  // namespace
