// Which language the words are drawn in: the player's LANGUAGE choice, or where it follows the
// system (the default), the first of the system's preferred languages the game has (on Linux
// and Windows the desktop's setting, in a browser the browser's languages), else English.
#pragma once

#include <SDL3/SDL.h>

#include "base/texts.h"
#include "drawing/draw_context.h"
#include "rules/settings_format.h"

// The first of `locales` (as SDL lists them, most preferred first) the game has a language for;
// English where it has none of them.
Language languageOfLocales(const SDL_Locale* const* locales, int count);

// The system's language, asked of SDL once at start-up.
Language systemLanguage();

// Draws the words in the language `settings` choose from now on; the next frame shows them.
void showChosenLanguage(DrawContext& draw, const Settings& settings);
