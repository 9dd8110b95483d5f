// The border window's layout for a skinned form (extended borders): what its geometry and its
// hit test are computed from, and where its title elements stand — all from the form's frame
// metrics and the skin. Portable.
#pragma once

#include <array>

#include "skin/frame/BorderGeometry.h"
#include "skin/frame/BorderGeometryHitTest.h"
#include "skin/frame/FrameItems.h"
#include "skin/frame/FrameMetrics.h"
#include "skin/store/sSkinStore.h"

// The geometry input of a form measured as Metrics under Skin.
TBorderGeometryInput BorderGeometryInputOf(const TFrameMetrics& Metrics, const TsSkinStore& Skin);

// The title elements in the border window's picture: the frame without the shadow laid out as
// a form of its own, then moved into the picture and centred on the geometry's line.
TFrameItems BorderTitleItems(const TFrameForm& Form, const TBorderGeometry& Geometry,
                             const TFrameSkinValues& Skin);

// The hit-test input of the border window at Geometry, its title elements laid out as Items
// and its buttons as Looks; Buttons holds the shown buttons the input refers to.
using TBorderButtons = std::array<TBorderButton, CaptionButtonKindCount>;
TBorderHitInput BorderHitInputOf(const TBorderGeometry& Geometry, const TFrameMetrics& Metrics,
                                 const TsSkinStore& Skin, const TFrameItems& Items,
                                 const TCaptionButtonLooks& Looks, TBorderButtons& Buttons);
