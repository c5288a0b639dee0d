#include "drawing/notice_board.h"

#include <algorithm>

#include "drawing/text.h"

namespace {
constexpr float kLineHeight = 30.0f;
constexpr float kPadX = 12.0f;
constexpr SDL_Color kInfoText{75, 35, 55, 255};
constexpr SDL_Color kErrorText{200, 30, 40, 255};
constexpr SDL_Color kFill{255, 246, 250, 235};
constexpr SDL_Color kOutline{240, 125, 155, 255};
// A line wider than the window loses characters from its middle (a long folder name, mostly),
// so its beginning and end still read; never inside a UTF-8 character.
std::string fitted(const DrawContext& draw, const std::string& text, float widest) {
    if (measureText(draw, text).x <= widest) {
        return text;
    }
    const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::string head = text.substr(0, text.size() / 2);
    std::string tail = text.substr(text.size() / 2);
    std::string shown = head + "..." + tail;
    while (!head.empty() && !tail.empty() && measureText(draw, shown).x > widest) {
        // Drop the last whole character of the head: its continuation bytes, then its lead byte.
        while (!head.empty() && isContinuation(head.back())) {
            head.pop_back();
        }
        if (!head.empty()) {
            head.pop_back();
        }
        tail.erase(0, 1);
        while (!tail.empty() && isContinuation(tail.front())) {
            tail.erase(0, 1);
        }
        shown = head + "..." + tail;
    }
    return shown;
}

}  // namespace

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

void drawNotices(DrawContext& draw, const NoticeBoard& board, float windowWidth, NoticePlace place, Uint64 now) {
    if (board.notices.empty()) {
        return;
    }
    const float boxHeight = kLineHeight - 4.0f;
    std::size_t shown = board.notices.size();
    if (!place.growsUp && place.limitY > 0.0f) {
        const float room = place.limitY - place.edgeY + (kLineHeight - boxHeight);
        shown = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(room, 0.0f) / kLineHeight), 1, shown);
    }
    // Growing up, the oldest stands highest, so the stack still reads top to bottom.
    const float stackHeight = static_cast<float>(shown) * kLineHeight - 4.0f;
    float y = place.growsUp ? place.edgeY - stackHeight : place.edgeY;
    for (std::size_t i = board.notices.size() - shown; i < board.notices.size(); ++i) {
        const Notice& notice = board.notices[i];
        const float opacity = noticeOpacity(notice, now);
        const std::string text = fitted(draw, notice.line.text, windowWidth - 4.0f * kPadX);
        const SDL_FPoint size = measureText(draw, text);
        const SDL_FRect box{(windowWidth - size.x) * 0.5f - kPadX, y, size.x + 2.0f * kPadX, boxHeight};
        noteDrawn(draw, box, "notice: " + text);
        SDL_SetRenderDrawColor(draw.renderer, kFill.r, kFill.g, kFill.b, static_cast<Uint8>(kFill.a * opacity));
        SDL_RenderFillRect(draw.renderer, &box);
        SDL_SetRenderDrawColor(draw.renderer, kOutline.r, kOutline.g, kOutline.b, static_cast<Uint8>(255 * opacity));
        SDL_RenderRect(draw.renderer, &box);
        const SDL_Color colour = notice.line.kind == LineKind::Error ? kErrorText : kInfoText;
        drawTextFaded(draw, box.x + kPadX, y + (box.h - size.y) * 0.5f, text, colour, opacity);
        y += kLineHeight;
    }
}
