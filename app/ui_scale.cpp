#include "app/ui_scale.h"

#include <algorithm>

#include "app/window_size.h"

namespace {
// The least layout is measured with the interface font at 18 pixels; at other sizes each
// letter's advance rounds to whole pixels another way, and the HUD's longest line (25 letters)
// comes out up to 2.4 units longer or shorter, its letters 0.6 taller or shorter
// (tests/minimum_size_test.cpp measures every size drawn). A larger UI keeps this much more room.
constexpr int kRoomAcross = 3;  // layout units
constexpr int kRoomDown = 1;
}  // namespace

float uiScaleFor(UiSize size, float displayScale, int pixelW, int pixelH, int leastW, int leastH) {
    const float normal = drawScaleFor(displayScale, pixelW, pixelH, leastW, leastH);
    if (pixelW <= 0 || pixelH <= 0) {
        return normal;  // minimised: nothing to fill; the next size that shows is measured again
    }
    float wanted = normal;
    switch (size) {
        case UiSize::Normal:
            return normal;
        case UiSize::Large:
            wanted = normal * kLargeUiFactor;
            break;
        case UiSize::Fit:
            wanted = std::min(static_cast<float>(pixelW) / static_cast<float>(kLaidOutFor.w),
                              static_cast<float>(pixelH) / static_cast<float>(kLaidOutFor.h));
            break;
    }
    return std::max(normal, drawScaleFor(wanted, pixelW, pixelH, leastW + kRoomAcross, leastH + kRoomDown));
}
