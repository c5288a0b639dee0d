/*
 * Keeps one waiting save and writes it on a background thread. handOver fills `pending` and wakes
 * run, which waits out the spacing, takes the file and writes it; finishWriting, which the
 * destructor calls too, writes what is left on the calling thread. The mutex guards the fields
 * they share and is released during the disk write, so handOver does not wait for the disk.
 */
#include "storage/save_writer.h"

#include "storage/file_io.h"

namespace {

void run(SaveWriter& writer) {
    std::unique_lock lock(writer.mutex);
    for (;;) {
        writer.changed.wait(lock, [&] { return writer.pending.has_value() || writer.stopping; });
        if (writer.stopping) {
            return;  // the destructor writes what is left
        }
        // Spaced out, so that a burst of points costs one flush a second, not one a frame.
        writer.changed.wait_until(lock, writer.lastWrite + writer.spacing, [&] { return writer.stopping; });
        // The wait lets go of the mutex, so finishWriting may have taken the pending save
        // meanwhile.
        if (writer.stopping || !writer.pending) {
            continue;
        }
        PendingSave save = std::move(*writer.pending);
        writer.pending.reset();
        writer.writing = true;
        lock.unlock();
        const bool written = replaceFile(save.log, save.path, save.bytes, Flush::Yes);
        lock.lock();
        writer.lastWriteFailed = !written;
        writer.writing = false;
        writer.lastWrite = std::chrono::steady_clock::now();
        writer.changed.notify_all();
    }
}

}  // namespace

void handOver(SaveWriter& writer, PendingSave save) {
    std::lock_guard lock(writer.mutex);
    writer.pending = std::move(save);
    if (!writer.thread.joinable()) {
        writer.thread = std::thread(run, std::ref(writer));
    }
    writer.changed.notify_all();
}

bool finishWriting(SaveWriter& writer) {
    std::optional<PendingSave> left;
    {
        std::unique_lock lock(writer.mutex);
        // Lets a write in progress end first; otherwise the older file could replace the newer one
        // written below.
        writer.changed.wait(lock, [&] { return !writer.writing; });
        left = std::move(writer.pending);
        writer.pending.reset();
    }
    if (left) {
        noteWrittenElsewhere(writer, replaceFile(left->log, left->path, left->bytes, Flush::Yes));
    }
    std::lock_guard lock(writer.mutex);
    return !writer.lastWriteFailed;
}

void noteWrittenElsewhere(SaveWriter& writer, bool written) {
    std::lock_guard lock(writer.mutex);
    writer.lastWriteFailed = !written;
}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        changed.notify_all();
    }
    // Joined with the mutex released, since run needs it to wake and see `stopping`.
    if (thread.joinable()) {
        thread.join();
    }
    finishWriting(*this);
}
