// The safe write and the keeping aside, once for every platform, over the steps each platform's
// file system gives (file_system.h).
#include "storage/file_io.h"

#include <cctype>
#include <charconv>

#include "storage/file_system.h"
#include "storage/lasting_storage.h"
#include "storage/system_reason.h"

namespace {

using file_system::Handle;
using file_system::kNoHandle;

// "<target>.tmp-<process>-<n>"; where the folder lies so deep that the system would refuse that
// name, the short form "<folder>/.tmp-<process>-<n>" beside it, which is no longer than a save's.
std::filesystem::path temporaryName(const std::filesystem::path& target, int n) {
    const std::string suffix = ".tmp-" + std::to_string(file_system::processNumber()) + "-" + std::to_string(n);
    std::filesystem::path beside = target;
    beside += suffix;
    return file_system::nameFits(beside) ? beside : target.parent_path() / suffix;
}

constexpr int kMostTemporaryNamesTried = 100;

// Each write gets a temporary file of its own, made new: whatever already has a name beside the
// save (a planted link, a folder, another copy's file, a crash's leftover) is never opened,
// followed or waited for; the next number is tried. Writes are made one at a time, and each
// temporary is gone when its write ends, so the first number is nearly always free.
file_system::Created createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                                     Handle& file) {
    file_system::Created created = file_system::Created::NameTaken;
    for (int n = 1; n <= kMostTemporaryNamesTried && created == file_system::Created::NameTaken; ++n) {
        temporary = temporaryName(target, n);
        created = file_system::createNew(temporary, file);
    }
    return created;
}

void removeTemporary(Log* log, const std::filesystem::path& temporary) {
    if (!file_system::removeFile(temporary)) {
        sayError(log, Message{TextId::TemporaryNotRemoved,
                              {{"path", shownPath(temporary)}, reasonField("reason", file_system::lastFailure())}});
    }
}

// A failed step after the temporary was made: its words first, then the temporary removed.
FileWrite failedWith(Log* log, WriteStep step, const std::filesystem::path& temporary) {
    FileWrite failure{step, file_system::lastFailure()};
    removeTemporary(log, temporary);
    return failure;
}

}  // namespace

FileWrite replaceFile(Log* log, const std::filesystem::path& path, const std::string& bytes, Flush flush,
                      const FolderLock* heldFolder) {
    const std::error_code folderError = makeFolders(path.parent_path());
    if (folderError) {
        return FileWrite{WriteStep::Prepare, folderError.message()};
    }
    const std::optional<std::filesystem::path> target = file_system::writeTarget(path);
    if (!target) {
        return FileWrite{WriteStep::Prepare, file_system::lastFailure()};
    }
    std::filesystem::path temporary;
    Handle file = kNoHandle;
    switch (createTemporary(*target, temporary, file)) {
        case file_system::Created::Yes:
            break;
        case file_system::Created::NameTooLong:
            return FileWrite{WriteStep::Prepare, file_system::lastFailure()};
        case file_system::Created::NameTaken:
        case file_system::Created::Failed:
            return FileWrite{WriteStep::Open, file_system::lastFailure()};
    }
    const bool written = file_system::writeAll(file, bytes) && (flush == Flush::No || file_system::flushFile(file));
    const std::string writeFailure = written ? "" : file_system::lastFailure();
    const bool closed = file_system::closeFile(file);
    if (!written || !closed) {
        const FileWrite failure{WriteStep::Finish, written ? file_system::lastFailure() : writeFailure};
        removeTemporary(log, temporary);
        return failure;
    }
    // The rename is only lasting once the folder that holds it is flushed too. The held folder is
    // flushed through the lock's own open folder, so that a folder the player may write to but
    // not open is flushed all the same; any other is opened before the rename, so that a folder
    // that cannot be opened fails the save while the old one still stands.
    const bool inHeldFolder = heldFolder && heldFolder->held() && target->parent_path() == path.parent_path();
    Handle folder = kNoHandle;
    if (flush == Flush::Yes && !inHeldFolder && !file_system::openFolderToFlush(target->parent_path(), folder)) {
        return failedWith(log, WriteStep::FlushFolder, temporary);
    }
    if (!file_system::replace(temporary, *target, flush == Flush::Yes)) {
        file_system::closeFolder(folder);
        return failedWith(log, WriteStep::Rename, temporary);
    }
    if (flush == Flush::Yes) {
        FileWrite flushed{WriteStep::FlushFolder, ""};
        const bool done =
            inHeldFolder ? heldFolder->flush(flushed.why) : folder == kNoHandle || file_system::flushFolder(folder);
        if (!done && !inHeldFolder) {
            flushed.why = file_system::lastFailure();
        }
        file_system::closeFolder(folder);
        if (!done) {
            return flushed;  // in place, but perhaps not yet on the disk
        }
    }
    // Where the file reaches lasting storage only later (a browser), a storage that refuses the
    // files fails the write: it is in place in memory only.
    const std::string refused = keepWrittenFiles(log, flush == Flush::Yes ? Keep::Now : Keep::Soon);
    if (!refused.empty()) {
        return FileWrite{WriteStep::Prepare, refused};
    }
    return FileWrite{};
}

bool leavesRoomFor(const std::filesystem::path& folder, const std::string& longestName) {
    return file_system::nameFits(folder / longestName) &&
           file_system::nameFits(temporaryName(folder / longestName, kMostTemporaryNamesTried));
}

std::error_code makeFolders(const std::filesystem::path& folder) {
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) {
        return {};  // is_directory follows links
    }
    const std::filesystem::path parent = folder.parent_path();
    if (parent != folder) {
        if (const std::error_code parentError = makeFolders(parent)) {
            return parentError;
        }
    }
    std::filesystem::create_directory(folder, error);
    return error;
}

std::filesystem::path moveAside(const std::filesystem::path& path) {
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path kept = path;
        kept += ".rejected-" + std::to_string(n);
        switch (file_system::moveToFreeName(path, kept)) {
            case file_system::Moved::Yes:
                return kept;
            case file_system::Moved::NameTaken:
                continue;
            case file_system::Moved::Failed:
                return {};
        }
    }
    return {};
}

std::filesystem::path pathFromUtf8(const char* utf8) {
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8)));
}

std::string shownPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

bool isTemporaryOf(const std::string& name, const std::string& fileName, unsigned long& process) {
    // "<fileName>.tmp-<process>-<count>", both numbers plain decimal digits.
    const std::string prefix = fileName + ".tmp-";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const char* const first = name.data() + prefix.size();
    const char* const last = name.data() + name.size();
    unsigned long number = 0;
    unsigned long count = 0;
    const auto [dash, processError] = std::from_chars(first, last, number);
    if (processError != std::errc{} || dash == first || dash == last || *dash != '-' ||
        !std::isdigit(static_cast<unsigned char>(*first))) {
        return false;
    }
    const auto [end, countError] = std::from_chars(dash + 1, last, count);
    if (countError != std::errc{} || end != last || end == dash + 1) {
        return false;
    }
    process = number;
    return true;
}
