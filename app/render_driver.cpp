#include "app/render_driver.h"

#include <SDL3/SDL.h>

#include <string_view>

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        if (SDL_strncasecmp(text.data() + at, part.data(), part.size()) == 0) {
            return true;
        }
    }
    return false;
}

// What the OpenGL renderer's context draws with, as the driver names itself; "" when unknown.
std::string_view openGlRendererOf(SDL_Renderer* renderer) {
    const char* name = SDL_GetRendererName(renderer);
    if (name == nullptr || (SDL_strcmp(name, "opengl") != 0 && SDL_strcmp(name, "opengles2") != 0)) {
        return "";
    }
    // The renderer's context is the current one once the renderer exists.
    const auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    // Mesa's llvmpipe, softpipe and swrast ("Software Rasterizer"), also as Wine passes them on,
    // and Windows' own OpenGL without a driver ("GDI Generic"); as browsers name what renders
    // WebGL, SwiftShader, ANGLE's software back-end and Windows' WARP ("Basic Render Driver").
    for (const std::string_view name :
         {"llvmpipe", "softpipe", "swrast", "software", "gdi generic", "swiftshader", "basic render driver"}) {
        if (containsIgnoringCase(glRenderer, name)) {
            return true;
        }
    }
    return false;
}

SDL_Renderer* makeRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, rendererForThisSystem());
    if (renderer == nullptr || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
        return renderer;  // the player's choice stands
    }
    if (!isSoftwareRasteriser(openGlRendererOf(renderer))) {
        return renderer;
    }
    // Without a graphics card, OpenGL is a rasteriser on the processor, slower than SDL's own
    // software renderer at the same picture.
    SDL_DestroyRenderer(renderer);
    if (SDL_Renderer* software = SDL_CreateRenderer(window, SDL_SOFTWARE_RENDERER)) {
        return software;
    }
    return SDL_CreateRenderer(window, rendererForThisSystem());
}

const char* rendererForWebGl(std::string_view unmaskedRenderer) {
    return unmaskedRenderer.empty() || isSoftwareRasteriser(unmaskedRenderer) ? SDL_SOFTWARE_RENDERER : "opengles2";
}
