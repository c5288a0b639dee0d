#include "screens/record_keeping.h"

#include <climits>

#include "base/log.h"
#include "rules/kids_rate.h"
#include "rules/milestones.h"
#include "storage/save_file.h"

namespace {

// Milestones reached by what was just counted: a notice each, and their sound once.
void tellMilestones(RecordKeeping& keeping) {
    const std::vector<std::size_t> reached =
        reachMilestones(keeping.record.record.reached, keeping.record.record.stats, keeping.progress);
    for (const std::size_t milestone : reached) {
        showOnScreen(keeping.saves.log, milestoneNotice(kMilestones[milestone]));
    }
    if (!reached.empty()) {
        playEffect(keeping.sound, Effect::Milestone);
    }
}

// With AWAY EARNINGS chosen: the points the kids earned since the slot was last saved, told and
// saved at once (true). Nothing in a copy that does not save: it could never be kept.
bool addAwayEarnings(RecordKeeping& keeping, Sint64 now) {
    if (!keeping.settings.awayEarnings || !keeping.saves.notSaving.empty()) {
        return false;
    }
    const AwayEarnings away = awayEarnings(keeping.progress, keeping.record.record.savedAt, now);
    if (away.points <= 0) {
        return false;
    }
    const int room = INT_MAX - keeping.progress.points;  // the points are held at the largest int
    keeping.progress.points += away.points < room ? away.points : room;
    keeping.record.record.stats.pointsAway += away.points;
    showOnScreen(keeping.saves.log, awayNotice(away, keeping.progress.helperCount));
    saveGame(keeping.saves, keeping.progress);
    return true;
}

}  // namespace

Sint64 wallClockNow() {
    SDL_Time now = 0;
    return SDL_GetCurrentTime(&now) ? static_cast<Sint64>(now / SDL_NS_PER_SECOND) : 0;
}

void openSlotRecord(RecordKeeping keeping, Uint64 tick) {
    const Sint64 now = wallClockNow();
    keeping.record = loadRecord(keeping.saves, keeping.progress, now);
    // Loading writes nothing of its own; the slot saved for its away earnings saves its record.
    if (addAwayEarnings(keeping, now)) {
        tellMilestones(keeping);
        writeRecord(keeping.saves, keeping.record, now, tick);
    }
}

void startFreshRecord(RecordKeeping keeping, Uint64 tick) {
    const Sint64 now = wallClockNow();
    keeping.record = SlotRecord{};
    keeping.record.record = freshRecord(keeping.progress, now);
    writeRecord(keeping.saves, keeping.record, now, tick);
}

void writeSlotRecord(RecordKeeping keeping, Uint64 tick) {
    writeRecord(keeping.saves, keeping.record, wallClockNow(), tick);
}

void notePlayerThrow(RecordKeeping keeping, bool hit) {
    countPlayerThrow(keeping.record.record.stats, hit);
    tellMilestones(keeping);
}

void noteWorldStep(RecordKeeping keeping, const WorldStep& step, Uint64 ms, Uint64 tick) {
    Statistics& stats = keeping.record.record.stats;
    const Sint64 minutesBefore = stats.playedMs / 60000;
    countPlay(stats, step.pointsScored, ms);
    // Only what the step counted can reach a milestone: most frames ask nothing.
    if (step.pointsScored > 0 || stats.playedMs / 60000 != minutesBefore) {
        tellMilestones(keeping);
    }
    if (step.pointsScored > 0) {
        writeRecordInPace(keeping.saves, keeping.record, wallClockNow(), tick);
    }
}

void notePurchase(RecordKeeping keeping, const Progress& before, Uint64 tick) {
    if (keeping.progress == before) {
        return;
    }
    countPurchase(keeping.record.record.stats, before, keeping.progress);
    tellMilestones(keeping);
    writeSlotRecord(keeping, tick);
}
