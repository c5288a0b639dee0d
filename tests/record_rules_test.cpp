// A slot's record as the rules keep it: the statistics a scripted game leaves, every milestone
// reached once at its threshold, away earnings, the kids' rate, and the record's text.
#include <gtest/gtest.h>

#include <climits>

#include "base/shown_numbers.h"
#include "english_words.h"
#include "rules/kids_rate.h"
#include "rules/milestones.h"
#include "rules/record_format.h"
#include "rules/shop_rules.h"
#include "rules/statistics.h"

namespace {

Progress progressOf(int points, int kids, int upgrades) {
    Progress progress;
    progress.points = points;
    progress.helperCount = kids;
    progress.speedUpgrades = upgrades;
    return progress;
}

// Buys a shop row for real, so the purchase is counted from what it did.
void buy(Statistics& stats, Progress& progress, int row) {
    std::vector<Helper> helpers;
    // The purchase changes progress in place, so the state before it has to be copied first;
    // countPurchase works from the difference between the two.
    const Progress before = progress;
    // A failed ASSERT leaves this helper alone, not the test that called it, and the purchase then
    // goes uncounted.
    ASSERT_TRUE(buyShopRow(row, ShopPurchase{progress, helpers, 1000, SkinPicturesReady{}}).changed) << row;
    countPurchase(stats, before, progress);
}

// Sets `figure` to `value` in a record and a save: the statistics, or the save's own counts.
void setFigure(Figure figure, Sint64 value, Statistics& stats, Progress& progress) {
    // Marks the first `value` priced looks of the wanted family as bought and clears all the
    // others, so it can be called again with another value. With 2, the first two matches are set
    // while left goes 2, 1, 0. Free looks are never marked, and where fewer priced looks exist
    // than asked for, all of those are.
    const auto ownLooks = [&](bool (*counted)(LookFamily)) {
        Sint64 left = value;
        for (int look = 0; look < kLookCount; ++look) {
            const bool priced = kLooks[look].price > 0 && counted(kLooks[look].family);
            progress.skins.bought[static_cast<std::size_t>(look)] = priced && left > 0;
            left -= priced && left > 0 ? 1 : 0;
        }
    };
    switch (figure) {
        case Figure::Hits:
            stats.hits = value;
            break;
        case Figure::HitRun:
            stats.longestHitRun = value;
            break;
        case Figure::Thrown:
            stats.thrown = value;
            break;
        case Figure::PointsEarned:
            // An odd value gives the larger half to the away points: 999 becomes 499 and 500. A
            // milestone that looked at one of the two alone would not be reached at its threshold.
            stats.pointsEarned = value / 2;  // in play and away together
            stats.pointsAway = value - value / 2;
            break;
        case Figure::Kids:
            progress.helperCount = static_cast<int>(value);
            break;
        case Figure::SpeedUpgrades:
            progress.speedUpgrades = static_cast<int>(value);
            break;
        case Figure::YorlLooks:
            ownLooks([](LookFamily f) { return f == LookFamily::Yorl; });
            break;
        case Figure::TomatoLooks:
            ownLooks([](LookFamily f) { return f == LookFamily::Tomato; });
            break;
        case Figure::KidLooks:
            ownLooks([](LookFamily f) { return f == LookFamily::Helper; });
            break;
        case Figure::AllLooks:
            ownLooks([](LookFamily) { return true; });
            break;
        case Figure::MinutesPlayed:
            // The most milliseconds that still make `value` whole minutes: 59 gives 3,599,999, one
            // short of the hour, so a figure rounded up would reach its milestone too early.
            stats.playedMs = value * 60000 + 59999;  // a minute short is still short
            break;
    }
}

}  // namespace

TEST(Statistics, EachFigureAfterAScriptedGame) {
    Statistics stats;
    Progress progress = progressOf(0, 0, 0);
    // Nine throws: 6 hits and 3 misses. The longest run is the 3 hits in the middle, the run at
    // the end is 1, and 6 of 9 is 66.7, shown as 67 percent.
    for (const bool hit : {true, true, false, true, true, true, false, false, true}) {
        countPlayerThrow(stats, hit);
    }
    countPlay(stats, 300, 60000);  // a minute in which the tomatoes scored 300
    // A stretch without points still counts as time: 60,000 and 500 make the 60,500 expected
    // below.
    countPlay(stats, 0, 500);
    // countPlay is given the statistics alone, so the points to spend are put into the progress by
    // hand.
    progress.points = 300;
    buy(stats, progress, 0);  // a kid: 25
    buy(stats, progress, 1);  // another: 50
    buy(stats, progress, 2);  // a speed upgrade: 40
    // The four purchases cost 25 + 50 + 40 + 50 = 165, which leaves 135 of the 300.
    buy(stats, progress, kShopUpgradeRowCount + 1);  // the dino, after the classic kid: 50
    // The state with the dino already bought; set against it, the second press on the same row
    // must add neither a look nor points spent.
    const Progress wearing = progress;
    std::vector<Helper> helpers;
    buyShopRow(kShopUpgradeRowCount + 1, ShopPurchase{progress, helpers, 1000, SkinPicturesReady{}});
    countPurchase(stats, wearing, progress);  // wearing it again costs and buys nothing
    // The table copies its values as it is built, so it has to stand after the last call that
    // counts.
    const struct {
        const char* name;
        Sint64 value;
        Sint64 expected;
    } cases[] = {
        {"thrown", stats.thrown, 9},
        {"hits", stats.hits, 6},
        {"misses", stats.misses, 3},
        {"hit rate", hitRatePercent(stats), 67},
        {"hits in a row now", stats.hitRun, 1},
        {"most hits in a row", stats.longestHitRun, 3},
        {"points earned", stats.pointsEarned, 300},
        {"points spent", stats.pointsSpent, 165},
        {"kids hired", stats.kidsHired, 2},
        {"speed upgrades", stats.speedUpgrades, 1},
        {"looks bought", stats.looksBought, 1},
        {"time played", stats.playedMs, 60500},
        {"points owned", progress.points, 135},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
    // With no throws there is nothing to divide by, and the rate is given as 0.
    EXPECT_EQ(hitRatePercent(Statistics{}), 0) << "before the first throw";
}

TEST(Statistics, AfreshFromASaveCountWhatItMustHaveDone) {
    Progress progress = progressOf(40, 3, 2);
    progress.skins.bought[static_cast<std::size_t>(lookIndex(HelperSkin::Robot))] = true;
    const Statistics stats = statisticsFromSave(progress, 1'767'225'600);
    EXPECT_EQ(stats.kidsHired, 3);
    EXPECT_EQ(stats.speedUpgrades, 2);
    EXPECT_EQ(stats.looksBought, 1);
    // Prices rise with each purchase, so the cost is a sum: three kids 25 + 50 + 75, two speed
    // upgrades 40 + 70, the robot look 10. That makes 270 spent and, with the 40 still owned, 310
    // earned.
    EXPECT_EQ(stats.pointsSpent, 25 + 50 + 75 + 40 + 70 + 10);
    EXPECT_EQ(stats.pointsEarned, stats.pointsSpent + 40);
    // 0 stands for an unknown start, since the save cannot tell when its progress began.
    EXPECT_EQ(stats.startedAt, 0) << "a slot that holds progress started before its record";
    EXPECT_EQ(statisticsFromSave(Progress{}, 1'767'225'600).startedAt, 1'767'225'600) << "an empty one starts now";
}

TEST(Milestones, EachIsReachedOnceAtItsThresholdAndNotBefore) {
    for (std::size_t i = 0; i < kMilestoneCount; ++i) {
        const Milestone& milestone = kMilestones[i];
        SCOPED_TRACE(milestone.key);
        // New statistics and a new progress for each milestone, so that one milestone's figure
        // does not help to reach another.
        Statistics stats;
        Progress progress;
        ReachedMilestones reached{};
        setFigure(milestone.figure, milestone.threshold - 1, stats, progress);
        // The call also marks what it returns in `reached`. Other milestones with lower thresholds
        // on the same figure may rightly turn up here, so only index i is looked for.
        for (const std::size_t now : reachMilestones(reached, stats, progress)) {
            EXPECT_NE(now, i) << "reached a step before its threshold";
        }
        setFigure(milestone.figure, milestone.threshold, stats, progress);
        const std::vector<std::size_t> now = reachMilestones(reached, stats, progress);
        EXPECT_NE(std::find(now.begin(), now.end(), i), now.end()) << "reached at its threshold";
        // The same `reached` is carried through all three calls. One step past the threshold the
        // condition still holds, and the mark alone keeps the milestone from being returned again.
        setFigure(milestone.figure, milestone.threshold + 1, stats, progress);
        const std::vector<std::size_t> again = reachMilestones(reached, stats, progress);
        EXPECT_EQ(std::find(again.begin(), again.end(), i), again.end()) << "reached once";
    }
    EXPECT_GE(kMilestoneCount, 18u);
    EXPECT_LE(kMilestoneCount, 24u);
    // Fixes which milestone comes first in the table; the tests that set or read reached[0] refer
    // to this one.
    EXPECT_EQ(english(milestoneNotice(kMilestones[0])), "Milestone reached: First hit!");
}

TEST(Milestones, KeysAreUniqueAndThresholdsReachable) {
    for (std::size_t i = 0; i < kMilestoneCount; ++i) {
        // A threshold of 0 would be reached by an empty record, and the test above would have to
        // set a figure to -1 to stay below it.
        EXPECT_GT(kMilestones[i].threshold, 0) << kMilestones[i].key;
        for (std::size_t j = i + 1; j < kMilestoneCount; ++j) {
            // A record file names its reached milestones by key, so two with the same key could
            // not be told apart when read back.
            EXPECT_STRNE(kMilestones[i].key, kMilestones[j].key);
        }
    }
}

TEST(AwayEarnings, AtTheKidsRateForAtMostEightHoursWhereTheMomentIsKnownAndPast) {
    constexpr Sint64 saved = 1'767'225'600;
    // One kid throws each 1.8 s, so 60 s give 33.3 throws, cut to 33. Twelve kids for 11,520 s
    // give 11,520 * 12 / 1.8 = 76,800. Eight hours are 28,800 s, or 16,000 points for one kid, and
    // three days give the same because the time is capped before the points are worked out.
    const struct {
        const char* what;
        Progress progress;
        // 0 means the moment of the save is not known; nothing is earned then, rather than
        // everything since the clock's zero.
        Sint64 savedAt;
        Sint64 now;
        // The time that counts, after the cap and never below 0 for a clock set back. With no kids
        // it still runs to 3,600 while the points stay 0.
        Sint64 seconds;
        int points;
    } cases[] = {
        {"0 s", progressOf(0, 12, 0), saved, saved, 0, 0},
        {"1 min", progressOf(0, 1, 0), saved, saved + 60, 60, 33},  // a throw each 1.8 s
        {"1 min, 12 kids upgraded", progressOf(0, 12, 2), saved, saved + 60, 60, 553},
        {"3 h 12 min", progressOf(0, 12, 0), saved, saved + 11520, 11520, 76800},
        {"8 h", progressOf(0, 1, 0), saved, saved + 8 * 3600, 8 * 3600, 16000},
        {"3 days: 8 h of them", progressOf(0, 1, 0), saved, saved + 3 * 86400, 8 * 3600, 16000},
        {"100 kids at full speed, 3 days", progressOf(0, 100, 100), saved, saved + 3 * 86400, 8 * 3600, 8228571},
        {"a clock set back", progressOf(0, 12, 0), saved, saved - 3600, 0, 0},
        {"an unknown moment", progressOf(0, 12, 0), 0, saved, 0, 0},
        {"0 kids", progressOf(500, 0, 3), saved, saved + 3600, 3600, 0},
    };
    for (const auto& c : cases) {
        const AwayEarnings away = awayEarnings(c.progress, c.savedAt, c.now);
        EXPECT_EQ(away.seconds, c.seconds) << c.what;
        EXPECT_EQ(away.points, c.points) << c.what;
    }
    // The notice prints the figures it is handed and works nothing out: 5,410 is not what 12 kids
    // would earn in that time. 11,520 s read as 3 h 12 min.
    EXPECT_EQ(english(awayNotice(AwayEarnings{11520, 5410}, 12)),
              "While you were away for 3 h 12 min, your 12 kids earned 5,410 Tomato Points");
    // Under an hour the hours are left out, and a single kid is not written in the plural.
    EXPECT_EQ(english(awayNotice(AwayEarnings{60, 33}, 1)), "While you were away for 1 min, your 1 kid earned 33 Tomato Points");
}

TEST(KidsRate, PointsASecondAndWhatTheNextPurchaseAdds) {
    EXPECT_EQ(rateText(kidsPointsPerSecond(progressOf(0, 0, 0)), Language::English), "0.00");
    // A point each 1.8 s is 0.5556 a second, rounded to 0.56 and not cut to 0.55.
    EXPECT_EQ(rateText(kidsPointsPerSecond(progressOf(0, 1, 0)), Language::English), "0.56");
    EXPECT_EQ(rateText(kidsPointsPerSecond(progressOf(0, 1, 1)), Language::English), "0.65");
    // 100 kids at 285.71 a second is a throw each 0.35 s for every kid, the fastest they get.
    EXPECT_EQ(rateText(kidsPointsPerSecond(progressOf(0, 100, 100)), Language::English), "285.71");
    EXPECT_EQ(rateText(nextKidAdds(progressOf(0, 1, 0)), Language::English), "0.56");
    EXPECT_EQ(rateText(nextSpeedUpAdds(progressOf(0, 1, 0)), Language::English), "0.09");
    // Six upgrades already bring the kids to their top speed, so a seventh changes nothing,
    // however many kids there are.
    EXPECT_EQ(rateText(nextSpeedUpAdds(progressOf(0, 5, 6)), Language::English), "0.00") << "as fast as it gets";
}

TEST(RecordFormat, ReadsBackWhatItWritesAndKeepsWhatItDoesNotKnow) {
    PlayerRecord record;
    record.stats.thrown = 1520;
    record.stats.hits = 1200;
    // Also beyond a 32-bit int, so a figure narrowed anywhere on the way out or in would come back
    // changed.
    record.stats.pointsEarned = 9'000'000'000;  // more than a save's points can hold
    record.stats.startedAt = 1'767'225'600;
    record.savedAt = 1'767'229'200;
    record.reached[0] = record.reached[5] = true;
    // Lines the parser does not know are carried as text; they take part in the comparison below
    // and so must come back unchanged and in this order.
    record.keptLines = {"future=7", "milestone=a-newer-one"};
    const std::string text = formatRecord(record);
    Message problem;
    const std::optional<PlayerRecord> read = parseRecord(text, problem);
    ASSERT_TRUE(read) << words(problem, Language::English);
    EXPECT_EQ(*read, record);
    // Searching backwards from position 0 can match at the very start alone, so this checks the
    // header and the first line, not merely that they occur.
    EXPECT_EQ(text.rfind("PULPSLING_RECORD\nthrown=1520\n", 0), 0u) << text;

    std::string withCrLf;
    for (const char c : text) {
        // The same record with Windows line ends. A carriage return left on a line would spoil a
        // number or end up in a kept line, and the records would differ.
        withCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const std::optional<PlayerRecord> fromCrLf = parseRecord(withCrLf, problem);
    ASSERT_TRUE(fromCrLf) << words(problem, Language::English);
    EXPECT_EQ(*fromCrLf, record);
}

TEST(RecordFormat, DamagedRecordsAreRefusedWithAReason) {
    const struct {
        std::string text;
        const char* problem;
    } cases[] = {
        {"", "empty"},
        {"PULPSLING_SAVE_1\n0\n", "not a record"},
        {"PULPSLING_RECORD\nhits=many\n", "line 2: hits is not a whole number from 0 up"},
        {"PULPSLING_RECORD\nthrown=3\nhits=-1\n", "line 3: hits is not a whole number from 0 up"},
        {"PULPSLING_RECORD\nthrown=3\nhits\n", "line 3: no \"=\""},
        {"PULPSLING_RECORD\nsaved=99999999999999999999999\n", "line 2: saved is not a whole number from 0 up"},
        {"PULPSLING_RECORD\n" + std::string(kLargestRecordFile, 'x'), "larger than any record"},
    };
    for (const auto& c : cases) {
        Message problem;
        EXPECT_FALSE(parseRecord(c.text, problem)) << c.problem;
        EXPECT_EQ(words(problem, Language::English), c.problem);
    }
}

TEST(RecordFormat, AFreshRecordHasReachedWhatItsSaveShowsUntold) {
    const PlayerRecord record = freshRecord(progressOf(2000, 10, 0), 1'767'225'600);
    // Looks a milestone up by its key, so the test does not depend on the order of the table.
    const auto reached = [&](const char* key) {
        for (std::size_t i = 0; i < kMilestoneCount; ++i) {
            if (std::string(kMilestones[i].key) == key) {
                return record.reached[i];
            }
        }
        return false;
    };
    EXPECT_TRUE(reached("first-kid"));
    EXPECT_TRUE(reached("kids-10"));
    // Ten kids cost 25 + 50 and so on up to 250, in all 1,375; with the 2,000 owned that is 3,375
    // points earned.
    EXPECT_TRUE(reached("points-1000")) << "2,000 owned and 1,375 spent on kids";
    // A save holds no count of hits, so not even the easiest of those milestones can be taken as
    // reached.
    EXPECT_FALSE(reached("first-hit"));
    EXPECT_FALSE(reached("kids-50"));
}

// The record's size after an hour of the late game (100 kids, six speed upgrades, the player
// throwing three times a second), counted a frame at a time as play counts it.
TEST(RecordFormat, AnHourOfTheLateGameKeepsTheRecordSmall) {
    PlayerRecord record = freshRecord(progressOf(0, 100, 6), 1'767'225'600);
    // A fresh record already counts the price of its kids and upgrades as earned; this is taken
    // off again at the end to leave the hour's own points.
    const Sint64 earnedBefore = record.stats.pointsEarned;  // what the kids and upgrades cost
    const Progress progress = progressOf(0, 100, 6);
    // A frame is 16 ms: 285.71 points a second make about 4.57 a frame.
    const double pointsPerFrame = kidsPointsPerSecond(progress) * 0.016;
    double owed = 0.0;
    for (int frame = 0; frame < 3600 * 1000 / 16; ++frame) {
        // Play counts whole points, so the fraction is carried over: the first frame counts 4 and
        // keeps 0.57, the second has 5.14 and counts 5. Cutting each frame's points to 4 instead
        // would lose an eighth of the hour's earnings.
        owed += pointsPerFrame;
        const int points = static_cast<int>(owed);
        owed -= points;
        countPlay(record.stats, points, 16);
        // Each 20th frame is a throw, one in 320 ms, and each 100th frame makes it a miss, so four
        // throws in five hit.
        if (frame % 20 == 0) {
            countPlayerThrow(record.stats, frame % 100 != 0);
        }
        reachMilestones(record.reached, record.stats, progress);
    }
    record.savedAt = 1'767'229'200;
    const std::string text = formatRecord(record);
    std::printf("record after an hour of the late game: %zu bytes\n", text.size());
    EXPECT_LT(text.size(), 1024u);
    // 3,600 s at 285.714 points; the margin of 1 covers the fraction still owed after the last
    // frame.
    EXPECT_NEAR(static_cast<double>(record.stats.pointsEarned - earnedBefore), 1'028'571.0, 1.0);
    // 225,000 frames of 16 ms, the full hour with no frame lost.
    EXPECT_EQ(record.stats.playedMs, 3'600'000);
}
