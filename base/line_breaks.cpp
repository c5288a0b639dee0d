#include "base/line_breaks.h"

namespace {

// The code point that starts at `at`, and where the next one starts; a byte that starts no
// UTF-8 character stands for itself.
char32_t decode(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const std::size_t next = at + static_cast<std::size_t>(i);
        if (next >= text.size() || (static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        point = (point << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return point;
}

// Letters of scripts written without spaces between words, and their own punctuation and
// full-width forms: a line may break before or after each.
bool breaksAround(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||   // Hangul leading consonants
           (c >= 0x2E80 && c <= 0x303F) ||   // CJK radicals, symbols and punctuation
           (c >= 0x3040 && c <= 0x31FF) ||   // kana, bopomofo, Hangul compatibility letters
           (c >= 0x3200 && c <= 0x9FFF) ||   // enclosed letters, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFF);  // the supplementary ideographs
}

// Marks a line must not start with: they close what came before.
bool closes(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U",.!?:;)]}%'\"\u2019\u201D\u2026\u2025\u00BB\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019"
        U"\u301B\u301E\u301F\u3005\u309D\u309E\u30FB\u30FC\u30FD\u30FE\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F"
        U"\uFF3D\uFF5D\uFF60\uFF05";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Marks a line must not end with: they open what comes after.
bool opens(char32_t c) {
    static constexpr std::u32string_view kOpening =
        U"([{\u2018\u201C\u00AB\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFF08\uFF3B\uFF5B\uFF5F";
    return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace

std::vector<LinePiece> linePieces(std::string_view text) {
    std::vector<LinePiece> pieces;
    bool spaced = false;  // a space since the last piece
    char32_t before = U' ';
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const char32_t c = decode(text, at);
        if (c == U' ') {
            spaced = !pieces.empty();
            before = c;
            continue;
        }
        const bool newPiece = pieces.empty() || spaced ||
                              ((breaksAround(before) || breaksAround(c)) && !closes(c) && !opens(before));
        if (newPiece) {
            pieces.push_back(LinePiece{{}, spaced});
            spaced = false;
        }
        pieces.back().text += text.substr(start, at - start);
        before = c;
    }
    return pieces;
}
