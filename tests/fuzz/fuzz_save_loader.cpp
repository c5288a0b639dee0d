// Fuzz target: any bytes as a save file, parsed in memory. Parsing must never crash or hang,
// must keep the rules the rest of the game relies on (counters in range, no look equipped
// that was not bought, a rejected file gives a fresh record), and whatever it accepts must be
// written back by the writer as a file that parses to the same record, with nothing to repair.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ParsedSave parsed = parseSave(std::string_view(reinterpret_cast<const char*>(data), size));
    const Progress& p = parsed.progress;
    if (parsed.verdict != SaveVerdict::Loaded) {
        if (!(p == Progress{})) {
            std::abort();
        }
        return 0;
    }
    const bool inRange =
        p.points >= 0 && p.helperCount >= 0 && p.helperCount <= 100 && p.speedUpgrades >= 0 && p.speedUpgrades <= 100;
    if (!inRange || !skinsAreConsistent(p.skins)) {
        std::abort();
    }
    const ParsedSave again = parseSave(formatSave(p));
    if (again.verdict != SaveVerdict::Loaded || !(again.progress == p) || !again.repairs.empty()) {
        std::abort();
    }
    return 0;
}
