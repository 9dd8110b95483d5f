#include "skin/frame/CaptionButtonStates.h"

#include "skin/frame/FrameHitCode.h"

int TCaptionButtonStates::ShownButtonOfCode(int Code) const {
  const int Kind = CaptionButtonOfCode(Code);
  return Kind >= 0 && FShown[static_cast<std::size_t>(Kind)] ? Kind : -1;
}

void TCaptionButtonStates::Set(int Kind, int State, TCaptionButtonChanges& Changes) {
  int& Shown = FStates[static_cast<std::size_t>(Kind)];
  if (Shown == State) return;
  Shown = State;
  Changes.Kinds |= static_cast<std::uint8_t>(1u << Kind);
}

void TCaptionButtonStates::LeaveCurrent(TCaptionButtonChanges& Changes) {
  if (const int Old = ShownButtonOfCode(FCurrent); Old >= 0) Set(Old, 0, Changes);
}

TCaptionButtonChanges TCaptionButtonStates::Hover(int Code) {
  TCaptionButtonChanges Changes;
  if (Code == FCurrent) return Changes;
  LeaveCurrent(Changes);
  FCurrent = Code;
  if (const int Hot = ShownButtonOfCode(Code); Hot >= 0 && FPressed < 0) Set(Hot, 1, Changes);
  return Changes;
}

TCaptionButtonChanges TCaptionButtonStates::Press(int Code, bool Enabled) {
  TCaptionButtonChanges Changes;
  if (Code != FCurrent) LeaveCurrent(Changes);
  const int Kind = ShownButtonOfCode(Code);
  if (Kind < 0 || !Enabled) {
    FCurrent = 0;
    return Changes;
  }
  FCurrent = Code;
  FPressed = Kind;
  Set(Kind, 2, Changes);
  return Changes;
}

TCaptionButtonStates::TRelease TCaptionButtonStates::Release(int Code) {
  TRelease Result;
  // The mouse may have moved on to another button meanwhile: that one's command does not run.
  if (FPressed >= 0 && Code == FCurrent && ShownButtonOfCode(Code) == FPressed) Result.Released = FPressed;
  Result.Changes = Cancel();
  return Result;
}

TCaptionButtonChanges TCaptionButtonStates::Cancel() {
  FPressed = -1;
  return Hover(0);
}

TCaptionButtonChanges TCaptionButtonStates::Leave() {
  const TCaptionButtonChanges Changes = Hover(0);
  FCurrent = -1;
  FPressed = -1;
  return Changes;
}

void TCaptionButtonStates::Reset() {
  FStates = {};
  FCurrent = 0;
  FPressed = -1;
}
