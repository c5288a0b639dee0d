#include "app/window_size.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kMostOfTheDesktop = 0.9f;  // room for the task bar, the title bar and a margin
}

WindowSize openingWindowSize(float contentScale, int usableW, int usableH) {
    float scale = std::isfinite(contentScale) && contentScale > 0.0f ? contentScale : 1.0f;
    if (usableW > 0 && usableH > 0) {
        const float fits =
            std::min(kMostOfTheDesktop * static_cast<float>(usableW) / static_cast<float>(kLaidOutFor.w),
                     kMostOfTheDesktop * static_cast<float>(usableH) / static_cast<float>(kLaidOutFor.h));
        scale = std::min(scale, fits);
    }
    scale = std::max(scale, 1.0f);
    return {static_cast<int>(std::lround(static_cast<float>(kLaidOutFor.w) * scale)),
            static_cast<int>(std::lround(static_cast<float>(kLaidOutFor.h) * scale))};
}

float drawScaleFor(float displayScale, int pixelW, int pixelH, int leastW, int leastH) {
    float scale = std::isfinite(displayScale) && displayScale > 0.0f ? displayScale : 1.0f;
    if (pixelW > 0 && pixelH > 0 && leastW > 0 && leastH > 0) {  // a minimised window keeps its scale
        scale = std::min({scale, static_cast<float>(pixelW) / static_cast<float>(leastW),
                          static_cast<float>(pixelH) / static_cast<float>(leastH)});
    }
    return scale;
}

WindowSize minimumWindowSize(float unitsPerLayoutUnit, int usableW, int usableH, int leastW, int leastH) {
    const float units = std::isfinite(unitsPerLayoutUnit) && unitsPerLayoutUnit > 0.0f ? unitsPerLayoutUnit : 1.0f;
    WindowSize least{static_cast<int>(std::ceil(static_cast<float>(leastW) * units)),
                     static_cast<int>(std::ceil(static_cast<float>(leastH) * units))};
    if (usableW > 0 && usableH > 0) {
        // Never below the least layout at one window unit a unit, though: that much the window
        // always keeps, as it did before displays were scaled.
        least.w =
            std::max(leastW, std::min(least.w, static_cast<int>(kMostOfTheDesktop * static_cast<float>(usableW))));
        least.h =
            std::max(leastH, std::min(least.h, static_cast<int>(kMostOfTheDesktop * static_cast<float>(usableH))));
    }
    return least;
}
