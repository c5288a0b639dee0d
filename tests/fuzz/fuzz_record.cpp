// Fuzz target: any bytes as a slot's record file. Reading must never crash or hang, a refusal
// always says why, and whatever it accepts must be written back as a file that reads the same
// (the lines it does not know too, unless they would make the file too large).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/record_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Message problem;
    const auto record = parseRecord(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (!record) {
        if (problem.empty()) {
            std::abort();
        }
        return 0;
    }
    Message again;
    const auto written = parseRecord(formatRecord(*record), again);
    if (!written || written->stats != record->stats || written->reached != record->reached ||
        written->savedAt != record->savedAt || (written->keptLines != record->keptLines && !written->keptLines.empty())) {
        std::abort();
    }
    return 0;
}
