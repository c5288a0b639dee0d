#include "app/farewell.h"

#include <emscripten.h>

#include <string>

#include "drawing/text.h"

namespace {

// SDL empties the canvas when it closes the window; the farewell stays as the canvas's own
// background, which the page keeps at its size. Taken in the frame it was drawn, while the
// canvas still holds the picture (a WebGL canvas lets it go once the frame is shown).
EM_JS(void, keepPictureOnCanvas, (), {
    const canvas = Module.canvas;
    canvas.style.background = 'url(' + canvas.toDataURL() + ') center / 100% 100% no-repeat';
});

}  // namespace

void showFarewell(DrawContext& draw, int windowWidth, int windowHeight) {
    SDL_SetRenderDrawColor(draw.renderer, 255, 255, 255, 255);
    SDL_RenderClear(draw.renderer);
    const std::string lines[] = {"Thanks for playing Pulpsling!", "You can close this tab now."};
    float y = static_cast<float>(windowHeight) / 2.0f - 30.0f;
    for (const std::string& line : lines) {
        const SDL_FPoint size = measureText(draw, line);
        drawText(draw, (static_cast<float>(windowWidth) - size.x) / 2.0f, y, line, SDL_Color{210, 55, 85, 255});
        y += size.y + 12.0f;
    }
    SDL_RenderPresent(draw.renderer);
    keepPictureOnCanvas();
}
