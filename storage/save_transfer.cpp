#include "storage/save_transfer.h"

#include <string>

#include "base/log.h"
#include "rules/save_format.h"
#include "storage/file_io.h"
#include "storage/saves_folder.h"

namespace {

// The picked file's name as a line may show it: a name is the player's system's to choose, and
// may hold line breaks or other control characters, which would break the line in two.
std::string shownName(const PickedFile& file) {
    std::string name = file.name;
    for (char& c : name) {
        // The cast matters where char is signed: a byte of a UTF-8 letter such as 0xC3 would be
        // negative, count as below 0x20 and turn into '?'.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return name;
}

bool refuse(SaveStore& store, const PickedFile& file, TextId why, std::vector<TextField> fields = {}) {
    fields.push_back({"name", shownName(file)});
    sayError(store.log, Message{why, std::move(fields)});
    return false;
}

}  // namespace

bool exportActiveSlot(SaveStore& store, const Progress& progress) {
    const std::filesystem::path path = getSavePath(store);
    std::string bytes = formatSave(progress);
    // Where the slot cannot be saved (a copy that does not save, a storage that is full), its
    // line has said so, and the download is the player's way to keep the progress all the same.
    if (store.notSaving.empty() && saveGame(store, progress)) {
        const FileRead read = readRegularFile(path, kLargestSaveFile);
        if (read.status != ReadStatus::Read) {
            sayError(store.log, Message{TextId::ExportNotRead, {{"path", shownPath(path)}}});
            return false;
        }
        bytes = read.bytes;
    }
    const std::string name = path.filename().string();
    if (!offerDownload(name, bytes)) {
        sayError(store.log, Message{TextId::ExportNotOffered});
        return false;
    }
    sayInfo(store.log, Message{TextId::ExportedSlot, {{"slot", std::to_string(store.activeSlot)}, {"name", name}}});
    return true;
}

bool importIntoActiveSlot(SaveStore& store, const PickedFile& file, Progress& progress, std::vector<Helper>& helpers,
                          Uint64 frameNow) {
    if (!store.notSaving.empty()) {
        sayNotSaving(store);
        return false;
    }
    if (file.tooLarge || file.bytes.size() > kLargestPickedFile) {
        return refuse(store, file, TextId::ImportTooLarge);
    }
    const ParsedSave parsed = parseSave(file.bytes);
    switch (parsed.verdict) {
        case SaveVerdict::NotRecognized:
            return refuse(store, file, TextId::ImportNotASave);
        case SaveVerdict::Incomplete:
            return refuse(store, file, TextId::ImportNotWhole);
        case SaveVerdict::Loaded:
            break;
    }
    if (!parsed.repairs.empty()) {
        return refuse(store, file, TextId::ImportBadValues, {listField("repairs", parsed.repairs)});
    }
    if (!saveGame(store, parsed.progress)) {
        return refuse(store, file, TextId::ImportNotWritten, {{"slot", std::to_string(store.activeSlot)}});
    }
    progress = parsed.progress;
    scheduleHelpers(helpers, progress.helperCount, frameNow);
    sayInfo(store.log,
            Message{TextId::ImportedInto, {{"name", shownName(file)}, {"slot", std::to_string(store.activeSlot)}}});
    sayInfo(store.log, loadedLine(progress));
    return true;
}
