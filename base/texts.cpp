/*
 * Turns text ids and messages into the words of one language. Each language's rows are put at
 * build time into an array indexed by TextId, and static assertions stop the build when a table
 * has a gap or a translation's fields differ from the English ones. At run time words fetches a
 * message's pattern through textPattern, and fillPattern replaces its fields, calling back into
 * words for messages held inside a field. Apart from this, languageOfLocale maps a locale to one
 * of the languages. The tables are constants, so no call has to come before another.
 */
#include "base/texts.h"

#include <array>
#include <iterator>

#include "base/shown_numbers.h"

#include "base/texts_de.h"
#include "base/texts_en.h"
#include "base/texts_es.h"
#include "base/texts_fr.h"
#include "base/texts_it.h"
#include "base/texts_pl.h"
#include "base/texts_pt_br.h"
#include "base/texts_ru.h"
#include "base/texts_zh_hans.h"

namespace {

using Ordered = std::array<const char*, kTextCount>;

// A language's rows in TextId order; a text missing or given twice leaves a gap the checks below
// find.
template <std::size_t N>
constexpr Ordered ordered(const TextRow (&rows)[N]) {
    Ordered texts{};
    for (const TextRow& row : rows) {
        const auto at = static_cast<std::size_t>(row.id);
        // The first row fills its slot and a second empties it again, so a text given twice ends
        // as a null just like a missing one. A third would fill it once more, but with the row
        // count that hasEveryTextOnce demands, some other slot then stays null.
        texts[at] = texts[at] == nullptr ? row.text : nullptr;
    }
    // None has no row of its own; left null, this slot would fail hasEveryTextOnce for a complete
    // table.
    texts[0] = "";  // TextId::None
    return texts;
}

template <std::size_t N>
constexpr bool hasEveryTextOnce(const TextRow (&rows)[N]) {
    // One row for each id except None.
    if (N != kTextCount - 1) {
        return false;
    }
    const Ordered texts = ordered(rows);
    for (const char* text : texts) {
        if (text == nullptr) {
            return false;
        }
    }
    return true;
}

constexpr bool sameText(const char* a, const char* aEnd, const char* b, const char* bEnd) {
    // Comparing lengths first lets the loop watch the end of `a` alone without running past `b`.
    if (aEnd - a != bEnd - b) {
        return false;
    }
    for (; a != aEnd; ++a, ++b) {
        if (*a != *b) {
            return false;
        }
    }
    return true;
}

// Whether the field "{...}" from `name` to `nameEnd` is in `pattern`.
constexpr bool namesField(const char* pattern, const char* name, const char* nameEnd) {
    for (const char* at = pattern; *at != '\0'; ++at) {
        if (*at == '{') {
            const char* end = at + 1;
            while (*end != '\0' && *end != '}') {
                ++end;
            }
            // The whole name must match: "{point}" is not found in a pattern that only has
            // "{points}".
            if (sameText(at + 1, end, name, nameEnd)) {
                return true;
            }
        }
    }
    return false;
}

// Every field of `a` is in `b`.
constexpr bool fieldsWithin(const char* a, const char* b) {
    for (const char* at = a; *at != '\0'; ++at) {
        if (*at == '{') {
            const char* end = at + 1;
            while (*end != '\0' && *end != '}') {
                ++end;
            }
            // A brace left open is refused too, since fillPattern would copy it to the screen as
            // it stands.
            if (*end == '\0' || !namesField(b, at + 1, end)) {
                return false;
            }
        }
    }
    return true;
}

// Every text of a translation fills in the same fields as the English one: no number, name or
// path is lost, and none is asked for that the game does not give.
constexpr bool sameFieldsAsEnglish(const Ordered& texts, const Ordered& english) {
    for (std::size_t i = 0; i < kTextCount; ++i) {
        // The first call catches a field the English text lacks, the second a field the
        // translation dropped. Order and repeats are not compared, so a translation may move
        // "{price}" or use it twice.
        if (!fieldsWithin(texts[i], english[i]) || !fieldsWithin(english[i], texts[i])) {
            return false;
        }
    }
    return true;
}

constexpr Ordered kEnglish = ordered(kEnglishTexts);
// The order must be that of Language, because textPattern indexes by the enum's value: French is
// 3, so its table stands fourth.
constexpr std::array<Ordered, kLanguageCount> kTables = {
    kEnglish,
    ordered(kSpanishTexts),
    ordered(kPortugueseBrazilTexts),
    ordered(kFrenchTexts),
    ordered(kGermanTexts),
    ordered(kItalianTexts),
    ordered(kPolishTexts),
    ordered(kRussianTexts),
    ordered(kChineseSimplifiedTexts),
};

static_assert(hasEveryTextOnce(kEnglishTexts), "the English table has every text once");
static_assert(hasEveryTextOnce(kSpanishTexts), "the Spanish table has every text once");
static_assert(hasEveryTextOnce(kPortugueseBrazilTexts), "the Brazilian Portuguese table has every text once");
static_assert(hasEveryTextOnce(kFrenchTexts), "the French table has every text once");
static_assert(hasEveryTextOnce(kGermanTexts), "the German table has every text once");
static_assert(hasEveryTextOnce(kItalianTexts), "the Italian table has every text once");
static_assert(hasEveryTextOnce(kPolishTexts), "the Polish table has every text once");
static_assert(hasEveryTextOnce(kRussianTexts), "the Russian table has every text once");
static_assert(hasEveryTextOnce(kChineseSimplifiedTexts), "the Simplified Chinese table has every text once");
static_assert(sameFieldsAsEnglish(kTables[1], kEnglish), "the Spanish texts fill in the English texts' fields");
static_assert(sameFieldsAsEnglish(kTables[2], kEnglish), "the Brazilian Portuguese texts fill in the English ones' fields");
static_assert(sameFieldsAsEnglish(kTables[3], kEnglish), "the French texts fill in the English texts' fields");
static_assert(sameFieldsAsEnglish(kTables[4], kEnglish), "the German texts fill in the English texts' fields");
static_assert(sameFieldsAsEnglish(kTables[5], kEnglish), "the Italian texts fill in the English texts' fields");
static_assert(sameFieldsAsEnglish(kTables[6], kEnglish), "the Polish texts fill in the English texts' fields");
static_assert(sameFieldsAsEnglish(kTables[7], kEnglish), "the Russian texts fill in the English texts' fields");
static_assert(sameFieldsAsEnglish(kTables[8], kEnglish), "the Simplified Chinese texts fill in the English ones' fields");

// Folds only A to Z, which is enough for locale codes; other bytes must be equal.
bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Indexes by the enum's value, so the rows of kLanguages must stay in the order of Language, and
// the argument must be one of its languages.
const LanguageName& languageName(Language language) { return kLanguages[static_cast<std::size_t>(language)]; }

bool languageOfLocale(std::string_view language, std::string_view country, Language& found) {
    // "zh-Hans" and "zh_CN" alike: the part after the first separator, if the language has one.
    const std::size_t separator = language.find_first_of("-_");
    std::string_view rest;
    if (separator != std::string_view::npos) {
        rest = language.substr(separator + 1);
        language = language.substr(0, separator);
    }
    // A country passed in wins; otherwise "zh_TW" gives "TW" here, and "zh-Hant-HK" gives
    // "Hant-HK", which only the script test below recognizes.
    if (country.empty()) {
        country = rest;
    }
    if (sameLetters(language, "zh")) {
        const bool traditional = sameLetters(rest.substr(0, 4), "hant") || sameLetters(country, "tw") ||
                                 sameLetters(country, "hk") || sameLetters(country, "mo");
        if (traditional) {
            return false;
        }
        found = Language::ChineseSimplified;
        return true;
    }
    // Chinese and Portuguese are settled before the loop because their codes, "zh-Hans" and
    // "pt-BR", never equal a language already cut at its separator.
    if (sameLetters(language, "pt")) {
        found = Language::PortugueseBrazil;  // the game's one Portuguese
        return true;
    }
    for (const LanguageName& name : kLanguages) {
        if (sameLetters(language, name.code)) {
            found = name.language;
            return true;
        }
    }
    // `found` is left untouched whenever the answer is false.
    return false;
}

const char* textPattern(Language language, TextId id) {
    const auto table = static_cast<std::size_t>(language);
    const auto at = static_cast<std::size_t>(id);
    // TextId::Count and values cast from outside the enums get an empty text instead of a read
    // past the tables.
    if (table >= kLanguageCount || at >= kTextCount) {
        return "";
    }
    return kTables[table][at];
}

std::string fillPattern(std::string_view pattern, const std::vector<TextField>& fields, Language language) {
    std::string text;
    text.reserve(pattern.size() + 16);
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        // A missing "{" is carried into `close`, so one test below handles both no more fields and
        // a brace never closed: the rest is copied as it is.
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            text += pattern.substr(at);
            break;
        }
        text += pattern.substr(at, open - at);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const TextField* field = nullptr;
        // The search runs to the end, so of two fields with the same name the last one counts.
        for (const TextField& candidate : fields) {
            if (candidate.name == name) {
                field = &candidate;
            }
        }
        if (field == nullptr) {
            text += pattern.substr(open, close - open + 1);
        } else if (field->parts) {
            for (std::size_t i = 0; i < field->parts->size(); ++i) {
                text += i == 0 ? "" : textPattern(language, TextId::ListSeparator);
                text += words((*field->parts)[i], language);
            }
        } else if (field->text != TextId::None && (language != Language::English || field->value.empty())) {
            // Its own fields from the others (never from itself, so that filling ends).
            std::vector<TextField> others;
            // A reason with both `value` and `text` comes here in the other languages, while
            // English falls through to its `value`. Each level drops at least one field, so the
            // recursion is no deeper than the list is long.
            for (const TextField& other : fields) {
                if (other.name != name) {
                    others.push_back(other);
                }
            }
            text += fillPattern(textPattern(language, field->text), others, language);
        } else if (field->numberAs == FieldNumber::Grouped) {
            text += groupedDigits(field->number, language);
        } else if (field->numberAs == FieldNumber::Duration) {
            text += durationText(field->number, language);
        } else {
            text += field->value;
        }
        // Going on behind the brace means filled-in words are not scanned again: a file name
        // containing "{slot}" stays as it is.
        at = close + 1;
    }
    return text;
}

std::string words(const Message& message, Language language) {
    if (message.id == TextId::None) {
        return message.plain;
    }
    return fillPattern(textPattern(language, message.id), message.fields, language);
}

// Nothing is filled in here, so a pattern with fields comes back with its braces.
std::string words(TextId id, Language language) { return textPattern(language, id); }

// The names are views into `pattern`, whose characters must outlive the result.
std::vector<std::string_view> patternFields(std::string_view pattern) {
    std::vector<std::string_view> names;
    std::size_t at = 0;
    while ((at = pattern.find('{', at)) != std::string_view::npos) {
        const std::size_t close = pattern.find('}', at);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view name = pattern.substr(at + 1, close - at - 1);
        bool seen = false;
        for (std::string_view known : names) {
            seen = seen || known == name;
        }
        // "{name}, {slot}, {name}" gives name and slot, once each.
        if (!seen) {
            names.push_back(name);
        }
        at = close + 1;
    }
    return names;
}
