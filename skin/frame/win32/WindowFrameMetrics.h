// FrameMetricsOf: a window's frame metrics as the system has them now. Win32.
#pragma once

#include <windows.h>

#include "skin/frame/FrameMetrics.h"

// Read once per message; a null or gone window gives empty metrics.
TFrameMetrics FrameMetricsOf(HWND Window);
