// A key held down: the system sends its press again and again. The arrows and Tab repeat what
// their press did (the focus or the aim moves on), and so does F11 (the full screen follows the
// system's repeats); every other key's repeat means nothing, so a held key never falls through
// to another meaning once its press changed the screen (a held Return that opened CREDITS must
// not go back and then start play).
#pragma once

#include <SDL3/SDL.h>

// True for a repeat of a key whose press does not repeat: the screens drop it unread.
bool repeatMeansNothing(const SDL_Event& event);
