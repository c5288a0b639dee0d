// Pulpsling: throw tomatoes at Yorl. Everything happens in the game library; main only starts it.
#include <SDL3/SDL_main.h>

#include "app/startup.h"

int main(int, char**) { return runPulpsling(); }
