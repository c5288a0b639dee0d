// The browser: the saves folder lives in the page's memory, read from IndexedDB before the game
// starts and copied back file by file after every write (app/web/saves.js, the page's side of
// all this); one tab saves at a time; files are carried in and out by hand. (The file system's
// steps are in posix.cpp, shared with Linux.)
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "rules/save_format.h"
#include "storage/file_io.h"
#include "storage/folder_lock.h"
#include "storage/hand_carried_files.h"
#include "storage/lasting_storage.h"
#include "storage/player_folders.h"
#include "storage/save_file.h"
#include "storage/saves_folder.h"
#include "storage/system_reason.h"

// --- The saves folder's lock. Each tab is a copy of the game with the saves in its own memory,
// and the copy that writes last would win. Before the game starts, the page takes the lock that
// one tab of this site holds at a time (a Web Lock, or the page's own lease where the browser
// has none) and keeps it until the tab closes; the answer is read here.

// 1: this tab holds the lock; 0: another tab does; -2: the stored saves could not be read into
// the folder, so nothing may be written over them; -3: the browser keeps no storage for the page.
// clang-format off
EM_JS(int, pageHoldsSavesLock, (), { return Module.pulpslingSaves.lock; });
// clang-format on

FolderLock::~FolderLock() = default;

FolderLockResult FolderLock::take(const std::filesystem::path& folder, std::string*) {
    makeFolders(folder);  // a failure shows in the open below
    switch (pageHoldsSavesLock()) {
        case 1:
            held_ = 0;  // held for this tab by the page, until the tab closes
            return FolderLockResult::Held;
        case 0:
            return FolderLockResult::HeldByAnotherTab;
        case -2:
            return FolderLockResult::Unreadable;
        case -3:
            return FolderLockResult::StorageRefused;
        default:
            return FolderLockResult::NotSupported;
    }
}

// The folder lives in the page's memory, where nothing else can move it.
bool FolderLock::isOn(const std::filesystem::path&) const { return held_ != kNone; }

// The page copies each written file to the browser's storage (lasting_storage.h).
bool FolderLock::flush(std::string&) const { return true; }

// --- The player's folders. The program's folder is the page's own file system, where the page
// keeps the saves in "saves". There is nowhere else to try.
std::vector<std::filesystem::path> playerDataFolders() { return {}; }

// --- Lasting storage. The page copies what changed to IndexedDB after every write, one copy in
// flight and the next as soon as it ends, and holds the lines printed meanwhile until the copy
// that holds their save has completed.

// clang-format off
// Why the copies fail, or null while they work.
EM_JS(char*, pageAskToKeep, (int now), {
    const failing = Module.pulpslingSaves.keep(now !== 0);
    return failing === null ? 0 : stringToNewUTF8(failing);
});
EM_JS(char*, pageCopiesFailing, (), {
    const failing = Module.pulpslingSaves.failing;
    return failing === null ? 0 : stringToNewUTF8(failing);
});
EM_JS(int, pagePersistRefused, (), { return Module.pulpslingSaves.persistRefused ? 1 : 0; });
// 1: this tab may take over the saving (another tab saved and went); 2: another tab took it.
EM_JS(int, pageSavingNews, (), { return Module.pulpslingSaves.takeNews(); });
// Whether this tab wrote what the storage does not hold (a tab whose lease another took over).
EM_JS(int, pageHoldsUnstoredFiles, (), { return Module.pulpslingSaves.unstored() ? 1 : 0; });
// What the other tab stored, put in the folder; this tab saves from now on.
EM_JS(void, pageTakeOverSaving, (), { Module.pulpslingSaves.takeOver(); });
// 1: the line shows; 2: it waits for its copy; 0: its copy failed, so it never shows.
EM_JS(int, pageLineOnScreen, (const char* line), { return Module.pulpslingSaves.onScreen(UTF8ToString(line)); });
// clang-format on
EM_JS_DEPS(pulpsling_lasting, "$stringToNewUTF8");

namespace {

std::string takeText(char* text) {
    std::string taken = text != nullptr ? text : "";
    std::free(text);
    return taken;
}

// Whether `progress` is still what the folder held for the active slot when this tab last read
// it: this tab has not played on since.
bool unchangedSinceRead(const SaveStore& store, const Progress& progress) {
    const FileRead file = readRegularFile(getSavePath(store), kLargestSaveFile);
    if (file.status == ReadStatus::Missing) {
        return progress == Progress{};
    }
    const ParsedSave parsed = file.status == ReadStatus::Read ? parseSave(file.bytes) : ParsedSave{};
    return parsed.verdict == SaveVerdict::Loaded && parsed.progress == progress;
}

// The tab that saved went: this one reads what it stored and saves from now on. What the player
// played here is never lost to it, nor what the other tab stored.
void takeOverSaving(SaveStore& store, Progress& progress, std::vector<Helper>& helpers, Uint64 frameNow) {
    const bool playedHere = pageHoldsUnstoredFiles() != 0 || !unchangedSinceRead(store, progress);
    pageTakeOverSaving();
    store.notSaving.clear();
    store.notSavingLabel.clear();
    store.lock.take(savesFolderOf(store));
    if (!playedHere) {
        showOnScreen(store.log, Message{TextId::OtherTabClosedTakesOver});
        progress = Progress{};
        loadGame(store, progress);
        scheduleHelpers(helpers, progress.helperCount, frameNow);
        return;
    }
    showOnScreen(store.log, Message{TextId::OtherTabClosedKeptAside, {{"slot", std::to_string(store.activeSlot)}}});
    std::error_code error;
    if (std::filesystem::exists(getSavePath(store), error)) {
        store.keepSlot = store.activeSlot;
        store.keepReason = KeepReason::Repaired;
    }
    store.activeSlotBehind = !saveGame(store, progress);
}

}  // namespace

std::string keepWrittenFiles(Log*, Keep when) { return takeText(pageAskToKeep(when == Keep::Now ? 1 : 0)); }

void followLastingStorage(SaveStore& store, Progress& progress, std::vector<Helper>& helpers, Uint64 frameNow) {
    switch (pageSavingNews()) {
        case 1:
            takeOverSaving(store, progress, helpers, frameNow);
            break;
        case 2:
            store.lock = FolderLock{};
            stopSavingFor(store, FolderLockResult::HeldByAnotherTab);
            return;
        default:
            break;
    }
    if (!store.notSaving.empty()) {
        return;
    }
    const std::string failing = takeText(pageCopiesFailing());
    if (!failing.empty() && !store.writesFailing) {
        sayError(store.log, Message{TextId::SaveFailedBecause, reasonFields("reason", failing)});
        noteWriteFailed(store, reasonFields("reason", failing));
        store.activeSlotBehind = true;
    } else if (failing.empty() && store.writesFailing) {
        noteWriteOutcome(store, true);
    }
}

// The page holds a success line printed while a copy is owed until the copy ends, and the
// screen asks it about that line in the same order: what the console writes, the screen shows.
LineOnScreen lineOnScreen(const SaidLine& line) {
    if (line.kind != LineKind::Info) {
        return LineOnScreen::Show;
    }
    switch (pageLineOnScreen(line.text.c_str())) {
        case 2:
            return LineOnScreen::Wait;
        case 0:
            return LineOnScreen::Drop;
        default:
            return LineOnScreen::Show;
    }
}

// Asked for when the first save is written; an installed app is usually granted it.
Message lastingStorageNote() {
    return pagePersistRefused() != 0 ? Message{TextId::StorageMayBeCleared} : Message{};
}

// --- Files carried by hand: a download through a link the page clicks, and a file picked
// through the page's file chooser. The chooser answers later, between frames; the page keeps
// the picked file until the game takes it.

// clang-format off
EM_JS(int, pageOfferDownload, (const char* name, const char* bytes, int size), {
    return Module.pulpslingSaves.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
});
EM_JS(void, pageAskForFile, (int largest), { Module.pulpslingSaves.pick(largest); });
// -1 while nothing was picked; the size otherwise (-2 for a file larger than allowed).
EM_JS(int, pagePickedSize, (), {
    const picked = Module.pulpslingSaves.picked;
    return picked ? (picked.bytes ? picked.bytes.length : -2) : -1;
});
EM_JS(char*, pageTakePicked, (char* into), {
    const picked = Module.pulpslingSaves.picked;
    Module.pulpslingSaves.picked = null;
    if (picked.bytes) {
        HEAPU8.set(picked.bytes, into);
    }
    return stringToNewUTF8(picked.name);
});
// clang-format on
EM_JS_DEPS(pulpsling_files, "$stringToNewUTF8,$UTF8ToString");

bool filesCarriedByHand() { return true; }

bool offerDownload(const std::string& fileName, const std::string& bytes) {
    return pageOfferDownload(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

void askForFile() { pageAskForFile(static_cast<int>(kLargestPickedFile)); }

std::optional<PickedFile> takePickedFile() {
    const int size = pagePickedSize();
    if (size == -1) {
        return std::nullopt;
    }
    PickedFile file;
    file.tooLarge = size < 0;
    file.bytes.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    char* name = pageTakePicked(file.bytes.data());
    file.name = name != nullptr ? name : "";
    std::free(name);
    return file;
}
