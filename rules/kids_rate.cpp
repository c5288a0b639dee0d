/*
 * Turns the number of kids and their throw interval into points per second, at one point a throw,
 * and into earnings for time away. The rates are fractional, while awayEarnings counts in whole
 * numbers.
 */
#include "rules/kids_rate.h"

#include <algorithm>
#include <string>

#include "rules/helpers.h"

namespace {

double rateOf(int kids, int speedUpgrades) {
    return static_cast<double>(kids) * 1000.0 / static_cast<double>(helperThrowIntervalMs(speedUpgrades));
}

}  // namespace

double kidsPointsPerSecond(const Progress& progress) { return rateOf(progress.helperCount, progress.speedUpgrades); }

double nextKidAdds(const Progress& progress) {
    return rateOf(progress.helperCount + 1, progress.speedUpgrades) - kidsPointsPerSecond(progress);
}

double nextSpeedUpAdds(const Progress& progress) {
    // Zero once the interval is at its 350 ms floor.
    return rateOf(progress.helperCount, progress.speedUpgrades + 1) - kidsPointsPerSecond(progress);
}

AwayEarnings awayEarnings(const Progress& progress, Sint64 savedAt, Sint64 now) {
    AwayEarnings away;
    if (savedAt <= 0 || now <= savedAt) {
        return away;
    }
    away.seconds = std::min(now - savedAt, kMostAwaySeconds);
    const Sint64 interval = helperThrowIntervalMs(progress.speedUpgrades);
    // Multiplying first keeps the fraction until the end: 12 kids away 3600 s at 1800 ms earn
    // 24000. The product needs 64 bits, as 100 kids over eight hours reach 2,880,000,000.
    away.points = static_cast<int>(static_cast<Sint64>(progress.helperCount) * away.seconds * 1000 / interval);
    return away;
}

Message awayNotice(const AwayEarnings& away, int kids) {
    return Message{kids == 1 ? TextId::AwayEarnedOneKid : TextId::AwayEarnedKids,
                   {durationField("time", away.seconds), {"kids", std::to_string(kids)},
                    groupedField("points", away.points)}};
}
