// The browser: a page has no threads of its own to write on, and needs none. A file handed over
// is written at once into the saves folder's copy in memory (no disk is touched), and the page
// copies the folder into lasting storage at most about once a second (lasting_storage.h).
#include "storage/save_writer.h"

#include "storage/file_io.h"
#include "storage/lasting_storage.h"

void handOver(SaveWriter& writer, PendingSave save) {
    writer.lastWriteFailed = !replaceFile(save.log, save.path, save.bytes, Flush::No);
}

bool finishWriting(SaveWriter& writer) {
    keepWrittenFiles(nullptr, Keep::Now);
    return !writer.lastWriteFailed;
}

void noteWrittenElsewhere(SaveWriter& writer, bool written) { writer.lastWriteFailed = !written; }

SaveWriter::~SaveWriter() { finishWriting(*this); }
