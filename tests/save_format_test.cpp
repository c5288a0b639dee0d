// The save file's twelve-line format as pure functions of the rules: records in, text out, and
// text in, a record and a verdict out, damaged files included.
#include <gtest/gtest.h>

#include <string>

#include "rules/save_format.h"
#include "tests/save_records.h"

using namespace std::string_literals;

// Checks formatSave and parseSave on strings alone, with no file touched. A save is a header line,
// three counters and eight skin values. Parsing goes in that order: a wrong header or an
// unreadable counter rejects the text with a fresh record, while missing skin values read as 0.
// Out-of-range values are then clamped and looks that were not bought are taken off. The expected
// texts are spelled out by line position, so a change to the order of lines shows up here.
TEST(SaveFormat, FreshSaveIsHeaderAndElevenZeros) {
    EXPECT_EQ(formatSave(Progress{}), "PULPSLING_SAVE_1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
}

TEST(SaveFormat, NegativeCountersAreWrittenAsZeroAndFlagsAsOneOrZero) {
    Progress p = counters(-3, 2, 4);
    p.skins.bought[lookIndex(HelperSkin::Dino)] = true;
    p.skins.helper = HelperSkin::Dino;
    p.skins.bought[lookIndex(YorlSkin::Skeleton)] = true;
    EXPECT_EQ(formatSave(p), "PULPSLING_SAVE_1\n0\n2\n4\n1\n0\n1\n0\n0\n0\n0\n1\n");
}

TEST(SaveFormat, EachOfLinesFiveToTwelveHoldsItsOwnField) {
    // One field set at a time: a writer that swapped two lines would put the 1 elsewhere.
    struct Case {
        // Some cases wear a look that was not bought. The writer puts down what the record says;
        // taking such looks off is left to parsing.
        void (*set)(Skins&);
        int line;  // 1-based
        int value;
    };
    const Case cases[] = {
        {[](Skins& s) { s.bought[lookIndex(HelperSkin::Dino)] = true; }, 5, 1},
        {[](Skins& s) { s.bought[lookIndex(HelperSkin::Robot)] = true; }, 6, 1},
        {[](Skins& s) { s.helper = HelperSkin::Robot; }, 7, 2},
        {[](Skins& s) { s.bought[lookIndex(YorlSkin::Witch)] = true; }, 8, 1},
        {[](Skins& s) { s.bought[lookIndex(TomatoSkin::Pumpkin)] = true; }, 9, 1},
        {[](Skins& s) { s.yorl = YorlSkin::Skeleton; }, 10, 2},
        {[](Skins& s) { s.tomato = TomatoSkin::Pumpkin; }, 11, 1},
        {[](Skins& s) { s.bought[lookIndex(YorlSkin::Skeleton)] = true; }, 12, 1},
    };
    for (const Case& c : cases) {
        Progress p;
        c.set(p.skins);
        std::istringstream lines(formatSave(p));
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            EXPECT_EQ(line, n == 1 ? "PULPSLING_SAVE_1" : std::to_string(n == c.line ? c.value : 0))
                << "line " << n << " with line " << c.line << " set";
        }
    }
}

TEST(SaveFormat, WhatIsWrittenReadsBackAsTheSameRecord) {
    const Progress saved = everythingBought();
    const ParsedSave parsed = parseSave(formatSave(saved));
    EXPECT_EQ(parsed.verdict, SaveVerdict::Loaded);
    EXPECT_EQ(parsed.progress, saved);
}

TEST(SaveFormat, DamagedFilesAreRejectedWithAFreshRecord) {
    struct Case {
        std::string content;
        SaveVerdict verdict;
    };
    const Case cases[] = {
        {"", SaveVerdict::NotRecognized},
        {"PULPSLING_SAVE_1 \n1\n2\n3\n", SaveVerdict::NotRecognized},
        {"PULPSLING_SAVE_2\n1\n2\n3\n", SaveVerdict::NotRecognized},
        {"hello\n", SaveVerdict::NotRecognized},
        {"PULPSLING_SAVE_1\n", SaveVerdict::Incomplete},
        {"PULPSLING_SAVE_1\n5\n1\n", SaveVerdict::Incomplete},
        {"PULPSLING_SAVE_1\nlots\n1\n1\n", SaveVerdict::Incomplete},
        {"PULPSLING_SAVE_1\n99999999999\n1\n1\n", SaveVerdict::Incomplete},  // does not fit 32 bits
    };
    for (const Case& c : cases) {
        const ParsedSave parsed = parseSave(c.content);
        EXPECT_EQ(parsed.verdict, c.verdict) << c.content;
        // A rejected text must not pass on the values read before the damage, such as the 5 and 1
        // of the incomplete case.
        EXPECT_EQ(parsed.progress, Progress{}) << c.content;
    }
}

TEST(SaveFormat, CountersAreClampedAndMissingSkinValuesReadAsZero) {
    // The skin part is empty, as in a file that ends after the counters, and that alone does not
    // make it incomplete.
    ParsedSave parsed = parseSave(saveWith("-5\n250\n101\n", ""));
    EXPECT_EQ(parsed.verdict, SaveVerdict::Loaded);
    EXPECT_EQ(parsed.progress, (counters(0, 100, 100)));

    // A value that is not a number stops the reading: it and every later value stay 0.
    parsed = parseSave(saveWith("1\n1\n1\n", "1\nx\n2\n1\n1\n2\n1\n1\n"));
    EXPECT_TRUE(parsed.progress.skins.bought[lookIndex(HelperSkin::Dino)]);
    EXPECT_FALSE(parsed.progress.skins.bought[lookIndex(HelperSkin::Robot)]);
    EXPECT_FALSE(parsed.progress.skins.bought[lookIndex(YorlSkin::Skeleton)]);
    EXPECT_EQ(parsed.progress.skins.helper, HelperSkin::Classic);
}

TEST(SaveFormat, SkinSelectionsAreMadeConsistentWithWhatWasBought) {
    // Lines 5..12: dino, robot, helperSkin, witch, pumpkin, yorlSkin, tomatoSkin, skeleton.
    struct Case {
        std::string skins;
        YorlSkin yorl;
        TomatoSkin tomato;
        HelperSkin helper;
    };
    using Y = YorlSkin;
    using T = TomatoSkin;
    using H = HelperSkin;
    const Case cases[] = {
        {"0\n0\n0\n0\n0\n2\n0\n0\n", Y::Classic, T::Classic, H::Classic},   // skeleton selected but not bought
        {"0\n0\n0\n0\n0\n7\n0\n1\n", Y::Skeleton, T::Classic, H::Classic},  // 7 clamps to skeleton, bought
        {"0\n0\n0\n1\n0\n1\n0\n0\n", Y::Witch, T::Classic, H::Classic},     // witch bought and selected
        {"0\n0\n0\n0\n0\n1\n0\n0\n", Y::Classic, T::Classic, H::Classic},   // witch not bought
        {"0\n0\n0\n0\n0\n-4\n0\n0\n", Y::Classic, T::Classic, H::Classic},  // negative clamps to classic
        {"0\n0\n0\n0\n0\n0\n1\n0\n", Y::Classic, T::Classic, H::Classic},   // pumpkin not bought
        {"0\n0\n0\n0\n1\n0\n5\n0\n", Y::Classic, T::Pumpkin, H::Classic},   // pumpkin bought, 5 clamps to 1
        {"1\n0\n1\n0\n0\n0\n0\n0\n", Y::Classic, T::Classic, H::Dino},      // dino
        {"1\n0\n2\n0\n0\n0\n0\n0\n", Y::Classic, T::Classic, H::Classic},   // robot selected, only dino bought
        {"0\n1\n9\n0\n0\n0\n0\n0\n", Y::Classic, T::Classic, H::Robot},     // 9 clamps to robot, bought
    };
    for (const Case& c : cases) {
        // The counters are valid filler, so the outcome depends on the skin lines alone.
        const Skins skins = parseSave(saveWith("1\n0\n0\n", c.skins)).progress.skins;
        EXPECT_EQ(skins.yorl, c.yorl) << c.skins;
        EXPECT_EQ(skins.tomato, c.tomato) << c.skins;
        EXPECT_EQ(skins.helper, c.helper) << c.skins;
        EXPECT_TRUE(skinsAreConsistent(skins)) << c.skins;
    }
}

TEST(SaveFormat, AFlagOfFiveLoadsTrueAndIsWrittenBackAsOne) {
    const ParsedSave parsed = parseSave(saveWith("3\n0\n0\n", "5\n0\n0\n0\n0\n0\n0\n0\n"));
    EXPECT_TRUE(parsed.progress.skins.bought[lookIndex(HelperSkin::Dino)]);
    EXPECT_EQ(formatSave(parsed.progress), "PULPSLING_SAVE_1\n3\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n");
}

TEST(SaveFormat, FilesWithWindowsLineEndsLoad) {
    const ParsedSave parsed = parseSave("PULPSLING_SAVE_1\r\n42\r\n2\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    // The carriage return after the header is accepted, although a trailing space there gets the
    // file rejected.
    EXPECT_EQ(parsed.verdict, SaveVerdict::Loaded);
    EXPECT_EQ(parsed.progress.points, 42);
    EXPECT_EQ(parsed.progress.helperCount, 2);
    EXPECT_EQ(parsed.progress.skins.helper, HelperSkin::Dino);
}
