// Dragging the caption of a maximised form that has a border window: the form is restored
// only once the cursor has really moved, and comes back under the cursor so that the drag
// goes on from its title. Portable.
#pragma once

#include "gfx/Geometry.h"

// How far the cursor must move (more than this, on either axis) before the form restores.
constexpr int DragRestoreThreshold = 5;

// Whether the cursor at Cursor has left the press at Pressed far enough to restore.
bool DragRestoreStarts(TPoint Pressed, TPoint Cursor);

// Where the restored window of RestoredWidth goes: centred horizontally on the cursor with
// its top 8 pixels above it; when the cursor is within the top 24 pixels of the work area
// (whose top is AreaTop, 0 for the primary screen) the top is 8 pixels above the area.
TPoint DragRestoreTopLeft(TPoint Cursor, int RestoredWidth, int AreaTop);

// While the form is moved, the rows of its border window above the monitor's work area
// (whose top is AreaTop) are cut away, so the shadow never lies over a task bar at the top:
// the first row kept, in the border window, for a window whose top is WindowTop.
int MinTopCoord(int AreaTop, int WindowTop);
