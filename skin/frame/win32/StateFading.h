// The fading engine of skinned controls: a state change (enter, leave, press, release) fades
// from the old picture to the new one on the control's fade timer, raising or lowering its
// glow with it. The arithmetic is StateFade.h's; here the pictures are made, blended and
// put on screen, and the glow follows. Win32, main thread only.
#pragma once

#include "skin/frame/win32/acThdTimer.h"
#include "skin/render/win32/sCommonData.h"

// The control's fade timer, made with Glow 255 (unless KeepGlow) on its first fade; the
// iteration a fade starts from.
int NeedAnimTimer(TsCommonData& Data, bool KeepGlow);
// A fade of the control is running: its timer is enabled.
bool FadeRunning(const TsCommonData& Data);
// The state the control's running fade heads for; -1 when none runs.
int FadeTarget(const TsCommonData& Data);
// What the control's fade shows on screen now; null when no fade is running.
const TBitmap32* FadePicture(const TsCommonData& Data);

// Fades the control to NewState with Step (StateFadeStep), showing its glow at alpha 0 first
// when ShowGlow. Without Allowed (or with animation off, no picture yet, or the picture out
// of date) the control repaints in its new state at once and its glow is shown whole or
// hidden as the mouse is over it or not.
void StartStateFade(TsCommonData& Data, int NewState, TacAnimProc Step, bool ShowGlow, bool HalfSpeed, bool Allowed);
// One step of the picture-and-glow fade.
bool StateFadeStep(TsCommonData& Data, int Iteration);
// One step of a fade of the glow alone.
bool GlowFadeStep(TsCommonData& Data, int Iteration);
// A running fade of the control takes its next step at once, as on a tick of its timer.
void StepFadeNow(TsCommonData& Data);
// Stops the control's fade and frees its pictures; the timer stays for the next fade.
void StopFade(TsCommonData& Data);
// The control, under the mouse, shows its glow around the visible part of its window (when
// its section has one); with Animate, and animation allowed, the glow fades in alone.
// Without the mouse above it its glow goes.
void ShowControlGlow(TsCommonData& Data, bool Animate);
// Hides the control's glow and stops its fade: with Animated (and animation allowed, and no
// fade of its look running) the glow fades out alone first.
void HideGlow(TsCommonData& Data, bool Animated);

// The routines above that a skinned control hands its skin data.
extern const TControlEffects ControlEffects;
