#include "drawing/notice_board.h"

#include <algorithm>

#include "base/line_breaks.h"
#include "drawing/palette.h"
#include "drawing/text.h"

namespace {
constexpr float kLineHeight = 30.0f;
constexpr float kPadX = 12.0f;

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Drops the last whole character: its continuation bytes, then its lead byte.
void dropLastCharacter(std::string& text) {
    while (!text.empty() && isContinuation(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

// A line wider than the window loses characters from its middle (a long folder name, mostly),
// so its beginning and end still read; never inside a UTF-8 character. Step k takes k characters
// off the head's end and k off the tail's start; the line shown is the first step that fits, or
// the last one there is. A line only narrows as it loses characters, so the first that fits is
// found by halving: a 400-character path is measured 9 times a frame instead of 200.
std::string fitted(const DrawContext& draw, const std::string& text, float widest) {
    if (measureText(draw, text).x <= widest) {
        return text;
    }
    std::vector<std::size_t> headEnds{text.size() / 2};
    std::vector<std::size_t> tailStarts{text.size() / 2};
    while (headEnds.back() > 0 && tailStarts.back() < text.size()) {
        std::size_t head = headEnds.back();
        while (head > 0 && isContinuation(text[head - 1])) {
            --head;
        }
        std::size_t tail = tailStarts.back() + 1;
        while (tail < text.size() && isContinuation(text[tail])) {
            ++tail;
        }
        headEnds.push_back(head > 0 ? head - 1 : 0);
        tailStarts.push_back(tail);
    }
    const auto shownAt = [&](std::size_t step) {
        return text.substr(0, headEnds[step]) + "..." + text.substr(tailStarts[step]);
    };
    std::size_t low = 0;                     // the first step that may fit
    std::size_t high = headEnds.size() - 1;  // a step that fits, or the last
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (measureText(draw, shownAt(middle)).x <= widest) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return shownAt(high);
}

// The pieces in lines no wider than `widest`, each as full as it goes; a piece wider than that
// alone is fitted on a line of its own.
std::vector<std::string> filled(const DrawContext& draw, const std::vector<LinePiece>& pieces, float widest) {
    std::vector<std::string> lines;
    std::string line;
    for (const LinePiece& piece : pieces) {
        const std::string longer = line.empty() ? piece.text : line + (piece.spaced ? " " : "") + piece.text;
        if (line.empty() || measureText(draw, longer).x <= widest) {
            line = longer;
        } else {
            lines.push_back(fitted(draw, line, widest));
            line = piece.text;
        }
    }
    lines.push_back(fitted(draw, line, widest));
    return lines;
}

// How many lines the pieces fill at `widest`, each as full as it goes, reckoned from each
// piece's width with the space after it and without (measuring every candidate line would cost
// a frame its time; what a space's neighbours change of it is a fraction of a unit).
std::size_t linesFilled(const std::vector<SDL_FPoint>& pieceWidths, float widest) {
    std::size_t lines = 1;
    float line = 0.0f;  // the line's pieces, each with the space after it
    for (std::size_t i = 0; i < pieceWidths.size(); ++i) {
        const SDL_FPoint& word = pieceWidths[i];  // x: alone, y: with the space after it, if any
        if (line > 0.0f && line + word.x > widest) {
            ++lines;
            line = 0.0f;
        }
        line += word.y;
    }
    return lines;
}

// The text in as few lines no wider than `widest` as it fills, broken where its language allows
// (base/line_breaks.h), and those lines as even as they go: filled to the narrowest width that
// needs no more of them, so a last word does not stand alone where the line before could give
// it company. That width is reckoned by halving, to a unit, between the widest piece and
// `widest`; the lines are then measured as they are drawn, and widened a unit at a time while
// the reckoning fell short.
std::vector<std::string> wrapped(const DrawContext& draw, const std::string& text, float widest) {
    const std::vector<LinePiece> pieces = linePieces(text);
    std::vector<std::string> lines = filled(draw, pieces, widest);
    if (lines.size() < 2) {
        return lines;
    }
    std::vector<SDL_FPoint> pieceWidths;
    float low = 0.0f;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i].text;
        const float alone = measureText(draw, piece).x;
        // The last piece's space after it is never used: it is measured as the others are.
        const bool spaceAfter = i + 1 == pieces.size() || pieces[i + 1].spaced;
        pieceWidths.push_back(SDL_FPoint{alone, spaceAfter ? measureText(draw, piece + " ").x : alone});
        low = std::max(low, alone);
    }
    if (low > widest) {
        return lines;  // a piece is cut to fit: the lines stay as they are
    }
    float high = widest;  // a width that needs no more lines
    while (high - low > 1.0f) {
        const float middle = (low + high) * 0.5f;
        (linesFilled(pieceWidths, middle) <= lines.size() ? high : low) = middle;
    }
    for (int tries = 0; tries < 4 && high < widest; ++tries, high = std::min(high + 1.0f, widest)) {
        std::vector<std::string> even = filled(draw, pieces, high);
        if (even.size() <= lines.size()) {
            return even;
        }
    }
    return lines;
}

// `text` wrapped to `widest`, in at most `mostLines` lines; the last of a text that
// needs more ends in "...".
std::vector<std::string> wrappedInto(const DrawContext& draw, const std::string& text, float widest,
                                     std::size_t mostLines) {
    std::vector<std::string> lines = wrapped(draw, text, widest);
    if (lines.size() > mostLines) {
        lines.resize(mostLines);
        std::string& last = lines.back();
        while (!last.empty() && measureText(draw, last + "...").x > widest) {
            dropLastCharacter(last);
        }
        last += "...";
    }
    return lines;
}

constexpr float kBoxHeight = kLineHeight - 4.0f;

}  // namespace

NoticePlace playNoticePlaceBeside(float windowWidth, float windowHeight, const SDL_FRect& panel, float columnTop) {
    const NoticePlace below = playNoticePlace(windowHeight);
    const float tallest = static_cast<float>(kMostNotices) * kLineHeight - (kLineHeight - kBoxHeight);
    if (below.edgeY - tallest >= panel.y + panel.h + 4.0f) {
        return below;
    }
    // Down to the panel's last line, which may reach past the panel's side (the shop's footer).
    const float columnX = panel.x + panel.w + 10.0f;
    return NoticePlace{columnTop, false, panel.y + panel.h - kLineHeight, columnX, windowWidth - 10.0f - columnX};
}

void postNotice(NoticeBoard& board, const SaidLine& line, Uint64 now) {
    std::erase_if(board.notices, [&](const Notice& notice) { return notice.line.text == line.text; });
    board.notices.push_back(Notice{line, now});
    while (board.notices.size() > kMostNotices) {
        board.notices.erase(board.notices.begin());
    }
}

float noticeOpacity(const Notice& notice, Uint64 now) {
    const Uint64 age = now >= notice.postedAt ? now - notice.postedAt : 0;
    if (age <= kNoticeShowMs) {
        return 1.0f;
    }
    if (age >= kNoticeShowMs + kNoticeFadeMs) {
        return 0.0f;
    }
    return 1.0f - static_cast<float>(age - kNoticeShowMs) / static_cast<float>(kNoticeFadeMs);
}

bool expireNotices(NoticeBoard& board, Uint64 now) {
    std::erase_if(board.notices, [&](const Notice& notice) { return noticeOpacity(notice, now) <= 0.0f; });
    return !board.notices.empty();
}

std::vector<NoticeShown> layoutNotices(const DrawContext& draw, const NoticeBoard& board, float windowWidth,
                                       NoticePlace place, Uint64 now) {
    std::vector<NoticeShown> shownNotices;
    if (board.notices.empty()) {
        return shownNotices;
    }
    const bool inColumn = place.columnWidth > 0.0f;
    const float widest = inColumn ? place.columnWidth - 2.0f * kPadX : windowWidth - 4.0f * kPadX;
    const float centreX = inColumn ? place.columnX + place.columnWidth * 0.5f : windowWidth * 0.5f;
    // In a column, a notice gets as many lines as the column has room for.
    const auto mostLines = static_cast<std::size_t>(std::max(1.0f, (place.limitY - place.edgeY + 4.0f) / kLineHeight));
    std::vector<std::vector<std::string>> texts;
    for (const Notice& notice : board.notices) {
        texts.push_back(inColumn ? wrappedInto(draw, notice.line.text, widest, mostLines)
                                 : std::vector<std::string>{fitted(draw, notice.line.text, widest)});
    }
    const auto boxHeight = [&](std::size_t i) { return static_cast<float>(texts[i].size()) * kLineHeight - 4.0f; };
    // The newest first, as many as have room.
    std::size_t shown = 0;
    float stackHeight = -4.0f;
    while (shown < texts.size()) {
        const float taller = stackHeight + boxHeight(texts.size() - 1 - shown) + 4.0f;
        if (shown > 0 && !place.growsUp && place.limitY > 0.0f && place.edgeY + taller > place.limitY) {
            break;
        }
        stackHeight = taller;
        ++shown;
    }
    // Growing up, the oldest stands highest, so the stack still reads top to bottom.
    float y = place.growsUp ? place.edgeY - stackHeight : place.edgeY;
    for (std::size_t i = texts.size() - shown; i < texts.size(); ++i) {
        const Notice& notice = board.notices[i];
        float widestLine = 0.0f;
        for (const std::string& line : texts[i]) {
            widestLine = std::max(widestLine, measureText(draw, line).x);
        }
        NoticeShown& box = shownNotices.emplace_back();
        box.said = notice.line.text;
        box.opacity = noticeOpacity(notice, now);
        box.box = SDL_FRect{centreX - widestLine * 0.5f - kPadX, y, widestLine + 2.0f * kPadX, boxHeight(i)};
        const SDL_Color colour = notice.line.kind == LineKind::Error ? kAlarm : kInk;
        for (const std::string& line : texts[i]) {
            const float lineHeight = measureText(draw, line).y;
            box.lines.push_back(TextLine{box.box.x + kPadX, y + (kBoxHeight - lineHeight) * 0.5f, line, colour});
            y += kLineHeight;
        }
    }
    return shownNotices;
}

void drawNotices(DrawContext& draw, const NoticeBoard& board, float windowWidth, NoticePlace place, Uint64 now) {
    for (const NoticeShown& notice : layoutNotices(draw, board, windowWidth, place, now)) {
        const float opacity = notice.opacity;
        SDL_SetRenderDrawColor(draw.renderer, kNoticeFill.r, kNoticeFill.g, kNoticeFill.b,
                               static_cast<Uint8>(kNoticeFill.a * opacity));
        SDL_RenderFillRect(draw.renderer, &notice.box);
        SDL_SetRenderDrawColor(draw.renderer, kFrameLine.r, kFrameLine.g, kFrameLine.b,
                               static_cast<Uint8>(255 * opacity));
        SDL_RenderRect(draw.renderer, &notice.box);
        for (const TextLine& line : notice.lines) {
            drawTextFaded(draw, line.x, line.y, line.text, line.colour, opacity);
        }
    }
}
