// The window region of a skinned form: the shape its frame's border masks cut (see-through
// corners left out), or, while a border window carries the frame, the client area alone.
// Win32.
#pragma once

#include <windows.h>

#include "skin/frame/FrameMetrics.h"
#include "skin/store/sSkinStore.h"

// The form's region from the form's and the title's border masks of Skin.
void SetFrameRegion(HWND Window, const TFrameMetrics& Metrics, const TsSkinStore& Skin, int FormBorderIndex,
                    int TitleSkinIndex);
// The form shows only its client area.
void SetClientRegion(HWND Window, const TFrameMetrics& Metrics);
