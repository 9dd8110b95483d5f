// Sections: reading the stored manager; construction and destruction; loading a skin by
// name; the broadcasts; option changes; scale; the skin list; switching skinning off;
// hot-control tracking; the window-creation hook; the application-window hook.
#include "skin/store/win32/sSkinManager.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <random>
#include <string_view>

#include "framework/Application.h"
#include "framework/Colors.h"
#include "framework/Control.h"
#include "framework/Dialogs.h"
#include "framework/Form.h"
#include "framework/ProgramArguments.h"
#include "framework/SystemBindings.h"
#include "framework/TextConversion.h"
#include "framework/Timer.h"
#include "framework/core/DescriptionValues.h"
#include "skin/store/ManagerScale.h"
#include "skin/store/SkinError.h"
#include "skin/store/SkinPaths.h"
#include "skin/store/SkinText.h"
#include "skin/store/acSkinPackage.h"
#include "skin/store/win32/SkinChange.h"
#include "skin/store/win32/SkinCommands.h"
#include "skin/store/win32/SkinManagerStartup.h"

namespace {

// Points to the default manager: the first manager constructed sets it and its destructor clears
// it. CbtProc reads it because a hook procedure receives no object pointer.
TsSkinManager* TheDefaultManager = nullptr;

// The preview tool writes 8-bit text in the system's ANSI code page.
std::wstring AnsiToWide(std::string_view Text) { return WideFrom(CP_ACP, Text); }

// The folder of the program file, with its trailing "\".
std::wstring AppDirectory() {
  const std::wstring Path = ProgramFilePath();
  // When the path has no separator, find_last_of gives npos, npos + 1 wraps to 0, and the result
  // is empty. For example, "C:\App\run.exe" gives "C:\App\".
  return Path.substr(0, Path.find_last_of(L"\\/") + 1);
}

// The system's applied DPI as the user's settings hold it; 0 when it cannot be read.
int AppliedDpi() {
  DWORD Dpi = 0;
  DWORD Size = sizeof(Dpi);
  if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop\\WindowMetrics", L"AppliedDPI", RRF_RT_REG_DWORD,
                   nullptr, &Dpi, &Size) != ERROR_SUCCESS)
    return 0;
  // The DWORD is capped at INT_MAX so that the cast to int can never come out negative.
  return static_cast<int>(std::min<DWORD>(Dpi, INT_MAX));
}

TsSystemInfo WindowsSystemInfo() {
  TsSystemInfo System;
  // The lambda calls GetSysColor each time the store asks, so colours are read when used, not when
  // this is built.
  System.Color = [](int Index) { return static_cast<TColor>(GetSysColor(Index)); };
  System.FrameWidth = GetSystemMetrics(SM_CXSIZEFRAME);
  return System;
}

std::vector<std::wstring> SplitLines(const std::wstring& Text) {
  std::vector<std::wstring> Lines;
  std::size_t Start = 0;
  // Using "<=" makes empty text yield one empty line. For "a\n", the loop pushes "a", sets Start
  // to 2, which equals the size, then pushes "" and stops. A trailing break therefore gives a
  // trailing empty line.
  while (Start <= Text.size()) {
    const std::size_t End = std::min(Text.find_first_of(L"\r\n", Start), Text.size());
    Lines.push_back(Text.substr(Start, End - Start));
    if (End == Text.size()) break;
    // A CR followed by an LF counts as a single break. Every other CR or LF counts as one break on
    // its own. For "a\r\nb", Start moves from 1 to 3.
    Start = End + (Text.compare(End, 2, L"\r\n") == 0 ? 2 : 1);
  }
  return Lines;
}

// The application's extra description: spaces removed from every line that is not a comment.
std::wstring WithoutSpaces(const std::wstring& Text) {
  std::wstring Result;
  for (std::wstring Line : SplitLines(Text)) {
    // Lines starting with ";" keep their spaces. Every other line loses all its spaces, including
    // those inside values.
    if (!Line.starts_with(L";")) std::erase(Line, L' ');
    // The lines are joined again with CRLF, whatever break each one had in the input.
    if (!Result.empty()) Result += L"\r\n";
    Result += Line;
  }
  return Result;
}

TsStoredSkin ReadStoredSkin(const std::vector<TDescriptionProperty>& Item) {
  TsStoredSkin Skin;
  for (const TDescriptionProperty& Property : Item) {
    // Names are matched exactly. A name that appears twice leaves the later value.
    if (Property.Name == L"Name") Skin.Name = AsString(Property.Value);
    else if (Property.Name == L"Shadow1Color") Skin.Shadow1Color = AsColor(Property.Value);
    else if (Property.Name == L"Shadow1Offset") Skin.Shadow1Offset = AsInteger(Property.Value);
    else if (Property.Name == L"Shadow1Transparency") Skin.Shadow1Transparency = AsInteger(Property.Value);
    else if (Property.Name == L"Data") {
      RequireKind(Property.Value, TDescriptionValue::TKind::Binary);
      Skin.PackedData = Property.Value.Bytes;
    } else {
      // Any name not listed here aborts reading the whole collection.
      throw EPropertyError("unknown property of an internal skin");
    }
  }
  return Skin;
}

}  // namespace

// ---- Reading the stored manager ----

bool TsSkinManager::ReadProperty(const std::wstring& PropertyName, const TDescriptionValue& Value) {
  if (PropertyName == L"InternalSkins") {
    RequireKind(Value, TDescriptionValue::TKind::Collection);
    // The list is cleared first, so the stored collection replaces the skins rather than adding to
    // them. An item that throws leaves only the items read before it.
    InternalSkins.clear();
    for (const auto& Item : Value.CollectionItems) InternalSkins.push_back(ReadStoredSkin(Item));
    return true;
  }
  // The comma operator performs the assignment and then yields true.
  if (PropertyName == L"SkinDirectory") return FSkinDirectory = AsString(Value), true;
  // Loads at once, while the component is still loading: no broadcast yet.
  if (PropertyName == L"SkinName") return SetSkinName(AsString(Value)), true;
  // The value is read as a string and then discarded, so these stored properties are accepted but
  // change nothing.
  if (PropertyName == L"SkinInfo" || PropertyName == L"Version") return AsString(Value), true;
  constexpr std::wstring_view Prefix = L"ThirdParty.";
  if (PropertyName.starts_with(Prefix)) {
    // For "ThirdParty.ThirdButtons", List is "ThirdButtons", which matches index 1, so the value
    // goes to ThirdParty[1]. An unknown list name falls through to the base class.
    const std::wstring_view List = std::wstring_view(PropertyName).substr(Prefix.size());
    for (std::size_t I = 0; I < ThirdPartyListNames.size(); ++I)
      if (List == ThirdPartyListNames[I]) return ThirdParty[I] = AsString(Value), true;
  }
  return TComponent::ReadProperty(PropertyName, Value);
}

// ---- Construction and destruction ----

TsSkinManager::TsSkinManager(TComponent* AOwner) : TComponent(AOwner) {
  // The store gets its system colours and frame width before any skin can be loaded.
  FStore.SetSystem(WindowsSystemInfo());
  // The scale is read only here, so a DPI change made later is never seen.
  FSysFontScale = SysFontScaleFromDpi(AppliedDpi());
  // Built-in defaults of the foreign-control lists: a single blank, buttons "TButton".
  ThirdParty.fill(L" ");
  ThirdParty[1] = L"TButton";
  // This builds ThirdLists from the defaults so they exist before streamed properties arrive.
  // Loaded builds them again.
  ReadThirdLists();
  // Only the first manager becomes the default and hooks the application window. Managers created
  // later do neither.
  if (!TheDefaultManager) {
    TheDefaultManager = this;
    // The application window is hooked only where the start-up found an NT-family system.
    const TsManagerUnit* Unit = ManagerUnit();
    if (Application && Unit && Unit->IsNTFamily)
      FApplicationHook = Application->HookMainWindow([this](TMessage& Message) { return ApplicationWindowMessage(Message); });
  }
  // The timer is owned by this component. UpdateHotTimer enables it only while a hot window is
  // set.
  FTimerCheckHot = new TTimer(this);
  FTimerCheckHot->SetInterval(100);
  FTimerCheckHot->SetEnabled(false);  // runs only while something is hot
  FTimerCheckHot->SetOnTimer([this](TObject*) { CheckHot(); });
  FSkinDirectory = L"c:\\Skins";
}

TsSkinManager::~TsSkinManager() {
  // This is marked first so that SetActive(false) skips OnDeactivate.
  MarkDestroying();
  SetActive(false);
  SetExtendedBorders(false);
  if (IsDefault()) {
    if (Application && FApplicationHook) Application->UnhookMainWindow(FApplicationHook);
    TheDefaultManager = nullptr;
  }
  // ThirdParty is rewritten from ThirdLists, so any changes made to the lists are kept in the text
  // form.
  WriteThirdLists();
}

TsSkinManager* TsSkinManager::DefaultManager() { return TheDefaultManager; }

void TsSkinManager::Loaded() {
  TComponent::Loaded();
  // Empty values left by streaming fall back to the same defaults the constructor set.
  if (FSkinDirectory.empty()) FSkinDirectory = L"c:\\Skins";
  if (MenuSupport.IcoLineSkin.empty()) MenuSupport.IcoLineSkin = L"ICOLINE";
  for (std::size_t I = 0; I < ThirdParty.size(); ++I)
    if (ThirdParty[I].empty()) ThirdParty[I] = I == 1 ? L"TButton" : L" ";
  ReadThirdLists();
  // A skin loaded while streaming was not broadcast, because UpdateSkin returns during Loading. It
  // is broadcast here.
  if (FActive && !FSkinName.empty()) UpdateSkin(false);
  if (FActive && OnActivate) OnActivate(this);
}

void TsSkinManager::ReadThirdLists() {
  for (std::size_t I = 0; I < ThirdParty.size(); ++I) ThirdLists[I] = SplitLines(ThirdParty[I]);
}

void TsSkinManager::WriteThirdLists() {
  for (std::size_t I = 0; I < ThirdParty.size(); ++I) {
    std::wstring Text;
    // The names are joined with CRLF. An empty list gives empty text, not the " " default, until
    // Loaded restores it.
    for (const std::wstring& Name : ThirdLists[I]) Text += (Text.empty() ? L"" : L"\r\n") + Name;
    ThirdParty[I] = Text;
  }
}

std::wstring TsSkinManager::SkinInfo() const { return WideFromUtf8(FStore.GetSkinInfo()); }

HBRUSH TsSkinManager::EditBrush() {
  // The brush is made on the first call. LoadNamedSkin and RemoveSkin reset it, so the next call
  // builds a brush from the new skin's colour.
  if (!FEditBrush) FEditBrush.Reset(CreateSolidBrush(ColorToRGB(FStore.GetActiveEditColor())));
  return FEditBrush.Get();
}

// ---- Loading a skin by name ----

void TsSkinManager::SetSkinName(const std::wstring& Value) {
  // OldName is kept so that a load that throws puts the previous name back.
  const std::wstring OldName = FSkinName;
  FSkinName = StripAszSuffix(Value);
  if (FActive) {
    if (OnBeforeChange) OnBeforeChange(this);
    FSkinLoadInProgress = true;
    // The store is switched off before loading. UpdateSkin, or EndUpdate under BeginUpdate,
    // switches it on again.
    FStore.SetActive(false);
    try {
      LoadNamedSkin();
    } catch (const std::exception& Error) {
      FSkinName = OldName;
      ErrorBox(WideFromUtf8(Error.what()));
    }
    // A skin that fails with no earlier one to keep (at start) would leave the windows
    // unskinned and half painted: the internal skin of that name, or the first, instead.
    if (FActive && FStore.gd().empty()) FallBackToInternalSkin(StripAszSuffix(Value));
    // LoadInternalSkin and FallBackToInternalSkin can both clear FActive, in which case the skin
    // is removed instead of broadcast.
    if (!FActive) {
      RemoveSkin();
    } else if (!FNoAutoUpdate) {
      // Under BeginUpdate there is no broadcast here; EndUpdate performs it.
      UpdateSkin(true);
    }
    // During loading, OnActivate is skipped because Loaded fires it.
    if (!Loading() && FActive && OnActivate) OnActivate(this);
    FSkinLoadInProgress = false;
    if (!FNoAutoUpdate && OnAfterChange) OnAfterChange(this);
  }
  // The skin-list windows are told even when skinning is off, so they still see the new name.
  NotifySkinListWindows();
}

void TsSkinManager::LoadNamedSkin() {
  FEditBrush.Reset();
  const std::wstring Packed = PackedSkinPath(FSkinDirectory, FSkinName);
  std::error_code Error;
  // In preview mode, a folder with the skin's name wins over a package file. The error_code
  // overloads do not throw, and a failed check counts as false.
  const bool PreferFolder =
      FPreviewMode && std::filesystem::is_directory(WithTrailingSlash(FSkinDirectory) + FSkinName, Error);
  TSkinLoadBudget Budget;
  // A package is loaded only when its path is non-empty and names a regular file. Otherwise the
  // folder or an internal skin is used.
  if (!PreferFolder && !Packed.empty() && std::filesystem::is_regular_file(Packed, Error)) {
    LoadPacked(Packed, Budget);
  } else {
    LoadFromFolderOrInternal(Budget);
  }
  // FActive is checked again because an internal load can clear it.
  if (FActive) WarnIfNewer();
}

void TsSkinManager::LoadPacked(const std::wstring& Path, TSkinLoadBudget& Budget) {
  TacSkinConvertor Package;
  // The throw reaches the caller, for example SetSkinName, which restores the previous name.
  if (!LoadPackedSkinFile(Path, Package, Budget)) throw ESkinError(SNotPackedFile);
  if (!Package.Options) {
    // The previous skin stays.
    MessageBoxW(nullptr, WideFromUtf8(InternalFormatErrorText(Utf8FromWide(FSkinName))).c_str(), L"", MB_OK);
    return;
  }
  // The skin path is set only once the package is known to hold options, so a rejected package
  // changes nothing in the store.
  FStore.SetSkinPath(WithTrailingSlash(GetFullSkinDirectory(FSkinDirectory, AppDirectory())));
  LoadPackage(Package, Budget);
}

void TsSkinManager::LoadFromFolderOrInternal(TSkinLoadBudget& Budget) {
  const std::filesystem::path Folder =
      GetFullSkinDirectory(FSkinDirectory, AppDirectory()) + L"\\" + FSkinName + L"\\";
  const std::filesystem::path DescriptionFile = Folder / L"Options.dat";
  // A preview's description is used instead of any file, with the skin's folder as its path.
  if (FPreviewOptions) {
    FStore.SetSkinPath(Folder);
    LoadDescription(&*FPreviewOptions, nullptr, Budget);
    return;
  }
  // An empty name skips the folder. When no bytes are read, the lookup moves on to the internal
  // skins.
  if (const auto Bytes = FSkinName.empty() ? std::nullopt : ReadWholeFile(DescriptionFile, Budget)) {
    FStore.SetSkinPath(Folder);
    const TSkinDescription Description = TSkinDescription::FromBytes(*Bytes, Budget);
    LoadDescription(&Description, nullptr, Budget);
    return;
  }
  LoadInternalSkin(Budget);
}

void TsSkinManager::FallBackToInternalSkin(const std::wstring& Name) {
  // The name is set first so that LoadInternalSkin looks it up. Its error is caught below.
  FSkinName = Name;
  try {
    TSkinLoadBudget Budget;
    LoadInternalSkin(Budget);
  } catch (const std::exception&) {
    // The broken skin was the internal one: its error has been shown.
  }
  // Nothing loaded: the windows go unskinned.
  if (FStore.gd().empty()) FActive = false;
}

void TsSkinManager::LoadInternalSkin(TSkinLoadBudget& Budget) {
  // Internal skins have no folder, so the store's path is cleared.
  FStore.SetSkinPath({});
  std::size_t Index = 0;
  while (Index < InternalSkins.size() && InternalSkins[Index].Name != FSkinName) ++Index;
  // With no match, the first internal skin is used and FSkinName is renamed to it. With no
  // internal skins at all, skinning goes off and nothing is loaded.
  if (Index == InternalSkins.size()) {
    if (InternalSkins.empty()) {
      FActive = false;
      return;
    }
    Index = 0;
    FSkinName = InternalSkins[0].Name;
  }
  const TsStoredSkin& Skin = InternalSkins[Index];
  if (Skin.PackedData.empty()) {
    // A stored skin without data is loaded with neither a description nor a package. What that
    // produces is up to the store.
    LoadDescription(nullptr, nullptr, Budget);
    return;
  }
  TacSkinConvertor Package;
  Package.PackedData = Skin.PackedData;
  // Unlike LoadPacked, which only shows a box, both failures here throw.
  if (!UnpackSkinPackage(Package, Budget)) throw ESkinError(SNotPackedFile);
  if (!Package.Options) throw ESkinError(InternalFormatErrorText(Utf8FromWide(FSkinName)));
  LoadPackage(Package, Budget);
}

void TsSkinManager::LoadPackage(const TacSkinConvertor& Package, TSkinLoadBudget& Budget) {
  // Package.Options is not checked here, so callers must have made sure it is set.
  const TSkinDescription Description = TSkinDescription::FromBytes(*Package.Options, Budget);
  LoadDescription(&Description, &Package, Budget);
}

void TsSkinManager::LoadDescription(const TSkinDescription* Description, const TacSkinConvertor* Package,
                                    TSkinLoadBudget& Budget) {
  // The colour options are handed to the store before every load, so each load uses their current
  // values. FCommonSections is merged in as well.
  FStore.SetHueOffset(FHueOffset);
  FStore.SetSaturation(FSaturation);
  FStore.SetBrightness(FBrightness);
  FStore.LoadSkin(Description, Package, Budget, FCommonSections);
}

void TsSkinManager::WarnIfNewer() {
  // Skins whose version is 12.99 or lower pass with no warning.
  if (FStore.CommonSkinData().Version <= 12.99) return;
  // The box itself is drawn unskinned.
  const TacSkinningRules Rules = SkinningRules;
  // The exclusion applies only while the box is shown, after which the saved rules are put back.
  SkinningRules.Exclude(TacSkinningRule::srStdDialogs);
  WarningBox(SNewerSkinWarning);
  SkinningRules = Rules;
}

// ---- The broadcasts ----

void TsSkinManager::UpdateSkin(bool Repaint) {
  if (!FActive || Loading()) return;
  // The forms are frozen only when repainting. RepaintForms(false) below ends that freeze through
  // EndSkinChange.
  if (Repaint) FreezeForms();
  FStore.SetActive(false);
  // FBroadcasting is true only while windows handle SKC_SKIN_LOADED.
  FBroadcasting = true;
  BroadcastToForms(SkinCommandMessage(SKC_SKIN_LOADED, PackManager(this)), HookedWindows);
  FBroadcasting = false;
  // The store is switched on only after every hooked window has been told about the skin.
  FStore.SetActive(true);
  // The default manager installs the window-creation hook the first time a skin is applied.
  if (IsDefault() && !GlobalHookInstalled()) InstallHook();
  if (Repaint) RepaintForms(false);
}

void TsSkinManager::RepaintForms(bool DoLockForms) {
  const LPARAM Self = PackManager(this);
  if (DoLockForms) FreezeForms();
  // Animations are stopped before the repaint so that none of them draws over the new skin.
  BroadcastToForms(SkinCommandMessage(SKC_STOP_ANIMATIONS, Self), HookedWindows);
  BroadcastToForms(SkinCommandMessage(SKC_REPAINT, Self), HookedWindows);
  // This ends the freeze, fading the forms when animation is allowed. The visible hooked windows
  // are then redrawn along with their frames and children.
  EndSkinChange();
  for (const HWND Window : HookedWindows)
    if (IsWindowVisible(Window))
      RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TsSkinManager::FreezeForms() {
  for (TSkinChangeParticipant* Participant : SkinChangeParticipants()) Participant->FreezeForSkinChange(*this);
}

void TsSkinManager::EndSkinChange() {
  // Fading needs both the EndUpdate flag and the skin-changing effect to be on.
  const bool Animate = FSkinChangeAnimated && AnimEffects.SkinChanging.Active;
  // A form may go while another one fades in.
  const std::vector<TSkinChangeParticipant*> Participants = SkinChangeParticipants();
  // Each participant in the snapshot is checked against the live list, so one removed during
  // another's EndSkinChange is not called.
  for (TSkinChangeParticipant* Participant : Participants)
    if (std::ranges::find(SkinChangeParticipants(), Participant) != SkinChangeParticipants().end())
      Participant->EndSkinChange(*this, Animate);
}

void TsSkinManager::BeginUpdate() { FNoAutoUpdate = true; }

// EndUpdate always asks for a broadcast, and it fires OnAfterChange even when UpdateSkin returns
// early because skinning is off.
void TsSkinManager::EndUpdate(bool Repaint, bool AllowAnimation) {
  FNoAutoUpdate = false;
  // The animation flag is lowered only for this UpdateSkin and is raised again right after.
  FSkinChangeAnimated = AllowAnimation;
  UpdateSkin(Repaint);
  FSkinChangeAnimated = true;
  if (OnAfterChange) OnAfterChange(this);
}

void TsSkinManager::UpdateSkinSection(const std::string& SectionName) {
  // Receivers always get the section name in upper case.
  const std::string Upper = UpperCaseAscii(SectionName);
  BroadcastToForms(SkinCommandMessage(SKC_SECTION_CHANGED, PackChangedSection(Upper)), HookedWindows);
}

// ---- Option changes ----

void TsSkinManager::SetHueOffset(int Value) {
  // Setting the same value causes no reload.
  if (Value == FHueOffset) return;
  FHueOffset = Value;
  ReloadAfterOptionChange();
}

void TsSkinManager::SetSaturation(int Value) {
  if (Value == FSaturation) return;
  FSaturation = Value;
  ReloadAfterOptionChange();
}

void TsSkinManager::SetBrightness(int Value) {
  // The clamp comes before the comparison. Setting 150 when the value is already 100 does nothing.
  Value = std::clamp(Value, -100, 100);
  if (Value == FBrightness) return;
  FBrightness = Value;
  ReloadAfterOptionChange();
}

void TsSkinManager::SetCommonSections(const std::wstring& Value) {
  FCommonSectionsText = WithoutSpaces(Value);
  // The text, with spaces stripped, is parsed once. SetSkinName with the unchanged name then
  // reloads the skin when skinning is active.
  FCommonSections = TSkinDescription(Utf8FromWide(FCommonSectionsText));
  SetSkinName(FSkinName);
}

void TsSkinManager::SetExtendedBorders(bool Value) {
  if (Value == FExtendedBorders) return;
  FExtendedBorders = Value;
  // The shadow templates are updated even when nothing is loaded.
  UpdateShadowTemplates();
  // Without a skin the next load takes the new shadows.
  if (!FActive || FStore.gd().empty()) return;
  // The store's applied state is saved and restored around the reload instead of broadcasting
  // SKC_SKIN_LOADED again.
  const bool WasApplied = SkinActive();
  try {
    LoadNamedSkin();
  } catch (const std::exception& Error) {
    ErrorBox(WideFromUtf8(Error.what()));
  }
  // The same skin again: what the windows resolved from it still holds.
  FStore.SetActive(WasApplied);
  // This repaint freezes the forms itself, because nothing above froze them.
  if (!Loading()) RepaintForms(true);
}

void TsSkinManager::UpdateShadowTemplates() {
  const TsManagerUnit* Unit = ManagerUnit();
  // Extended borders reach the store only when they are asked for and the system has layered
  // windows. Without the start-up unit, the shadow templates are empty.
  FStore.SetExtendedBorders(FExtendedBorders && LayeredWindowsSupported(),
                            Unit ? TsBuiltInShadows{Unit->ShdaTemplate, Unit->ShdiTemplate} : TsBuiltInShadows{});
}

void TsSkinManager::ReloadAfterOptionChange() {
  // While streaming, an option change only stores the value; Loaded performs the load.
  if (!FActive || Loading()) return;
  try {
    LoadNamedSkin();
  } catch (const std::exception& Error) {
    ErrorBox(WideFromUtf8(Error.what()));
  }
  UpdateSkin(true);
  // Under BeginUpdate there is neither an event nor a second repaint here; EndUpdate fires the
  // event.
  if (!FNoAutoUpdate) {
    if (OnAfterChange) OnAfterChange(this);
    // The forms have faded into the reloaded skin already: a second fade would blend the
    // same look over itself and hold the program up for nothing.
    RepaintForms(false);
  }
}

// ---- Scale ----

int TsSkinManager::ScaleInt(int Value, int SysScale) const {
  // A SysScale of -1 means the system font scale read when the manager was created.
  return ::ScaleInt(Value, Options.ScaleMode, SysScale == -1 ? FSysFontScale : SysScale);
}

// ---- The skin list ----

std::wstring TsSkinManager::GetRandomSkin() const {
  // Each source is included only when the filter names it. An empty path stands for no external
  // skins.
  const std::vector<std::wstring> Names =
      ListSkins(SkinsFilter.Contains(TacSkinsFilterItem::sfiInternal) ? InternalSkins : TsStoredSkins{},
                SkinsFilter.Contains(TacSkinsFilterItem::sfiExternal)
                    ? std::filesystem::path(GetFullSkinDirectory(FSkinDirectory, AppDirectory()))
                    : std::filesystem::path{});
  if (Names.empty()) return {};
  // One generator, seeded once per process, is shared by every manager.
  static std::mt19937 Random{std::random_device{}()};
  // The index is uniform over 0 to size - 1. With three names it is 0, 1 or 2.
  return Names[std::uniform_int_distribution<std::size_t>(0, Names.size() - 1)(Random)];
}

void TsSkinManager::RegisterSkinListWindow(HWND Window) {
  // Null windows and windows already in the list are ignored.
  if (Window && std::find(FSkinListWindows.begin(), FSkinListWindows.end(), Window) == FSkinListWindows.end())
    FSkinListWindows.push_back(Window);
}

void TsSkinManager::UnregisterSkinListWindow(HWND Window) { std::erase(FSkinListWindows, Window); }

void TsSkinManager::NotifySkinListWindows() {
  // Posted: the list shows the new skin once the change is over.
  std::erase_if(FSkinListWindows, [](HWND Window) { return !IsWindow(Window); });
  for (const HWND Window : FSkinListWindows)
    PostMessageW(Window, WM_SKINCOMMAND, SkinCommandWParam(SKC_SKIN_LIST_SKIN_CHANGED), 0);
}

// ---- Switching skinning off ----

void TsSkinManager::SetActive(bool Value) {
  if (Value == FActive) return;
  if (!Value) {
    FActive = false;
    RemoveSkin();
    // OnDeactivate is not fired while the manager is being destroyed.
    if (!Destroying() && OnDeactivate) OnDeactivate(this);
  } else {
    FActive = true;
    // Switching skinning on reloads the current name through the full SetSkinName path.
    SetSkinName(FSkinName);
  }
}

void TsSkinManager::RemoveSkin() {
  // While this flag is set, CbtProc does not call OnWindowActivated.
  FSkinRemoving = true;
  UnInstallHook();
  FStore.SetActive(false);
  BroadcastToForms(SkinCommandMessage(SKC_SKIN_REMOVED, PackManager(this)), HookedWindows);
  // The store releases its data only after the windows have been told the skin is gone.
  FStore.ReleaseSkin();
  FEditBrush.Reset();
  // The hot window is sent a mouse-leave, and the timer then stops.
  SetActiveControl(nullptr);
  FActiveGraphControl = nullptr;
  UpdateHotTimer();
  FSkinRemoving = false;
}

// ---- Hot-control tracking ----

void TsSkinManager::SetActiveControl(HWND Window) {
  if (Window == FActiveControl) return;
  if (FActiveControl && FActiveGraphControl) {
    // A graphic control that still has the mouse keeps everything as it is.
    const auto* State = reinterpret_cast<const TSkinState*>(
        SendSkinCommandTo(FActiveGraphControl, SKC_QUERY_SKIN_STATE, 0));
    if (State && State->FMouseAbove) return;
    // The graphic control is told it lost the mouse before the hot window changes.
    SendSkinCommandTo(FActiveGraphControl, SKC_MOUSE_LEAVE, PackManager(this));
    FActiveGraphControl = nullptr;
  }
  const LPARAM Self = PackManager(this);
  const HWND Old = FActiveControl;
  FActiveControl = Window;
  // A hot window that was destroyed is forgotten, not messaged.
  if (Old && IsWindow(Old)) SendSkinCommand(Old, SKC_MOUSE_LEAVE, Self);
  if (Window) SendSkinCommand(Window, SKC_MOUSE_ENTER, Self);
  // The timer runs only while a hot window is set.
  UpdateHotTimer();
}

void TsSkinManager::SetActiveGraphControl(TControl* Control) {
  FActiveGraphControl = Control;
  UpdateHotTimer();
}

void TsSkinManager::UpdateHotTimer() {
  // The timer does not exist before the constructor creates it.
  if (FTimerCheckHot) FTimerCheckHot->SetEnabled(FActiveControl != nullptr);
}

void TsSkinManager::CheckHot() {
  // This runs every 100 ms. With no hot window, it only stops the timer.
  if (!FActiveControl) return UpdateHotTimer();
  if (!IsWindow(FActiveControl)) {
    FActiveControl = nullptr;
    return UpdateHotTimer();
  }
  POINT Cursor{};
  RECT Bounds{};
  GetCursorPos(&Cursor);
  GetWindowRect(FActiveControl, &Bounds);
  // Both the cursor and the window rectangle are in screen coordinates. While the cursor stays
  // inside, nothing changes.
  if (PtInRect(&Bounds, Cursor)) return;
  TControl* Graphic = FActiveGraphControl;
  // The graphic control is cleared first, so SetActiveControl neither queries it nor stops because
  // of it. It then gets its own mouse-leave.
  FActiveGraphControl = nullptr;
  SetActiveControl(nullptr);
  if (Graphic) SendSkinCommandTo(Graphic, SKC_MOUSE_LEAVE, PackControl(Graphic));
}

// ---- The window-creation hook ----

void TsSkinManager::InstallHook() {
  // Only the default manager hooks, and never twice.
  if (!IsDefault() || GlobalHookInstalled()) return;
  HookedWindows.clear();
  // The CBT hook covers only the current thread. When SetWindowsHookExW fails, the pointer is null
  // and GlobalHookInstalled stays false.
  FCbtHook.reset(SetWindowsHookExW(WH_CBT, &CbtProc, nullptr, GetCurrentThreadId()));
}

void TsSkinManager::UnInstallHook() {
  // unique_ptr calls the deleter, and so UnhookWindowsHookEx, only when a hook was set.
  FCbtHook.reset();
  HookedWindows.clear();
}

LRESULT CALLBACK TsSkinManager::CbtProc(int Code, WPARAM WParam, LPARAM LParam) {
  // The other hooks first: one of them may still refuse the activation.
  const LRESULT Result = CallNextHookEx(nullptr, Code, WParam, LParam);
  TsSkinManager* Manager = TheDefaultManager;
  // Only activations are passed on, and only while a skin is not being removed.
  if (Code == HCBT_ACTIVATE && Manager && Manager->OnWindowActivated && !Manager->FSkinRemoving) {
    try {
      Manager->OnWindowActivated(reinterpret_cast<HWND>(WParam));
    } catch (...) {
      // A failing frame must not take the activation with it.
    }
  }
  // The next hooks' result is returned, so a refusal by any of them still stands.
  return Result;
}

// ---- The application-window hook ----

bool TsSkinManager::ApplicationWindowMessage(TMessage& Message) {
  switch (Message.Msg) {
    case WM_THEMECHANGED:
      // Returning true marks a message as taken, as with every case here that returns true.
      return true;
    case WM_SYSCOMMAND:
      // The window system minimises and restores; the manager only notes which it was.
      if ((Message.WParam & 0xFFF0) == SC_MINIMIZE) FShowState = TacShowState::saMinimize;
      else if ((Message.WParam & 0xFFF0) == SC_RESTORE) FShowState = TacShowState::saRestore;
      return false;
    case WM_COPYDATA:
      // Any WM_COPYDATA that is not a skin preview is left to others.
      if (Message.WParam != COPYDATA_SKINPREVIEW) return false;
      TakePreviewBlock(reinterpret_cast<const COPYDATASTRUCT*>(Message.LParam));
      return true;
    case WM_SKINCOMMAND:
      // Only the apply command that TakePreviewBlock posts to this application window is acted on.
      if (SkinCommandCode(Message.WParam) != SKC_APPLY_PREVIEW ||
          !IsOwnSkinCommand(Application ? Application->Handle() : nullptr, Message))
        return false;
      ApplyPreview();
      return true;
    case WM_INVALIDATEFORMS:
      // The component list is copied, so forms that change it while being messaged do not disturb
      // the loop.
      if (Application)
        for (TComponent* Component : std::vector<TComponent*>(Application->Components()))
          if (auto* Form = dynamic_cast<TCustomForm*>(Component); Form && Form->HandleAllocated())
            SendSkinCommand(Form->Handle(), SKC_INVALIDATE, 0);
      return true;
    default:
      return false;
  }
}

// ---- The skin preview channel ----

bool TsSkinManager::TakePreviewBlock(const COPYDATASTRUCT* Data) {
  // A block that arrives while another is being taken is refused.
  if (FTakingPreview) return false;
  FTakingPreview = true;
  // The block comes from another process: its size is checked before any byte is read.
  std::optional<TacSkinData> Block = Data ? ReadPreviewBlock(Data->lpData, Data->cbData) : std::nullopt;
  const bool Taken = Block.has_value();
  if (Taken) {
    FPreviewBuffer = std::move(Block);
    // Loading runs outside the message that delivered the block.
    if (Application) PostMessageW(Application->Handle(), WM_SKINCOMMAND, SkinCommandWParam(SKC_APPLY_PREVIEW), 0);
  }
  FTakingPreview = false;
  return Taken;
}

void TsSkinManager::ApplyPreview() {
  // A missing buffer or a wrong magic value leaves things as they are.
  if (!FPreviewBuffer || FPreviewBuffer->Magic != PreviewMagic) return;
  // The block is moved out and the buffer cleared, so a new block can arrive while this one loads.
  const TacSkinData Block = std::move(*FPreviewBuffer);
  FPreviewBuffer.reset();
  // FPreviewMode stays set afterwards, so later loads keep preferring folders to packages.
  FPreviewMode = true;
  // Under BeginUpdate, SetSkinName loads without broadcasting. EndUpdate(true, false) then
  // broadcasts once, without animation.
  BeginUpdate();
  const std::string& Data = Block.Data;
  FPreviewOptions = TSkinDescription::FromBytes(
      std::span(reinterpret_cast<const std::uint8_t*>(Data.data()), Data.size()));
  FSkinDirectory = AnsiToWide(Block.SkinDir);
  SetSkinName(AnsiToWide(Block.SkinName));
  EndUpdate(true, false);
  // The preview description is dropped so that later loads read the files again.
  FPreviewOptions.reset();
}
