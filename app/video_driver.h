// Which of SDL's display back-ends to ask for first.
#pragma once

// "x11" when the environment names an X display and no Wayland one: SDL would otherwise try
// Wayland first, and the Wayland library prints a line about XDG_RUNTIME_DIR when it finds no
// session. Null (SDL's own order: Wayland, then X11) in every other case. An explicit
// SDL_VIDEO_DRIVER in the environment still wins over this.
const char* preferredVideoDriver(const char* waylandDisplay, const char* x11Display);

// The back-end to ask for on this system, from its environment (app/platform/<platform>.cpp): the
// above on Linux; null (SDL's own choice) where a system has one display back-end.
const char* videoDriverForThisSystem();

// Whether the back-end shows a window's pixels itself (X11 through shared memory, Windows through
// GDI): there the software renderer's finished frame goes straight to the window, not through
// an OpenGL texture, which without a graphics card costs more than drawing the frame did.
bool showsPixelsItself(const char* videoDriver);
