#include "screens/options_view.h"

namespace {
// The column: wide enough for the longest label a choice shows, its rows a little closer than
// the main menu's, so that four of them stand between the heading and BACK at the least height.
constexpr float kColumnWidth = 340.0f;
constexpr float kRowHeight = 40.0f;
constexpr float kRowStep = 46.0f;
constexpr float kTop = 0.34f;  // of the window's height; BACK stands at 0.76
}  // namespace

static_assert(std::size(kOptionRows) <= kOptionRowsRoom, "the column holds four choices at the least height");

std::string uiSizeLabel(const DrawContext& draw, const Settings& settings) {
    return textFor(draw, TextId::UiSizeLine, {{"size", {}, uiSizeName(settings.uiSize).label}});
}

void nextUiSizeChoice(Settings& settings) { settings.uiSize = nextUiSize(settings.uiSize); }

std::string awayEarningsLabel(const DrawContext& draw, const Settings& settings) {
    return textFor(draw, settings.awayEarnings ? TextId::AwayEarningsOn : TextId::AwayEarningsOff);
}

void toggleAwayEarnings(Settings& settings) {
    settings.awayEarnings = !settings.awayEarnings;
    settings.awayChosen = true;  // written from now on, off as well as on
}

std::string holdToThrowLabel(const DrawContext& draw, const Settings& settings) {
    return textFor(draw, settings.holdToThrow ? TextId::HoldToThrowOn : TextId::HoldToThrowOff);
}

void nextHoldToThrowChoice(Settings& settings) { settings.holdToThrow = !settings.holdToThrow; }

std::string languageLabel(const DrawContext& draw, const Settings& settings) {
    if (!settings.language) {
        return textFor(draw, TextId::LanguageAuto);
    }
    return textFor(draw, TextId::LanguageLine, {{"language", languageName(*settings.language).ownName}});
}

void nextLanguage(Settings& settings) { settings.language = nextLanguageChoice(settings.language); }

std::vector<Button> optionButtons(const DrawContext& draw, float windowWidth, float windowHeight,
                                  const Settings& settings) {
    std::vector<Button> buttons;
    const float x = windowWidth * 0.5f - kColumnWidth * 0.5f;
    for (std::size_t i = 0; i < std::size(kOptionRows); ++i) {
        const float y = windowHeight * kTop + kRowStep * static_cast<float>(i);
        buttons.push_back(Button{SDL_FRect{x, y, kColumnWidth, kRowHeight}, kOptionRows[i].label(draw, settings)});
    }
    return buttons;
}

std::vector<TextLine> optionsLines(const DrawContext& draw, float windowWidth, float windowHeight) {
    const std::string heading = textFor(draw, TextId::Options);
    const float x =
        centredLikeEnglish(draw, windowWidth * 0.5f - 45.0f, words(TextId::Options, Language::English), heading);
    return {{x, windowHeight * 0.25f, heading, SDL_Color{255, 239, 185, 255}}};
}
