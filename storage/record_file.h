// A slot's record on disk: a small text file of its own beside the slot's save ("save.record"
// beside "save.dat", "save-slot-2.record" beside "save-slot-2.dat"), so the save files never
// change for it. Written whole or not at all like a save (file_io.h). A record that is missing
// or cannot be read never holds back a save or a load: counting starts afresh from the save's
// own figures, and a damaged file is moved aside before the first write over it.
#pragma once

#include <SDL3/SDL_stdinc.h>

#include <filesystem>

#include "rules/progress.h"
#include "rules/record_format.h"
#include "storage/save_store.h"

// The active slot's record as the game keeps it between writes.
struct SlotRecord {
    PlayerRecord record;
    bool keepDamaged = false;  // the file at its path could not be read: moved aside before a write
    bool failing = false;      // the newest write failed (said once for a run of failures)
    Uint64 writtenAt = 0;      // the tick (ms) of the newest write, for the pace below
};

// While points come in, the record is written with the scoring saves, but no more often than
// this; every other save writes it at once.
constexpr Uint64 kRecordPaceMs = 5000;

std::filesystem::path recordFileName(int slot);  // "save.record", "save-slot-2.record", ...
std::filesystem::path getRecordPath(const SaveStore& store, int slot);

// The active slot's record, for a save that holds `progress`, as of `now` (seconds since 1970).
// Where it is missing or cannot be read, a fresh one (freshRecord), and a file that is there is
// said on screen and marked to be kept.
SlotRecord loadRecord(SaveStore& store, const Progress& progress, Sint64 now);

// Writes the active slot's record, its `savedAt` set to `now` (seconds since 1970), at tick
// `tick`. True when the file is in place; false, silently, in a copy that does not save.
bool writeRecord(SaveStore& store, SlotRecord& slot, Sint64 now, Uint64 tick);

// The same, with the scoring saves: only when kRecordPaceMs have passed since the newest write.
void writeRecordInPace(SaveStore& store, SlotRecord& slot, Sint64 now, Uint64 tick);
