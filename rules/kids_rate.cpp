#include "rules/kids_rate.h"

#include <algorithm>
#include <cstdio>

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
    return rateOf(progress.helperCount, progress.speedUpgrades + 1) - kidsPointsPerSecond(progress);
}

std::string rateText(double pointsPerSecond) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", pointsPerSecond);
    return text;
}

AwayEarnings awayEarnings(const Progress& progress, Sint64 savedAt, Sint64 now) {
    AwayEarnings away;
    if (savedAt <= 0 || now <= savedAt) {
        return away;
    }
    away.seconds = std::min(now - savedAt, kMostAwaySeconds);
    const Sint64 interval = helperThrowIntervalMs(progress.speedUpgrades);
    away.points = static_cast<int>(static_cast<Sint64>(progress.helperCount) * away.seconds * 1000 / interval);
    return away;
}

std::string groupedDigits(Sint64 number) {
    const std::string digits = std::to_string(number < 0 ? -number : number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return number < 0 ? "-" + grouped : grouped;
}

std::string durationText(Sint64 seconds) {
    const Sint64 hours = seconds / 3600;
    const Sint64 minutes = seconds % 3600 / 60;
    if (hours > 0) {
        return std::to_string(hours) + " h " + std::to_string(minutes) + " min";
    }
    if (minutes > 0) {
        return std::to_string(minutes) + " min";
    }
    return std::to_string(seconds) + " s";
}

Message awayNotice(const AwayEarnings& away, int kids) {
    return Message{kids == 1 ? TextId::AwayEarnedOneKid : TextId::AwayEarnedKids,
                   {{"time", durationText(away.seconds)},
                    {"kids", std::to_string(kids)},
                    {"points", groupedDigits(away.points)}}};
}
