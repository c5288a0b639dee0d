#include "screens/credits.h"

#include "drawing/palette.h"

namespace {
// A line centred where its English line stands.
TextLine creditLine(const DrawContext& draw, float englishX, float y, TextId id, const std::vector<TextField>& fields,
                    SDL_Color colour) {
    const std::string shown = textFor(draw, id, fields);
    const std::string english = fillPattern(textPattern(Language::English, id), fields, Language::English);
    return {centredLikeEnglish(draw, englishX, english, shown), y, shown, colour};
}
}  // namespace

std::vector<TextLine> creditsLines(const DrawContext& draw, float windowWidth, float windowHeight) {
    const float w = windowWidth;
    const float h = windowHeight;
    const SDL_Color line = kTitleViewText;
    // The credits' lines start together, as the English ones do; a translation's start moves
    // with its first line's width.
    const std::vector<TextField> code{{"name", "Mara Quill"}};
    const std::vector<TextField> art{{"name", "Tobin Reyes"}};
    const TextLine first = creditLine(draw, w * 0.5f - 60.0f, h * 0.49f, TextId::CreditsCode, code, line);
    const float x = first.x;
    return {creditLine(draw, w * 0.5f - 40.0f, h * 0.39f, TextId::Credits, {}, kTitleLetters), first,
            {x, h * 0.55f, textFor(draw, TextId::CreditsArt, art), line},
            {x, h * 0.61f, textFor(draw, TextId::CreditsAll), line}};
}
