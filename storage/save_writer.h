// Writes the saves that scoring asks for on a thread of its own, at most about once a second,
// each flushed to the disk before it replaces the previous file. The frame only hands the
// newest file over; one handed over while another still waits replaces it. One file per
// platform: save_writer_elsewhere.cpp has the thread; save_writer_web.cpp, in a browser page
// with no threads, writes at once into the saves folder's copy in memory.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/log.h"

struct PendingSave {
    std::filesystem::path path;
    std::string bytes;
    Log* log = nullptr;  // where a failure to write it is said, from the writer's thread
};

struct SaveWriter {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<PendingSave> pending;
    bool writing = false;  // the thread is writing a file right now
    bool lastWriteFailed = false;  // the newest file written did not reach the disk
    bool stopping = false;
    std::chrono::steady_clock::time_point lastWrite{};
    std::chrono::milliseconds spacing{1000};
    std::thread thread;  // started with the first save handed over

    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter();  // writes what is still waiting, then ends the thread
};

// Hands a file over to be written within about a second; never waits on the disk.
void handOver(SaveWriter& writer, PendingSave save);

// Writes what is waiting at once, on the calling thread, after any write in progress; when it
// returns, nothing handed over is left unwritten. True when the newest file it or the thread
// wrote reached the disk (or nothing was written).
bool finishWriting(SaveWriter& writer);

// Forgets an earlier failure: the caller has just written the same file itself.
void noteWrittenElsewhere(SaveWriter& writer, bool written);
