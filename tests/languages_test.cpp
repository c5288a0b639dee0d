// The tables of texts and the languages: the English table is the game's own wording, every
// language has every text with the same fields, every letter of every table is in an embedded
// face, the system's locales pick the language, the settings file keeps the choice, and the
// title, the shop and a notice draw in German, Russian and Chinese while the streams stay English.
#include <gtest/gtest.h>

#include <SDL3_ttf/SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

#include "assets/embedded_assets.h"
#include "base/shown_numbers.h"
#include "screens/language_choice.h"
#include "screens/options_view.h"
#include "screens/play_layout.h"
#include "screens/play_screen.h"
#include "screens/record_view.h"
#include "storage/settings_file.h"
#include "tests/captured_stream.h"
#include "tests/file_helpers.h"
#include "tests/title_fixture.h"

namespace {

// The code points of `text`, read as UTF-8.
std::vector<Uint32> codePoints(std::string_view text) {
    std::vector<Uint32> points;
    const char* at = text.data();
    std::size_t left = text.size();
    // SDL_StepUTF8 moves `at` forward and lowers `left` by the bytes it read, so the loop ends
    // exactly at the end of the view. The length is passed because a string_view need not end in a
    // null. Bytes that are not valid UTF-8 come back as U+FFFD instead of stopping the loop.
    while (left > 0) {
        points.push_back(SDL_StepUTF8(&at, &left));
    }
    return points;
}

// The texts whose words the player reads exactly as quoted, field by field.
struct EnglishRow {
    TextId id;
    const char* text;
};
// The patterns are listed before any filling, so a field such as {points} is part of the wording
// and renaming it fails here too. The table is a selection: texts such as ImportBadValues are not
// in it, and their English is checked where they are filled in.
const EnglishRow kEnglishWording[] = {
    {TextId::Play, "PLAY"},
    {TextId::Customization, "CUSTOMIZATION"},
    {TextId::Credits, "CREDITS"},
    {TextId::Quit, "QUIT"},
    {TextId::FullscreenOn, "FULLSCREEN: ON"},
    {TextId::FullscreenOff, "FULLSCREEN: OFF"},
    {TextId::Tagline, "Click Yorl, feed him tomatoes!"},
    {TextId::Back, "BACK"},
    {TextId::TomatoPointsLine, "TOMATO POINTS: {points}"},
    {TextId::SoundOn, "SOUND: ON"},
    {TextId::SoundOff, "SOUND: OFF"},
    {TextId::VolumeLine, "VOLUME: {level}"},
    {TextId::CreditsCode, "Code: {name}"},
    {TextId::CreditsArt, "Art: {name}"},
    {TextId::CreditsAll, "All: The Pulpsling Crew"},
    {TextId::Paused, "PAUSED"},
    {TextId::Resume, "RESUME"},
    {TextId::MainMenu, "MAIN MENU"},
    {TextId::Save, "SAVE"},
    {TextId::Saves, "SAVES"},
    {TextId::Close, "CLOSE"},
    {TextId::Menu, "MENU"},
    {TextId::Shop, "SHOP"},
    {TextId::CloseShop, "CLOSE SHOP"},
    {TextId::HudHelpers, "HELPERS: {count}"},
    {TextId::HudSaveSlot, "SAVE SLOT: {slot}"},
    {TextId::ChooseSaveSlot, "CHOOSE SAVE SLOT"},
    {TextId::SlotsFooter, "* = selected   + = saved"},
    {TextId::SlotLabel, "SLOT {slot}"},
    {TextId::NewSave, "NEW SAVE"},
    {TextId::TomatoShop, "TOMATO SHOP"},
    {TextId::ShopFooter, "Helpers, Yorl and tomatoes have separate skins!"},
    {TextId::ShopPoints, "Points: {points}"},
    {TextId::HireKid, "HIRE KID - {price}"},
    {TextId::MoreKids, "MORE KIDS - {price}"},
    {TextId::SpeedUp, "SPEED UP - {price}"},
    {TextId::PriceMax, "MAX"},
    {TextId::LookEquipped, "{look} - EQUIPPED"},
    {TextId::LookFree, "{look} - FREE"},
    {TextId::LookPrice, "{look} - {price} TP"},
    {TextId::LookOwned, "{look} - OWNED"},
    {TextId::WitchYorl, "WITCH YORL"},
    {TextId::SkeletonYorl, "SKELETON YORL"},
    {TextId::PumpkinTomato, "PUMPKIN TOMATO"},
    {TextId::DinoHelper, "DINO HELPER"},
    {TextId::RobotHelper, "ROBOT HELPER"},
    {TextId::FullscreenSaidOn, "Fullscreen: ON"},
    {TextId::FullscreenSaidOff, "Fullscreen: OFF"},
    {TextId::SavedSlot, "Saved slot {slot}!"},
    {TextId::SelectedSaveSlot, "Selected save slot {slot}!"},
    {TextId::CreatedNewSave, "Created new save in slot {slot}!"},
    {TextId::AllSlotsOccupied, "All 9 save slots are occupied!"},
    {TextId::CustomizationSaved, "Customization saved!"},
    {TextId::LookUnlocked, "{look} unlocked!"},
    {TextId::LookEquippedSaid, "{look} equipped!"},
    {TextId::LookSpritesMissing, "{look} sprites are missing!"},
    {TextId::FirstKidHired, "You hired your first kid!"},
    {TextId::HelperHired, "Helper hired! Total: {count}"},
    {TextId::SpeedUpgraded, "Throwing speed upgraded!"},
    {TextId::Loaded, "Save loaded! Points: {points}, helpers: {helpers}, speed upgrades: {speed}"},
    {TextId::NotSavingOtherCopy, "Progress is not being saved: another copy of the game is using {path}"},
};

}  // namespace

TEST(Texts, TheEnglishTableIsTheGamesOwnWording) {
    for (const EnglishRow& row : kEnglishWording) {
        // Compares the characters, not the addresses, of the two C strings.
        EXPECT_STREQ(textPattern(Language::English, row.id), row.text);
    }
    // Filled in by name, the lines read as the streams have always carried them.
    EXPECT_EQ(words(Message{TextId::Loaded, {{"points", "12"}, {"helpers", "1"}, {"speed", "0"}}}, Language::English),
              "Save loaded! Points: 12, helpers: 1, speed upgrades: 0");
    // A field's second member is words to show as they are; here it is empty and the third names
    // another text, looked up in the language of the line. WitchYorlSaid gives "Witch Yorl" for
    // use inside a sentence, while WitchYorl is the shop's "WITCH YORL".
    EXPECT_EQ(words(Message{TextId::LookUnlocked, {{"look", {}, TextId::WitchYorlSaid}}}, Language::English),
              "Witch Yorl unlocked!");
}

TEST(Texts, EveryLanguageHasEveryTextWithTheEnglishFields) {
    for (const LanguageName& language : kLanguages) {
        // Ids are walked as plain numbers from 1, leaving out the value 0. This needs the values
        // of TextId to run without a gap up to kTextCount, as each one looked up must have a text.
        for (std::size_t i = 1; i < kTextCount; ++i) {
            const auto id = static_cast<TextId>(i);
            const std::string_view text = textPattern(language.language, id);
            EXPECT_FALSE(text.empty()) << language.code << ", text " << i;
            std::vector<std::string_view> fields = patternFields(text);
            std::vector<std::string_view> english = patternFields(textPattern(Language::English, id));
            // A translation may put its fields in another order, so both lists are sorted before
            // they are compared. Sorting drops nothing: a field listed twice in one language and
            // once in English still fails.
            std::ranges::sort(fields);
            std::ranges::sort(english);
            EXPECT_EQ(fields, english) << language.code << ": " << text;
        }
    }
}

TEST(Texts, FieldsAreFilledByNameWhereverTheyStand) {
    // Two kinds of field side by side: "what" is a text of the game, put into words in the
    // language of the line, while "price" and "more" are the same characters in every language.
    const std::vector<TextField> fields{{"what", {}, TextId::AKid}, {"price", "25"}, {"more", "15"}};
    EXPECT_EQ(fillPattern("{what} costs {price} TP; you need {more} more.", fields, Language::English),
              "A kid costs 25 TP; you need 15 more.");
    // The fields stand in the reverse order of the line above and still find their places, and
    // {what} turns from "A kid" into "Ein Kind" because the language passed in is German.
    EXPECT_EQ(fillPattern("{more} more for {what} ({price})", fields, Language::German), "15 more for Ein Kind (25)");
    // A name with no field and a brace that never closes both stay in the text, so a mistake in a
    // pattern shows on screen instead of swallowing the words after it.
    EXPECT_EQ(fillPattern("{unknown} and {", fields, Language::English), "{unknown} and {") << "left as it is";
    EXPECT_EQ(words(Message{TextId::None, {}, "No space left on device"}, Language::Russian), "No space left on device")
        << "a system's words shown as they are";
}

// A message inside a field, and a list of them, each with fields of its own: two items may
// name the same field ({what}) with different words, and an item's field never takes the
// outer line's of the same name.
TEST(Texts, MessagesInAFieldKeepTheirOwnFieldsAndAListIsJoinedAsTheLanguageJoinsIt) {
    // Both items have a field called "what": the first must read "points" from RepairPoints and
    // the second "kids" from RepairKids. If an item's fields were merged into the outer line's,
    // one of them would take the other's word.
    const Message twoRepairs{
        TextId::ImportBadValues,
        {{"name", "save.dat"},
         listField("repairs", {Message{TextId::RepairBelowZero, {{"what", {}, TextId::RepairPoints}}},
                               Message{TextId::RepairAboveMost, {{"what", {}, TextId::RepairKids}, {"most", "100"}}}})}};
    // The items are joined by a comma and a space in English and by a full-width semicolon in
    // Chinese, so the separator belongs to the language and not to listField.
    EXPECT_EQ(words(twoRepairs, Language::English),
              "Import refused: save.dat holds values a save cannot have (points below 0 read as 0, kids above 100 "
              "read as 100); nothing was changed.");
    EXPECT_EQ(words(twoRepairs, Language::ChineseSimplified),
              "导入被拒绝：save.dat 里有存档不可能有的数值（点数小于 0，按 0 读取；小孩人数大于 100，按 100 读取）；什么都没改。");
    const Message nested{TextId::RecordUnreadable,
                         {{"path", "/saves/save.record"},
                          messageField("problem", Message{TextId::ProblemOnLine,
                                                          {{"line", "3"},
                                                           messageField("why", Message{TextId::RecordNotWholeNumber,
                                                                                       {{"name", "hits"}}})}})}};
    EXPECT_EQ(words(nested, Language::English),
              "The record /saves/save.record could not be read (line 3: hits is not a whole number from 0 up); its "
              "statistics start again from the save.");
    EXPECT_EQ(words(nested, Language::German),
              "Die Statistikdatei /saves/save.record ließ sich nicht lesen (Zeile 3: hits ist keine ganze Zahl ab 0); "
              "die Statistik beginnt neu ab dem Spielstand.");
}

TEST(Texts, NumbersTimesAndDaysAreWrittenAsTheLanguageWritesThem) {
    // Named so that the expected strings show where it stands, since in an editor it looks like a
    // plain space. It is a std::string because "1" + nb + "234" needs one to join onto.
    const std::string nb = "\u00A0";  // a no-break space
    // 999 and 1000 lie on either side of the first separator. INT64_MIN is the number whose size
    // without its sign does not fit in 64 signed bits, so negating it first would overflow. Polish
    // and Russian begin to group at five digits, while Spanish already groups four.
    const struct {
        Language language;
        std::int64_t number;
        std::string shown;
    } grouped[] = {
        {Language::English, 0, "0"},
        {Language::English, 999, "999"},
        {Language::English, 1000, "1,000"},
        {Language::English, 1234567, "1,234,567"},
        {Language::English, -1234, "-1,234"},
        {Language::English, INT64_MIN, "-9,223,372,036,854,775,808"},
        {Language::German, 1234567, "1.234.567"},
        {Language::Spanish, 1000, "1.000"},
        {Language::French, 1234567, "1" + nb + "234" + nb + "567"},
        {Language::Polish, 1000, "1000"},  // four digits stay whole
        {Language::Polish, 10000, "10" + nb + "000"},
        {Language::Russian, 1234, "1234"},
        {Language::Russian, 1234567, "1" + nb + "234" + nb + "567"},
        {Language::ChineseSimplified, 1234567, "1,234,567"},
    };
    for (const auto& c : grouped) {
        EXPECT_EQ(groupedDigits(c.number, c.language), c.shown) << languageName(c.language).code << " " << c.number;
    }
    // Two decimals in each case, rounded and not cut: 0.5555 becomes 0.56, 2000 / 7 = 285.714...
    // becomes 285.71, and zero still shows both. Only the decimal mark changes with the language.
    const struct {
        Language language;
        double rate;
        const char* shown;
    } rates[] = {
        {Language::English, 0.5555, "0.56"},
        {Language::English, 2000.0 / 7.0, "285.71"},
        {Language::German, 0.5555, "0,56"},
        {Language::French, 0.0, "0,00"},
        {Language::ChineseSimplified, 1.49, "1.49"},
    };
    for (const auto& c : rates) {
        EXPECT_EQ(rateText(c.rate, c.language), c.shown) << languageName(c.language).code << " " << c.rate;
    }
    // Below a minute only seconds show, below an hour only minutes, and from an hour on both hours
    // and minutes, even "0 min". What is left over is dropped, not rounded: 3 h 12 min 59 s stays
    // "3 h 12 min". German, French, Polish and Russian hold a number to its unit with a no-break
    // space, with a plain space between the hours and the minutes; Chinese has no spaces.
    const struct {
        Language language;
        std::int64_t seconds;
        std::string shown;
    } durations[] = {
        {Language::English, 0, "0 s"},
        {Language::English, 40, "40 s"},
        {Language::English, 12 * 60 + 5, "12 min"},
        {Language::English, 3600, "1 h 0 min"},
        {Language::English, 3 * 3600 + 12 * 60 + 59, "3 h 12 min"},
        {Language::German, 2 * 3600 + 5 * 60, "2" + nb + "Std. 5" + nb + "Min."},
        {Language::German, 45, "45" + nb + "Sek."},
        {Language::French, 2 * 3600 + 5 * 60, "2" + nb + "h 5" + nb + "min"},
        {Language::Polish, 2 * 3600 + 5 * 60, "2" + nb + "godz. 5" + nb + "min"},
        {Language::Russian, 2 * 3600 + 5 * 60, "2" + nb + "ч 5" + nb + "мин"},
        {Language::Russian, 45, "45" + nb + "с"},
        {Language::ChineseSimplified, 2 * 3600 + 5 * 60, "2小时5分钟"},
        {Language::ChineseSimplified, 12 * 60, "12分钟"},
    };
    for (const auto& c : durations) {
        EXPECT_EQ(durationText(c.seconds, c.language), c.shown) << languageName(c.language).code << " " << c.seconds;
    }
    // The day, 3, and the month, 1, differ, so a language that swaps them is caught, and both are
    // below 10, so the leading zeros are checked as well.
    const struct {
        Language language;
        const char* shown;
    } days[] = {
        {Language::English, "2027-01-03"},
        {Language::German, "03.01.2027"},
        {Language::French, "03/01/2027"},
        {Language::ChineseSimplified, "2027-01-03"},
    };
    for (const auto& c : days) {
        EXPECT_EQ(dateText(2027, 1, 3, c.language), c.shown) << languageName(c.language).code;
    }
    // A moment the record cannot place is not known, in the language, wherever it came from.
    for (const Sint64 startedAt : {Sint64{0}, Sint64{-5}, Sint64{10'000'000'000'000}}) {
        // Zero, a negative moment and one far too large all give the same words, so none of them
        // may reach the date's own format.
        EXPECT_EQ(startedText(startedAt, Language::German), words(TextId::NotKnown, Language::German)) << startedAt;
    }
    // A message keeps its numbers as numbers: each language writes them as it shows the line,
    // and English, as the streams carry it, writes them as before.
    const std::vector<TextField> fields{durationField("time", 2 * 3600 + 5 * 60), groupedField("points", 5410)};
    // The same fields are filled twice: 2 * 3600 + 5 * 60 = 7500 seconds and 5410 points stay
    // numbers until fillPattern is told the language.
    EXPECT_EQ(fillPattern("{time}: {points}", fields, Language::English), "2 h 5 min: 5,410");
    EXPECT_EQ(fillPattern("{time}: {points}", fields, Language::German), "2" + nb + "Std. 5" + nb + "Min.: 5.410");
}

TEST(Texts, EveryLetterOfEveryTableIsInAnEmbeddedFace) {
    // A font cannot be opened before SDL_ttf has started, and an earlier test in the same run may
    // have started it already.
    ASSERT_TRUE(TTF_WasInit() || TTF_Init());
    const FontHandle interface{openEmbeddedFont("ComicNeue-Regular.otf", 18.0f)};
    const FontHandle letters{openEmbeddedFont("letters.otf", 18.0f)};
    // ASSERT and not EXPECT, because the loops below ask both faces for glyphs and mean nothing
    // without them.
    ASSERT_NE(interface, nullptr);
    ASSERT_NE(letters, nullptr) << "the second face is embedded";
    for (const LanguageName& language : kLanguages) {
        // A language's name for itself comes from kLanguages and not from the table of texts, so
        // it is added to the list by hand.
        std::vector<std::string> texts{language.ownName};
        for (std::size_t i = 1; i < kTextCount; ++i) {
            texts.emplace_back(textPattern(language.language, static_cast<TextId>(i)));
        }
        for (const std::string& text : texts) {
            for (const Uint32 point : codePoints(text)) {
                // One of the two faces having the letter is enough. Only the patterns are covered:
                // words filled in while the game runs, such as a path or a system's message, are
                // not looked at here.
                EXPECT_TRUE(TTF_FontHasGlyph(interface.get(), point) || TTF_FontHasGlyph(letters.get(), point))
                    << language.code << ": U+" << std::hex << point << " in \"" << text << "\"";
            }
        }
    }
}

TEST(Languages, TheSystemsFirstLanguageTheGameHasElseEnglish) {
    // The locales stand in the order the user prefers them, and the first one with a match wins.
    // Portuguese of any country here gets the Brazilian texts, and a locale may come without a
    // country. Traditional Chinese is passed over, not shown as simplified: zh-TW followed by ru
    // gives Russian, and zh-Hant alone gives English.
    const struct {
        std::vector<SDL_Locale> locales;
        Language expected;
    } cases[] = {
        {{{"de", "DE"}}, Language::German},
        {{{"fr", nullptr}, {"de", "DE"}}, Language::French},
        {{{"nl", "NL"}, {"pl", "PL"}}, Language::Polish},  // the first the game has
        {{{"pt", "PT"}}, Language::PortugueseBrazil},
        {{{"zh", "CN"}}, Language::ChineseSimplified},
        {{{"zh-Hans", nullptr}}, Language::ChineseSimplified},
        {{{"zh", "TW"}, {"ru", "RU"}}, Language::Russian},  // traditional letters: the game has none
        {{{"zh-Hant", "HK"}}, Language::English},
        {{{"ja", "JP"}}, Language::English},
        {{}, Language::English},
    };
    for (const auto& c : cases) {
        std::vector<const SDL_Locale*> list;
        // Taken by reference because the list keeps the address of each locale; the address of a
        // copy would be stale after its turn of the loop.
        for (const SDL_Locale& locale : c.locales) {
            list.push_back(&locale);
        }
        // In the case with no locales the count is 0 and data() may be null, so languageOfLocales
        // must not read the list before looking at the count.
        EXPECT_EQ(languageOfLocales(list.data(), static_cast<int>(list.size())), c.expected)
            << (c.locales.empty() ? "none" : c.locales.front().language);
    }
}

TEST(Languages, TheChoiceIsKeptInTheSettingsFile) {
    Message problem;
    const std::optional<Settings> german = parseSettings("sound=on\nlanguage=de\n", problem);
    ASSERT_TRUE(german) << words(problem, Language::English);
    EXPECT_EQ(german->language, Language::German);
    // Read and written again, the choice is still there, so saving some other setting does not
    // lose the language.
    EXPECT_NE(formatSettings(*german).find("language=de\n"), std::string::npos);
    const std::optional<Settings> chinese = parseSettings("language=zh-Hans\n", problem);
    ASSERT_TRUE(chinese);
    EXPECT_EQ(chinese->language, Language::ChineseSimplified);

    // AUTO follows the system: the line stays where the file had it, and a file without it means it.
    const std::optional<Settings> following = parseSettings("language=auto\n", problem);
    ASSERT_TRUE(following);
    // No value means AUTO, both for a file that says language=auto and for one with no such line.
    EXPECT_EQ(following->language, std::nullopt);
    // The other lines are not in the text that was read, so they come out at their defaults. The
    // language line is written because the file had one, while fresh settings, also at AUTO, write
    // none: Settings has to remember more than the missing value to tell the two apart.
    EXPECT_EQ(formatSettings(*following), "language=auto\nsound=on\nvolume=100\nslot=1\nfullscreen=off\n");
    EXPECT_EQ(formatSettings(Settings{}).find("language="), std::string::npos);
    // An unknown language refuses the whole text instead of falling back to AUTO, and the problem
    // names the setting at fault.
    EXPECT_FALSE(parseSettings("language=klingon\n", problem));
    EXPECT_NE(words(problem, Language::English).find("language"), std::string::npos);

    // LANGUAGE steps from AUTO through every language, each named in itself, and back.
    Settings settings;
    // seen[0] is AUTO, so seen[n] is the choice after n steps. After kLanguageCount steps the last
    // language is reached, and one step more comes back to AUTO.
    std::vector<std::optional<Language>> seen{settings.language};
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        nextLanguage(settings);
        seen.push_back(settings.language);
    }
    EXPECT_EQ(seen.back(), Language::ChineseSimplified);
    nextLanguage(settings);
    EXPECT_EQ(settings.language, std::nullopt);
    // Ties the order of kLanguages to the five presses that the last test of this file needs to
    // get from AUTO to German.
    EXPECT_EQ(seen[5], Language::German);
}

namespace {

// A frame drawn in `language`, against the same frame in English: what differs lies in `area`.
class InEveryLanguage : public TitleVisitScreen {
protected:
    // Calls `draw` twice, so it must set up again whatever the first call changes. `area` is in
    // pixels of the 960-wide window and must lie inside it. The language is English again on
    // return, so a caller that lays something out afterwards has to set its own language first.
    void expectDrawnIn(Language language, const char* name, const std::function<void()>& draw, SDL_FRect area) {
        game->draw.language = Language::English;
        draw();
        const std::vector<Uint32> english = readWindow();
        game->draw.language = language;
        draw();
        const std::vector<Uint32> shown = readWindow();
        savePng(std::string(name) + "-" + languageName(language).code);
        int differ = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
                // A comparison counts as 0 or 1. The pixels lie row after row, 960 to a row: x = 5
                // on row y = 2 is entry 2 * 960 + 5 = 1925.
                differ += english[static_cast<std::size_t>(y * 960 + x)] != shown[static_cast<std::size_t>(y * 960 + x)];
            }
        }
        // More than 40 pixels have to differ, so a few stray ones do not pass for words in another
        // language.
        EXPECT_GT(differ, 40) << name << " in " << languageName(language).code << ": its words are drawn";
        game->draw.language = Language::English;
    }
};

}  // namespace

TEST_F(InEveryLanguage, TheTitleTheShopAndANoticeDrawInGermanRussianAndChinese) {
    for (const Language language : {Language::German, Language::Russian, Language::ChineseSimplified}) {
        // Labels are put into words while the layout is made, so the language must be set before
        // layoutTitle.
        game->draw.language = language;
        const TitleLayout layout = layoutTitle(title(), 960, 540);
        const Button& play = titleButton(layout, MenuView::MainMenu, TitleAction::Play);
        EXPECT_EQ(play.label, words(TextId::Play, language));
        // The picture is set again and the time is 1000 for both frames, so that the language is
        // what changes between them.
        expectDrawnIn(language, "title", [&] {
            visit.picture = TitlePicture::Lost;
            frame(1000);
        }, play.rect);

        game->shop.open = true;
        // Needed again because expectDrawnIn has put English back; without it the heading below
        // would be laid out in English.
        game->draw.language = language;
        const PlayLayout shop = layoutPlayScreen(*game);
        EXPECT_EQ(shop.shop.heading.text, words(TextId::TomatoShop, language));
        // Shared by the shop's frames and the notice's, so the clock goes on from one to the next:
        // 1016 and 1032 for the shop, 1048 and 1064 for the notice.
        Uint64 now = 1000;
        expectDrawnIn(language, "shop", [&] { playFrame(*game, now += 16, eventSource()); }, shop.shop.panel);
        game->shop.open = false;

        // A line the game says: English on its stream, in the player's language on screen.
        game->draw.language = language;
        captureLines(std::cout);
        // The line goes to the stream at once, in English whatever the drawing language is, and
        // into the game's log, from which postSaidLines makes the notice in the player's language.
        sayInfo(&game->log, Message{TextId::SavedSlot, {{"slot", "3"}}});
        EXPECT_EQ(capturedLines(std::cout), "Saved slot 3!\n");
        postSaidLines(*game, 1000);
        ASSERT_EQ(game->notices.notices.size(), 1u);
        EXPECT_EQ(game->notices.notices.front().line.text,
                  fillPattern(textPattern(language, TextId::SavedSlot), {{"slot", "3"}}, language));
        // A copy of the board as posted. Each draw starts from it, so what the first frame does to
        // the notices does not carry over into the second.
        const NoticeBoard said = game->notices;
        expectDrawnIn(language, "notice", [&] {
            game->notices = said;
            for (Notice& notice : game->notices.notices) {
                // A notice's text was put into words when it was posted, so changing the drawing
                // language alone would leave it as it was. Its message still holds the id and
                // fields to write it again.
                notice.line.text = words(notice.line.message, game->draw.language);
            }
            playFrame(*game, now += 16, eventSource());
        }, SDL_FRect{0.0f, 300.0f, 960.0f, 240.0f});
        // Emptied so that the next language finds exactly one notice after posting its own.
        game->notices = NoticeBoard{};
    }
}

TEST_F(InEveryLanguage, ALanguageChosenShowsAtOnceAndIsKept) {
    TitleLayout layout = layoutTitle(title(), 960, 540);
    visit.view = MenuView::Options;
    const std::vector<TitleButton>& rows = titleButtons(layout, MenuView::Options);
    // The LANGUAGE row is found by the function that makes its label, as the label's words change
    // with the language. The action is tested first because `option` is used as an index only for
    // rows that are options.
    const auto languageRow = std::ranges::find_if(rows, [](const TitleButton& row) {
        return row.action == TitleAction::Option && kOptionRows[static_cast<std::size_t>(row.option)].label == languageLabel;
    });
    ASSERT_NE(languageRow, rows.end());
    EXPECT_EQ(languageRow->button.label, "LANGUAGE: AUTO");
    // The same spot is pressed each time although every press changes the labels, so the row has
    // to keep its place in every language on the way to German.
    const SDL_FRect r = languageRow->button.rect;
    for (int press = 0; press < 5; ++press) {  // from AUTO: English, Spanish, Portuguese, French, German
        // Each press is followed by a frame of its own, so the presses are taken one by one.
        pressAt(r.x + 5.0f, r.y + 5.0f);
        frame(1000 + static_cast<Uint64>(press) * 100);
    }
    EXPECT_EQ(game->settings.language, Language::German);
    EXPECT_EQ(game->draw.language, Language::German) << "at once, with no restart";
    // The first layout still holds the labels it was made with, so a new one is needed to see the
    // German words.
    layout = layoutTitle(title(), 960, 540);
    EXPECT_EQ(titleButton(layout, MenuView::Options, TitleAction::Back).label, "ZURÜCK");
    // The file already has the choice after the frames above, with no save or quit asked for by
    // this test.
    EXPECT_NE(readFile(getSettingsPath(game->saves)).find("language=de\n"), std::string::npos);
}
