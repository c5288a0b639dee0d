/*
 * Picks a language from the system's ordered locale list, with English as the fallback, and lets
 * the player's stored choice override it. showChosenLanguage reads draw.systemLanguage, so that
 * has to be set beforehand.
 */
#include "screens/language_choice.h"

Language languageOfLocales(const SDL_Locale* const* locales, int count) {
    // A null list, which SDL returns on failure, skips the loop and gives English.
    for (int i = 0; locales != nullptr && i < count; ++i) {
        Language found = Language::English;
        const SDL_Locale* locale = locales[i];
        if (locale != nullptr && locale->language != nullptr &&
            languageOfLocale(locale->language, locale->country != nullptr ? locale->country : "", found)) {
            return found;
        }
    }
    return Language::English;
}

Language systemLanguage() {
    int count = 0;
    SDL_Locale** locales = SDL_GetPreferredLocales(&count);
    const Language language = languageOfLocales(locales, count);
    // This one call frees the whole list with its strings, so the language is worked out before
    // it.
    SDL_free(locales);
    return language;
}

void showChosenLanguage(DrawContext& draw, const Settings& settings) {
    draw.language = settings.language.value_or(draw.systemLanguage);
}
