#include "app/ui_scale.h"

#include <algorithm>

#include "app/window_size.h"

namespace {
constexpr int kRoomForThePixelGrid = 1;  // layout units
}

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
    // Held to a unit more than the least layout: letters rasterised at a scale between whole ones
    // land up to a pixel off where they land at 1, and at the least width the widest line of the
    // HUD ends where the speaker begins.
    return std::max(normal, drawScaleFor(wanted, pixelW, pixelH, leastW + kRoomForThePixelGrid,
                                         leastH + kRoomForThePixelGrid));
}
