// Which OpenGL drivers draw on the processor: there the game draws with SDL's software renderer.
#include <gtest/gtest.h>

#include "app/render_driver.h"

TEST(RenderDriver, SoftwareRasterisersAreKnownByTheNamesTheyGive) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"GDI Generic", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
    }
}
