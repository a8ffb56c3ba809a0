// RectMask2D: clips the drawing of its object's descendants to its own rect (scroll views,
// cropped portraits). Clips nest by intersection. It clips drawing only, never touches.
#pragma once
#include "platform/Component.h"

namespace platform {

class RectMask2D : public Component {};

}  // namespace platform
