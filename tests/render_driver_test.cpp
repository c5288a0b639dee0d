// Which OpenGL drivers draw on the processor: there the game draws with SDL's software renderer.
#include <gtest/gtest.h>

#include "app/render_driver.h"

// The driver's name is all there is to go by, so the table sets software names beside similar ones
// from real cards, first as desktop drivers give them, then as browsers wrap them.
TEST(RenderDriver, SoftwareRasterisersAreKnownByTheNamesTheyGive) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // Single words mislead: "LLVM" stands in llvmpipe and in the Radeon line, "Mesa" in swrast and
    // in the Intel line, and ANGLE wraps both kinds.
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
        // As browsers name what renders WebGL (the unmasked renderer).
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
        {"Google SwiftShader", true},
        {"ANGLE (Mesa, llvmpipe (LLVM 15.0.6, 256 bits), OpenGL 4.5)", true},
        {"ANGLE (Microsoft, Microsoft Basic Render Driver Direct3D11 vs_5_0 ps_5_0, D3D11)", true},
        {"ANGLE (Intel, Mesa Intel(R) UHD Graphics 620 (KBL GT2), OpenGL 4.6)", false},
        {"ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 Direct3D11 vs_5_0 ps_5_0, D3D11)", false},
        {"Apple GPU", false},
        {"Adreno (TM) 640", false},
        {"Mali-G78 MC20", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
    }
}

// The result is the name of an SDL render driver.
TEST(RenderDriver, APageDrawsWithWebGlOnlyOnAGraphicsCard) {
    EXPECT_STREQ(rendererForWebGl("ANGLE (Apple, ANGLE Metal Renderer: Apple M1, Unspecified Version)"), "opengles2");
    EXPECT_STREQ(rendererForWebGl("Adreno (TM) 640"), "opengles2");
    EXPECT_STREQ(rendererForWebGl("ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)"),
                 SDL_SOFTWARE_RENDERER);
    // An empty name is not a software rasteriser in the table above, yet here it has to choose the
    // software renderer, so it needs a case of its own.
    EXPECT_STREQ(rendererForWebGl(""), SDL_SOFTWARE_RENDERER) << "no WebGL, or a browser that will not say";
}
