// A desktop's files are on the disk once written (and flushed, where asked): nothing to do.
#include "storage/lasting_storage.h"

void keepWrittenFiles(Log*, Keep) {}
