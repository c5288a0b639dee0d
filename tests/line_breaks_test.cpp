// Where a line may break: at spaces in every language, and between Chinese characters, never
// before a closing mark nor after an opening one; a Latin or Cyrillic word stays whole.
#include <gtest/gtest.h>

#include "base/line_breaks.h"

namespace {
// The pieces written as "a|b" for a break without a space and "a b" for one at a space.
std::string joined(const std::vector<LinePiece>& pieces) {
    std::string text;
    for (const LinePiece& piece : pieces) {
        if (!text.empty()) {
            text += piece.spaced ? " " : "|";
        }
        text += piece.text;
    }
    return text;
}
}  // namespace

TEST(LineBreaks, AtSpacesAndBetweenChineseCharactersAsTheLanguageAllows) {
    struct Case {
        const char* text;
        const char* pieces;
    };
    const Case cases[] = {
        {"A kid costs 25 TP; you need 1 more.", "A kid costs 25 TP; you need 1 more."},
        {"  Saved   slot 1!  ", "Saved slot 1!"},
        {"Ты нанял первого ребёнка!", "Ты нанял первого ребёнка!"},
        {"Größe: ÉNORME", "Größe: ÉNORME"},
        {"", ""},
        {"已保存", "已|保|存"},
        {"已保存槽位 3！", "已|保|存|槽|位 3！"},
        {"你好，世界。", "你|好，|世|界。"},
        {"无法读取（权限不足）", "无|法|读|取|（权|限|不|足）"},
        {"「女巫约尔」已解锁！", "「女|巫|约|尔」|已|解|锁！"},
        {"保存到/home/yorl/saves了", "保|存|到|/home/yorl/saves|了"},
        {"积分：12", "积|分：|12"},
        {"Yorl吃番茄", "Yorl|吃|番|茄"},
        {"还差…", "还|差…"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joined(linePieces(c.text)), c.pieces) << c.text;
    }
}

TEST(LineBreaks, ABrokenCharacterNeverSplitsAPiece) {
    const std::string cut = std::string("ab") + "\xE4\xBD" + "cd";  // the first two bytes of 你
    const std::vector<LinePiece> pieces = linePieces(cut);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text, cut);
}
