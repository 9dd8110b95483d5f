// Copies of a skinned form's cached window picture onto the screen and to those who ask for
// it: the four frame strips around the client area, the client part, a print of the window
// with its children (WM_PRINT), and the picture lent to the form's children as their
// background. Win32.
#pragma once

#include <windows.h>

#include "framework/DibSection.h"
#include "skin/frame/FrameMetrics.h"
#include "skin/render/CacheInfo.h"

class TWinControl;

// The frame strips of Picture onto DC (the window's): title band, left, bottom, right.
void CopyFrameStrips(HDC DC, const TDibSection& Picture, const TFrameMetrics& Metrics);
// The client part of Picture onto DC in client coordinates.
void CopyClientPart(HDC DC, const TDibSection& Picture, const TFrameMetrics& Metrics);
// WM_PRINT with Flags onto DC (window coordinates): the frame strips, the client part and the
// form's visible windowed and graphic children, as Flags ask.
void PrintWindowPicture(HDC DC, LPARAM Flags, const TDibSection& Picture, const TFrameMetrics& Metrics,
                        TWinControl& Form);
// Picture lent to a child as its background: painted now into the asker's DC, or handed over
// with the client area's offset inside it.
void LendBackground(BackgroundInfo& Info, const TDibSection& Picture, const TFrameMetrics& Metrics);
