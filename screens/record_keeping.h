// Keeping the active slot's record as the game goes: what a throw, a step of the world and a
// purchase did is counted, a milestone reached is told (a notice and its own sound, never a
// stream's line), and the record file is written at the moments the game saves. Loading a slot
// reads its record and, for a player who chose AWAY EARNINGS, adds what its kids earned while
// the game was closed.
#pragma once

#include <SDL3/SDL.h>

#include "rules/progress.h"
#include "rules/settings_format.h"
#include "rules/world.h"
#include "sound/sound_player.h"
#include "storage/record_file.h"
#include "storage/save_store.h"

// What keeping the record works on, lent by the game for one call.
struct RecordKeeping {
    SlotRecord& record;
    SaveStore& saves;
    SoundPlayer& sound;
    Progress& progress;
    const Settings& settings;
};

// Now on the wall clock, seconds since 1970 (UTC); 0 where the system does not say.
Sint64 wallClockNow();

// After the active slot was loaded (at start, a slot switch, IMPORT): its record is read, and
// with AWAY EARNINGS chosen, what its kids earned since it was last saved is added, told and
// saved at once with its record. No kid is scheduled here: the caller does.
void openSlotRecord(RecordKeeping keeping, Uint64 tick);

// After NEW SAVE made an empty slot and moved there: a fresh record, written at once.
void startFreshRecord(RecordKeeping keeping, Uint64 tick);

// The record written now: at an explicit save, before a slot switch, leaving play and the end.
void writeSlotRecord(RecordKeeping keeping, Uint64 tick);

// The player threw; `hit` is the throw's judgement.
void notePlayerThrow(RecordKeeping keeping, bool hit);

// A step of the world of `ms` of play: its points counted, and the record written with the
// scoring save at its pace.
void noteWorldStep(RecordKeeping keeping, const WorldStep& step, Uint64 ms, Uint64 tick);

// A purchase changed the progress from `before`: counted, and written at once when it did.
void notePurchase(RecordKeeping keeping, const Progress& before, Uint64 tick);
