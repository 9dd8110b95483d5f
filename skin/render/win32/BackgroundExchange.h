// The background exchange between a skinned control and its parent: the child's question
// (SKC_QUERY_BG_INFO with a BackgroundInfo), the parent's answer, and what is assumed of a
// parent that does not answer. Win32.
#pragma once
#include <windows.h>

#include "framework/Message.h"
#include "skin/render/CacheInfo.h"
#include "skin/store/win32/SkinCommands.h"

class TWinControl;
class TsCommonData;

// SKC_QUERY_BG_INFO: the asker's record, which the parent answers in.
inline LPARAM PackBackgroundQuery(BackgroundInfo& Info) { return PackSkinCommandPointer(&Info); }
inline BackgroundInfo* BackgroundQueryOf(const TMessage& Message) {
  return SkinCommandPointerOf<BackgroundInfo>(Message);
}
// SKC_PAINT_OUTER_EFFECT: the container's picture that the child paints its outer effect onto.
inline LPARAM PackOuterEffectTarget(const BackgroundInfo& Info) { return PackSkinCommandPointer(&Info); }
inline const BackgroundInfo* OuterEffectTargetOf(const TMessage& Message) {
  return SkinCommandPointerOf<const BackgroundInfo>(Message);
}

// Asks Parent for its background into Info (Kind, PaintNow and ColorFrame are reset first).
// An unskinned parent is made to paint itself into Info.TargetDC with PaintNow, and is taken
// as its reported colour (or its own colour) without. Always true.
bool AskParentBackground(BackgroundInfo& Info, TWinControl* Parent, bool PaintNow);
// The same for a parent window. False when the window did not answer and Info was filled in
// here (with PaintNow: painted by the window; without: the manager's global colour, or the
// button face colour without a manager).
bool AskParentBackground(BackgroundInfo& Info, HWND Parent, bool PaintNow);

// The painters' view of an answer, system colours resolved.
TCacheInfo BackgroundToCacheInfo(const BackgroundInfo& Info);

// The colour seen through SkinData's control in State (0 normal, above 0 hot); its own
// colour when it is not skinned. RGB.
TColor ControlColorOf(const TsCommonData& SkinData, int State);

// The parent's side: fills Info with SkinData's picture or colour for a child asking in State
// (0 normal, 1 hot), painting into Info.TargetDC when the child asks for PaintNow.
void AnswerBackgroundQuery(TsCommonData& SkinData, BackgroundInfo& Info, int State);
